// What the virtual platform's sound holds, for tests.
#pragma once

#include <cstdint>

namespace platform::virt {

// The music player's master volume in hundredths of a decibel, as last set.
int32_t MidiMasterVolume();
// Sound buffers made and not yet released.
int32_t LiveSoundBuffers();
// The sound as a fresh machine has it: no buffers, no track, the device closed.
void ResetAudio();

}  // namespace platform::virt
