// A game's clock late in a game, the next frame due for both its quarter and
// its second tick; the benchmarks of a whole frame set it before every frame.
#pragma once

#include "play/game_clock.h"

inline void SetLateGameClock() {
    play::GameSeconds = 40;
    play::GameClock = 42.5f;
    play::LastSecondTick = 41.4f;
    play::LastQuarterTick = 42.2f;
}
