/*
 * Runs the start-up screens, the save data, an optional update check, the intro and the main menu
 * inside one handler. That handler turns ProgramError and out-of-memory into FatalError.
 * Form_Activate starts it, and RunMainMenu never returns.
 */
#include "shell/startup.h"

#include <new>

#include "platform/program_error.h"
#include "online/version_check.h"
#include "platform/window.h"
#include "screens/program_end.h"
#include "screens/save_file.h"
#include "shell/intro.h"
#include "shell/main_menu.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"

namespace shell {

using namespace support;
using namespace screens;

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
    // LoadSaveData must run first, because it fills UpdateCheckOff; -1 skips the check.
    if (UpdateCheckOff == 0) {
        ShowStartUpLine("Checking for updates...");
        online::CheckForUpdates();
    }
    PlayIntro();
    RunMainMenu();
}

}  // namespace

void RunGuarded(void (*sequence)()) {
    try {
        sequence();
    } catch (const platform::ProgramError& error) {
        FatalError(error.Number());
    } catch (const std::bad_alloc&) {
        // Out of memory is reported under its own fixed error number.
        FatalError(platform::err::OutOfMemory);
    }
}

void Form_Activate() { RunGuarded(&RunStartUpSequence); }

}  // namespace shell
