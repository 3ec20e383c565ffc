// A game's clock late in a game, the next frame due for both its quarter and
// its second tick; the benchmarks of a whole frame set it before every frame.
#pragma once

#include "play/game_clock.h"

inline void SetLateGameClock() {
    game::GameSeconds = 40;
    game::GameClock = 42.5f;
    game::LastSecondTick = 41.4f;
    game::LastQuarterTick = 42.2f;
}
