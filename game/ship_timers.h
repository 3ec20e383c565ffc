// The ships' timers: the automatic speed-up countdown, Ghost Drive and the
// points multiplier, and the once-per-second rules in their order.
#pragma once

#include <cstdint>

#include "game/game_rules.h"

namespace game {

// At each quarter tick while the ships move: the speed-up countdown of
// Ships[Player] loses a quarter; at 0 a speed-up waits for the next crossing
// step, the countdown starts again from 200, "Speed Up!" is queued, the speed
// sound plays and the page flashes white (at speed 8 too).
void QuarterSecondRule(int16_t Player);

// At each second tick: a running Ghost Drive or Multiplier loses a second; in
// its last three seconds the warning sound plays, and at 0 the back sound too.
void GhostDriveRule(int16_t Player);
void MultiplierRule(int16_t Player);

// The second tick's rules of the solo game, from its fourth second on, in
// their order: the food's life, the power-up's life, the weapon's shot, Ghost
// Drive, Multiplier and the power-up spawn.
void RunSecondRules(int16_t Player, const GameRules& Rules);

}  // namespace game
