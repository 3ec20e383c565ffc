// The steps of a game's frame that the solo and the versus game share, run
// with each game's rules and starfield: the update while the ships move, the
// animation of every frame, the play field's drawing and the second tick.
#pragma once

#include "game/game_rules.h"
#include "support/starfield.h"

namespace play {

// From "Go!" on (GameSeconds 3 or more): the ship rules of each ship in play,
// ship 1 first; the food, then the power-up; at a quarter tick the speed-up
// countdown of each ship.
void RunGameRules(const game::GameRules& Rules);

// Every frame: the countdown digit shrinks, the items animate, the stars move
// by StarMode in the game's field and the floating texts, effects and shots
// update.
void AnimateGameFrame(const game::GameRules& Rules, const support::GameStarField& Field);

// The play field into the back page: black, the stars, the food, every ship in
// play, the walls and debris over them, the power-up, the effects, the
// floating texts (where anything scores) and the food's label.
void DrawPlayField(const game::GameRules& Rules, const support::GameStarField& Field);

// The second tick, after the drawing: its first three ticks are the
// countdown's (sounds, and at the third, "Go!", the steering keys pressed so
// far are thrown away); at any other count the once-per-second rules run.
void RunGameSecondTick(const game::GameRules& Rules);

}  // namespace play
