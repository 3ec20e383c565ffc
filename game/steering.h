// Steering a coilship's head by the player's queued keys and control style.
#pragma once

#include <cstdint>

namespace game {

// Takes the oldest steering key of the player's queue, if any, and turns the
// head of Ships[Player] by the player's control style (OBJECTIVE, RELATIVE or
// DIAGONAL). A key that matches nothing, or a turn that is not allowed, is
// used up without effect.
void SteerHead(int16_t Player);

// Turns the head of Ships[Player] to NewDir, carrying its overshoot on the old
// axis over to the new one (negative up and left, positive down and right).
void TurnHead(int16_t Player, int16_t NewDir);

}  // namespace game
