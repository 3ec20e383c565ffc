#include "play/versus_game.h"

#include "game/game_rules.h"
#include "game/message_queue.h"
#include "game/running_loop.h"
#include "play/game_clock.h"
#include "play/game_frame.h"
#include "play/game_music.h"
#include "play/game_set_up.h"
#include "play/pause_menu.h"
#include "play/versus_panels.h"
#include "play/versus_round.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/number_text.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"
#include "support/starfield.h"

namespace play {

using namespace game;
using namespace support;

namespace {

// The flashes, the two sounds and the result: "Player 1 Victory!", "Player 2
// Victory!" or, for a tie and for a match quit, "Tied Game!".
void AnnounceResult(int16_t Winner) {
    screens::LastKeyCode = 0;
    screens::WhiteFlash();
    support::ClearScreen(0x000000, 0, 0.04f);
    support::PlaySoundEffect(PowerUpSound);
    support::PlaySoundEffect(ScoreSound);
    screens::ShowAnnouncement(Winner == 0 ? std::string("Tied Game!")
                                        : "Player " + support::NumberText(Winner) + " Victory!");
    screens::WhiteFlash();
}

}  // namespace

int16_t RunVersusGame() {
    const RunningLoopState shown{&GameSeconds, &GameClock, &MessageQueue};
    const RunningLoopScope running(shown);
    // An Escape pressed during the build-in opens the pause menu in the first frame.
    SetUpGame(VersusRules);
    int16_t winner = 0;
    for (;;) {
        KeepGameMusicGoing();
        // The music loop timer stays off: a track that ends while the menu is
        // open is followed by a new one once the menu has closed.
        if (screens::LastKeyCode == 27 && RunPauseMenu(false)) break;
        if (GameSeconds >= 3) {
            RunGameRules(VersusRules);
            if (CheckDestruction(winner) == RoundEnd::MatchOver) break;
        }
        AnimateGameFrame(VersusRules, VersusStarField);
        DrawPlayField(VersusRules, VersusStarField);
        DrawVersusPanels();
        RunGameSecondTick(VersusRules);
        support::Present();
        EndGameFrame(0.03f);
    }
    AnnounceResult(winner);
    return winner;
}

}  // namespace play
