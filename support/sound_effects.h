// The sound devices and the sound effects: a ring of 28 effect channels and a
// reserved bank of 13. Every effect is a WAVE file, read once at its first play
// and kept for the rest of the run; each play puts a new buffer of it into a
// channel.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio.h"

namespace support {

inline constexpr int16_t EffectChannelCount = 28;
inline constexpr int16_t ReservedChannelCount = 13;

// Per channel of each bank, numbered from 1: the buffer it holds (0 none),
// whether it has ever held one, and its pause mark (0 none, 1 stopped with
// pause while playing once, 2 stopped with pause while looping).
extern platform::SoundBuffer EffectBuffers[EffectChannelCount + 1];
extern int16_t EffectLoaded[EffectChannelCount + 1];
extern int16_t EffectPaused[EffectChannelCount + 1];
extern platform::SoundBuffer ReservedBuffers[ReservedChannelCount + 1];
extern int16_t ReservedLoaded[ReservedChannelCount + 1];
extern int16_t ReservedPaused[ReservedChannelCount + 1];

extern int16_t NextEffectChannel;  // 1 to 28: the channel the next effect takes
extern int16_t SoundVolume;        // 0 to 100

void InitSound();
void ShutdownSound();
void PlaySoundEffect(const std::string& FileName, int16_t Reserved = 0, int16_t Channel = 0, int16_t Looping = 0,
                     int16_t Pan = 0);
void StopSound(int16_t Channel, int16_t Reserved, int16_t Pause);
void StopAllSounds(int16_t EffectBank, int16_t ReservedBank, int16_t Pause);
void ResumeSounds(int16_t EffectBank, int16_t ReservedBank);
int16_t IsSoundPlaying(int16_t Channel, int16_t Reserved);
int16_t IsSoundLooping(int16_t Channel, int16_t Reserved);

}  // namespace support
