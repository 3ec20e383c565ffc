#include "play/solo_game.h"

#include "game/game_records.h"
#include "game/game_rules.h"
#include "game/message_queue.h"
#include "game/running_loop.h"
#include "game/turbo_game.h"
#include "online/score_flow.h"
#include "play/game_clock.h"
#include "play/game_music.h"
#include "play/game_set_up.h"
#include "play/pause_menu.h"
#include "play/solo_frame.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "support/display.h"
#include "support/music.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace play {

using namespace game;

namespace {

// The ship has crashed: the destruction sound and the fade, and a life lost.
// True when none is left (always, in the solo game): the music fades out too.
bool LoseSoloLife() {
    support::PlaySoundEffect(support::NukeSound);
    screens::FadeFromWhite();
    Ships[1].Lives = static_cast<int16_t>(Ships[1].Lives - 1);
    if (Ships[1].Lives > 0) return false;
    support::FadeOutMusic(50, 0, 5, 0);
    return true;
}

}  // namespace

void RunSoloGame() {
    const float period = TurboGame != 0 ? 0.02f : 0.03f;
    const RunningLoopState shown{&GameSeconds, &GameClock, &MessageQueue};
    const RunningLoopScope running(shown);
    SetUpGame(SoloRules);
    screens::LastKeyCode = 0;  // an Escape pressed during the build-in is forgotten
    for (;;) {
        KeepGameMusicGoing();
        if (screens::LastKeyCode == 27 && RunPauseMenu(true)) break;
        if (GameSeconds >= 3) {
            RunSoloRules();
            if (Ships[1].Speed == 0 && LoseSoloLife()) break;
        }
        AnimateSoloFrame();
        DrawSoloFrame();
        RunSoloSecondTick();
        support::Present();
        EndGameFrame(period);
    }
    if (Ships[1].Score > 0) online::RecordFinalScore(Ships[1].Score);
}

}  // namespace play
