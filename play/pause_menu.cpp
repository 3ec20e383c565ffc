/*
 * Runs the games' pause menu through ChoiceMenu and tells the loop whether the player quit.
 */
#include "play/pause_menu.h"

#include "platform/window.h"
#include "screens/choice_menu.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace play {

bool RunPauseMenu(bool KeepTrackLooping) {
    // Cleared before the menu opens, so the Escape that opened it is not read again.
    screens::LastKeyCode = 0;
    support::PlaySoundEffect(support::SelectSound);
    screens::MenuOptions.Item[1] = "CONTINUE";
    screens::MenuOptions.Item[2] = "QUIT";
    // The loop timer runs only while the menu is open; CONTINUE switches it off again.
    if (KeepTrackLooping) platform::EnableTimer(platform::Timer::MusicLoop, true);
    // Choice 2 is QUIT; any other result continues the game.
    screens::MenuChoice = screens::ChoiceMenu(screens::MenuOptions, 2, 1, 0, "", -1, -1, -1, -1);
    if (screens::MenuChoice == 2) {
        support::PlaySoundEffect(support::NukeSound);
        screens::FadeOutScreenAndMusic();
        return true;
    }
    if (KeepTrackLooping) platform::EnableTimer(platform::Timer::MusicLoop, false);
    return false;
}

}  // namespace play
