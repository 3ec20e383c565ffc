// One music track at a time: a standard MIDI file, once or looping by the timer.
// Music time is the player's clock in milliseconds; every time below is in it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio.h"

namespace support {

extern std::string MusicFile;         // the current track; "" when there is none
extern int16_t MusicPaused;           // true from PauseMusic until ResumeMusic or StopMusic
extern int16_t MusicLooping;          // the Looping argument of the last PlayMusic; false after StopMusic
extern int32_t MusicStartTime;        // music time when the track was last started or resumed
extern int32_t MusicPauseTime;        // music time at the last pause
extern int32_t MusicPlayedTime;       // music time played before the last pause, summed since the start
extern int32_t MusicLength;           // the current track's length
extern platform::MidiSegment MusicSegment;            // the loaded track; 0 until the first PlayMusic
extern platform::MidiSegmentState MusicSegmentState;  // the playing instance of it

// The music half of InitSound: the player's master volume to its start value.
void InitMusic();

// FileName is taken by value: the loop timer passes MusicFile itself, which
// the StopMusic at the start clears.
void PlayMusic(std::string FileName, int16_t Looping, int16_t LoopByTimer);
void StopMusic();
void PauseMusic();
void ResumeMusic();
void SetMusicVolume(int16_t Volume);
void FadeOutMusic(int16_t FromVolume, int16_t ToVolume, int16_t StepSize, int16_t AfterVolume);
int16_t IsMusicPlaying();

}  // namespace support
