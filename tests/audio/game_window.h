// Runs a test's body as the activation handler of the game's own window on
// the virtual platform, so that loading (InitSound, the music volume), the
// resize handler and the music loop timer are the game's. Each run starts with
// the sound and music state of a program that has just started, whatever ran
// before it in the same process.
#pragma once

#include <functional>
#include <string>

#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "support/music.h"
#include "support/sound_effects.h"
#include "tests/test_support/program_start.h"

namespace audio_tests {

inline std::function<void()>& Body() {
    static std::function<void()> body;
    return body;
}

inline void RunBody() { Body()(); }

using testing_support::FreshSoundState;

// Returns the end reason ("activate returned" when the body ran to its end).
inline std::string RunInGameWindow(const std::function<void()>& body) {
    FreshSoundState();
    Body() = body;
    platform::WindowHandlers handlers = shell::MainWindowHandlers();
    handlers.Activate = &RunBody;
    platform::RunMainWindow(handlers);
    return platform::virt::EndReason();
}

// Schedules a minimise at one virtual time and the restore at another.
inline void MinimiseBetween(double from, double to) {
    platform::virt::Schedule({from, platform::virt::InputKind::Minimise, 0, 0});
    platform::virt::Schedule({to, platform::virt::InputKind::Restore, 0, 0});
}

}  // namespace audio_tests
