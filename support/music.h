// One music track at a time: a standard MIDI file, once or looping by the timer.
#pragma once

#include <cstdint>
#include <string>

namespace support {

extern std::string MusicFile;  // the current track; "" when there is none
extern int16_t MusicPaused;    // true from PauseMusic until ResumeMusic or StopMusic

void PlayMusic(const std::string& FileName, int16_t Looping, int16_t LoopByTimer);
void StopMusic();
void PauseMusic();
void ResumeMusic();
void SetMusicVolume(int16_t Volume);
void FadeOutMusic(int16_t FromVolume, int16_t ToVolume, int16_t StepSize, int16_t AfterVolume);
int16_t IsMusicPlaying();

}  // namespace support
