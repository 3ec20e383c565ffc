// Placeholder until the sound effects land: nothing sounds.
#include "support/sound_effects.h"

namespace support {

void InitSound() {}
void ShutdownSound() {}
void PlaySoundEffect(const std::string&, int16_t, int16_t, int16_t, int16_t) {}
void StopAllSounds(int16_t, int16_t, int16_t) {}
void ResumeSounds(int16_t, int16_t) {}

}  // namespace support
