#include "play/pause_menu.h"

#include "platform/window.h"
#include "screens/choice_menu.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "support/sound_effects.h"

namespace game {

bool RunPauseMenu(bool KeepTrackLooping) {
    shell::LastKeyCode = 0;
    support::PlaySoundEffect("vqdat\\sfx\\select.dat");
    shell::MenuOptions.Item[1] = "CONTINUE";
    shell::MenuOptions.Item[2] = "QUIT";
    if (KeepTrackLooping) platform::EnableTimer(platform::Timer::MusicLoop, true);
    shell::MenuChoice = shell::ChoiceMenu(shell::MenuOptions, 2, 1, 0, "", -1, -1, -1, -1);
    if (shell::MenuChoice == 2) {
        support::PlaySoundEffect("vqdat\\sfx\\nuke.dat");
        shell::FadeOutScreenAndMusic();
        return true;
    }
    if (KeepTrackLooping) platform::EnableTimer(platform::Timer::MusicLoop, false);
    return false;
}

}  // namespace game
