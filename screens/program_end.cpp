/*
 * Provides the two ways the program ends. Both return to the desktop display mode and release
 * sound before EndProgram. FatalError hides the window and shows the error box. QuitProgram fades
 * out and saves first.
 */
#include "screens/program_end.h"

#include "platform/window.h"
#include "screens/modal_screens.h"
#include "screens/save_file.h"
#include "support/display.h"
#include "support/number_text.h"
#include "support/sound_effects.h"

namespace screens {

using namespace support;

void FatalError(int32_t number) {
    SetDisplayMode(DesktopWidth, DesktopHeight);
    ShutdownSound();
    platform::HideWindow();  // so that the box is seen
    platform::ShowMessageBox("Vorquill has encountered an unexpected error (#" + NumberText(number) +
                                 ")! Please report this to the author.",
                             "Error!", true);
    platform::EndProgram("error", platform::exit_status::Error);
}

void QuitProgram() {
    FadeOutScreenAndMusic();
    // The save comes after the fade and before the display mode changes.
    SaveSaveData();
    SetDisplayMode(DesktopWidth, DesktopHeight);
    ShutdownSound();
    platform::EndProgram("quit", platform::exit_status::Quit);
}

}  // namespace screens
