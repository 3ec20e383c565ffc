#include "support/music.h"

#include <algorithm>

#include "platform/window.h"
#include "support/frame_timing.h"
#include "support/rounding.h"

namespace support {

std::string MusicFile;
int16_t MusicPaused = 0;
int16_t MusicLooping = 0;
int32_t MusicStartTime = 0;
int32_t MusicPauseTime = 0;
int32_t MusicPlayedTime = 0;
int32_t MusicLength = 0;
platform::MidiSegment MusicSegment = 0;
platform::MidiSegmentState MusicSegmentState = 0;

namespace {

std::string Flag(int16_t value) { return value != 0 ? "1" : "0"; }

}  // namespace

void InitMusic() { platform::SetMidiMasterVolume(360); }

void PlayMusic(std::string FileName, int16_t Looping, int16_t LoopByTimer) {
    StopMusic();
    MusicSegment = platform::LoadMidiSegment(FileName);
    // Endless repeats by the player itself only when the timer does not loop it.
    const bool repeatForever = Looping != 0 && LoopByTimer == 0;
    MusicSegmentState = platform::PlayMidiSegment(MusicSegment, 0, repeatForever);
    MusicStartTime = platform::MidiMusicTime();
    MusicLength = platform::MidiSegmentLength(MusicSegment);
    MusicFile = FileName;
    platform::LogAudioEvent("music play " + FileName + " looping=" + Flag(Looping) + " timer=" + Flag(LoopByTimer));
    if (Looping != 0 && LoopByTimer != 0) platform::EnableTimer(platform::Timer::MusicLoop, true);
    MusicLooping = Looping;
    platform::ProcessMessages();
}

void StopMusic() {
    platform::StopMidiSegment(MusicSegment, MusicSegmentState);  // harmless before any track was loaded
    platform::ResetMidi();
    MusicPlayedTime = 0;
    MusicFile.clear();
    MusicPaused = 0;
    MusicLooping = 0;
    platform::LogAudioEvent("music stop");
    platform::EnableTimer(platform::Timer::MusicLoop, false);
    platform::ProcessMessages();
}

void PauseMusic() {
    platform::EnableTimer(platform::Timer::MusicLoop, false);
    MusicPauseTime = platform::MidiMusicTime();
    MusicPlayedTime = CheckedWhole<int32_t>(static_cast<double>(int64_t{MusicPlayedTime} + MusicPauseTime - MusicStartTime));
    platform::StopMidiSegment(MusicSegment, MusicSegmentState);
    MusicPaused = -1;
    platform::LogAudioEvent("music pause");
    platform::ProcessMessages();
}

void ResumeMusic() {
    // The time played, wrapped into the track when it has run past the end. A
    // track of length 0 has nothing to resume, and starts at 0.
    const int32_t startPoint = MusicLength > 0 ? MusicPlayedTime % MusicLength : 0;
    MusicSegmentState = platform::PlayMidiSegment(MusicSegment, startPoint, false);
    MusicStartTime = platform::MidiMusicTime();
    MusicPaused = 0;
    platform::LogAudioEvent("music resume " + std::to_string(startPoint));
    if (MusicLooping != 0) platform::EnableTimer(platform::Timer::MusicLoop, true);
    platform::ProcessMessages();
}

void SetMusicVolume(int16_t Volume) {
    // Attenuation in hundredths of a decibel, in 16-bit arithmetic: 50 gives -900.
    const int16_t attenuation = CheckedWhole<int16_t>(CheckedWhole<int16_t>(Volume * 42.0) - 3000.0);
    platform::SetMidiMasterVolume(attenuation);
    platform::LogAudioEvent("music volume " + std::to_string(Volume));
}

void FadeOutMusic(int16_t FromVolume, int16_t ToVolume, int16_t StepSize, int16_t AfterVolume) {
    if (AfterVolume == 0) AfterVolume = FromVolume;
    // A step below 1 would never reach ToVolume: it counts as 1.
    const int32_t step = std::max<int32_t>(StepSize, 1);
    int32_t v = FromVolume;
    for (; v >= ToVolume; v -= step) {
        SetMusicVolume(static_cast<int16_t>(std::max<int32_t>(v, 0)));
        Wait(0.05f);
    }
    if (v <= 0) {
        StopMusic();
        Wait(0.1f);
        SetMusicVolume(AfterVolume);
    }
}

int16_t IsMusicPlaying() {
    if (MusicSegment == 0) return 0;  // no track was ever loaded
    return platform::IsMidiSegmentPlaying(MusicSegment, MusicSegmentState) ? -1 : 0;
}

}  // namespace support
