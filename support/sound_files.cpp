/*
 * Builds the data-folder path of a music track's file from its number.
 */
#include "support/sound_files.h"

#include "support/number_text.h"

namespace support {

std::string TrackFile(int16_t Track) { return "vqdat\\thm\\" + NumberText(Track) + ".dat"; }

}  // namespace support
