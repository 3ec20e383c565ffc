// The start of a game, shared by the solo and the versus game.
#pragma once

#include "game/game_rules.h"

namespace play {

// A new game by the rules: the clock, the messages and the movement flags of
// every ship in play back to nothing, a new arena with the ship or ships laid
// out (ResetGame), the countdown digit at 50, no steering keys, the
// starfield's mode rolled, the build-in with every ship in play, and the
// frames' pacing started.
void SetUpGame(const game::GameRules& Rules);

}  // namespace play
