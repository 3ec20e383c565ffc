// The sound devices and the sound effects: a ring of 28 effect channels and a
// reserved bank of 13.
#pragma once

#include <cstdint>
#include <string>

namespace support {

void InitSound();
void ShutdownSound();
void PlaySoundEffect(const std::string& FileName, int16_t Reserved = 0, int16_t Channel = 0, int16_t Looping = 0,
                     int16_t Pan = 0);
void StopAllSounds(int16_t EffectBank, int16_t ReservedBank, int16_t Pause);
void ResumeSounds(int16_t EffectBank, int16_t ReservedBank);

}  // namespace support
