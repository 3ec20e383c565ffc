#include "shell/startup.h"

#include <new>

#include "platform/program_error.h"
#include "platform/window.h"
#include "shell/intro.h"
#include "shell/main_menu.h"
#include "shell/modal_screens.h"
#include "shell/save_file.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/number_text.h"
#include "support/sound_effects.h"

namespace shell {

using namespace support;

namespace {

// A start-up screen: one line in the middle of a black page, held 1 s.
void ShowStartUpLine(const std::string& text) {
    ClearScreen(0, -1, 0);
    DrawFontTextCentered(text, 1, 235, SRCPAINT, 0, 0, NotGiven, 0, 0, 20, 20);
    Present();
    Wait(1);
}

void RunStartUpSequence() {
    Wait(1);
    ShowStartUpLine("Loading...");
    LoadSaveData();
    if (UpdateCheckOff == 0) {
        ShowStartUpLine("Checking for updates...");
        // The version check joins here with the online service.
    }
    PlayIntro();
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
    FadeOutScreenAndMusic();
    SaveSaveData();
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
