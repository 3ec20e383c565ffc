/*
 * The single definitions of the saved record and the update-check switch, both zeroed at start.
 */
#include "screens/saved_data.h"

namespace screens {

SaveRecord SaveData;
int16_t UpdateCheckOff = 0;

}  // namespace screens
