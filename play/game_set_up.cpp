/*
 * Prepares a new game from its rules: clears the clock, the messages and the ships' movement
 * flags, builds the arena, shows the build-in and starts the frame pacing.
 */
#include "play/game_set_up.h"

#include "game/arena_build.h"
#include "game/game_records.h"
#include "game/message_queue.h"
#include "game/ship_movement.h"
#include "play/game_clock.h"
#include "play/message_display.h"
#include "screens/input_capture.h"
#include "support/dice_and_geometry.h"

namespace play {

using namespace game;

void SetUpGame(const GameRules& Rules) {
    // -1 for two or more ships, 0 for one, as ResetGame and ShowArenaBuild take it.
    const int16_t twoPlayers = Rules.ShipsInPlay > 1 ? -1 : 0;
    ResetGameClock();
    MessageQueue.clear();
    ClearMessageDisplay();
    for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) {
        CellCrossed[player] = 0;
        PendingSpeedUp[player] = 0;
    }
    ResetGame(twoPlayers);
    CountZoom = 50;
    for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) screens::ClearKeyQueue(player);
    StarMode = static_cast<int16_t>(support::Dice(10, 1));
    ShowArenaBuild(twoPlayers);
    // Pacing starts after the build-in, so the first frame is measured from here.
    BeginGameFrames();
    // The first second tick falls one second of game time after the clock's value at this point.
    LastSecondTick = GameClock;
}

}  // namespace play
