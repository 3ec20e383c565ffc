#include "shell/startup.h"

#include <new>

#include "platform/program_error.h"
#include "platform/window.h"
#include "shell/input_capture.h"
#include "shell/main_window.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/music.h"
#include "support/number_text.h"
#include "support/sound_effects.h"

namespace shell {

using namespace support;

namespace {

// Until the main menu is joined, the program waits here on a black page;
// Escape takes the quitting path.
[[noreturn]] void RunMainMenu() {
    LastKeyCode = 0;
    BeginFrames();
    for (;;) {
        if (LastKeyCode == 27) QuitProgram();
        ClearScreen(0, -1, 0);
        Present();
        EndFrame(0.03);
    }
}

void RunStartUpSequence() {
    Wait(1);
    ClearScreen(0, -1, 0);
    DrawFontTextCentered("Loading...", 1, 235, SRCPAINT, 0, 0, NotGiven, 0, 0, 20, 20);
    Present();
    Wait(1);
    RunMainMenu();
}

}  // namespace

void FatalError(int32_t number) {
    SetDisplayMode(DesktopWidth, DesktopHeight);
    ShutdownSound();
    platform::HideWindow();  // so that the box is seen
    platform::ShowMessageBox("Vorquill has encountered an unexpected error (#" + NumberText(number) +
                                 ")! Please report this to the author.",
                             "Error!", true);
    platform::EndProgram("error");
}

void QuitProgram() {
    FadeOutMusic(50, 0, 5, 0);
    SetDisplayMode(DesktopWidth, DesktopHeight);
    ShutdownSound();
    platform::EndProgram("quit");
}

void RunGuarded(void (*sequence)()) {
    try {
        sequence();
    } catch (const platform::ProgramError& error) {
        FatalError(error.Number());
    } catch (const std::bad_alloc&) {
        FatalError(platform::err::OutOfMemory);
    }
}

void Form_Activate() { RunGuarded(&RunStartUpSequence); }

}  // namespace shell
