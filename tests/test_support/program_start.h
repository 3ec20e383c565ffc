// The state of a program that has just started, for tests that run the game's
// own window more than once in one process: a track left playing by one run
// would otherwise be resumed by the next one's first showing, and a key time
// left by one would swallow a key pressed at the same time of day in the next.
#pragma once

#include "screens/input_capture.h"
#include "support/music.h"
#include "support/sound_effects.h"

namespace testing_support {

// The channels and the current track as at a program's start.
inline void FreshSoundState() {
    using namespace support;
    for (int16_t n = 0; n <= EffectChannelCount; ++n) EffectBuffers[n] = EffectLoaded[n] = EffectPaused[n] = 0;
    for (int16_t n = 0; n <= ReservedChannelCount; ++n) ReservedBuffers[n] = ReservedLoaded[n] = ReservedPaused[n] = 0;
    NextEffectChannel = 1;
    SoundVolume = 100;
    MusicFile.clear();
    MusicPaused = MusicLooping = 0;
    MusicStartTime = MusicPauseTime = MusicPlayedTime = MusicLength = 0;
    MusicSegment = MusicSegmentState = 0;
}

// The key handler's state as at a program's start.
inline void FreshKeyState() {
    screens::LastKeyCode = 0;
    screens::LastKeyTime = 0;
    screens::PendingKeyAscii = 0;
    for (auto& queue : screens::KeyQueue) queue = {};
}

// The sound and the key handler's state as at a program's start.
inline void FreshProgramState() {
    FreshSoundState();
    FreshKeyState();
}

}  // namespace testing_support
