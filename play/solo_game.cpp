#include "play/solo_game.h"

#include "game/arena_build.h"
#include "game/game_records.h"
#include "game/message_queue.h"
#include "game/running_loop.h"
#include "game/ship_movement.h"
#include "game/turbo_game.h"
#include "online/score_flow.h"
#include "play/game_clock.h"
#include "play/game_music.h"
#include "play/message_display.h"
#include "play/pause_menu.h"
#include "play/solo_frame.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "support/dice_and_geometry.h"
#include "support/display.h"
#include "support/music.h"
#include "support/sound_effects.h"

namespace game {

namespace {

// A new game: the arena and the ship, the countdown digit, no steering keys,
// the starfield's mode, the build-in, and the clock started.
void SetUpSoloGame() {
    ResetGameClock();
    MessageQueue.clear();
    ClearMessageDisplay();
    CellCrossed[1] = 0;
    PendingSpeedUp[1] = 0;
    ResetGame(0);
    CountZoom = 50;
    shell::ClearKeyQueue(1);
    StarMode = static_cast<int16_t>(support::Dice(10, 1));
    ShowArenaBuild(0);
    shell::LastKeyCode = 0;
    BeginGameFrames();
    LastSecondTick = GameClock;
}

// The ship has crashed: the destruction sound and the fade, and a life lost.
// True when none is left (always, in the solo game): the music fades out too.
bool LoseSoloLife() {
    support::PlaySoundEffect("vqdat\\sfx\\nuke.dat");
    shell::FadeFromWhite();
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
    SetUpSoloGame();
    for (;;) {
        KeepGameMusicGoing();
        if (shell::LastKeyCode == 27 && RunPauseMenu(true)) break;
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

}  // namespace game
