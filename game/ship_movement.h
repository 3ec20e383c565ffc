// How a coilship moves: every frame each active segment slides along its
// direction; in a frame in which some segment entered a new cell the whole
// chain takes one step of directions, cut-off pieces turn into debris, the
// head takes one queued steering key and the ship may crash. A crash is the
// ship's Speed 0.
#pragma once

#include <cstdint>

#include "game/game_records.h"
#include "game/game_rules.h"

namespace game {

// Per ship, numbered 1 and 2: some segment entered a new cell in this frame's
// movement step (set afresh by MoveSegments).
extern int16_t CellCrossed[ShipCount + 1];
// Per ship: a speed-up waits for the ship's next crossing step. It lasts from
// frame to frame; the game loop clears it at the start of a game.
extern int16_t PendingSpeedUp[ShipCount + 1];

// The movement step of Ships[Player], every frame while the ships move: each
// segment whose Active is -1, head first, is tested against the head's cell
// (from segment 3 on, without Ghost Drive: a crash; not where the rules test
// the head in every frame), then moves Speed pixels along its direction and
// enters the next cell when its offset reaches 16, the arena wrapping at its
// edges.
void MoveSegments(int16_t Player, const GameRules& Rules = SoloRules);

// The crossing step of Ships[Player], in a frame whose movement step set
// CellCrossed: from segment 500 down to 2 each active segment follows the one
// ahead and is cut by place or by overlap (by the rules' overlap cut); the
// head takes one steering key; then the pending speed-up and, unless the
// rules test the head in every frame, the wall crash.
void CrossingStep(int16_t Player, const GameRules& Rules = SoloRules);

// One frame of Ships[Player]'s movement while the ships move: the movement
// step, the crossing step in a frame with a cell entry, and, where the rules
// ask for it, the head's crash tests.
void RunShipRules(int16_t Player, const GameRules& Rules);

// Every segment from Index to 500 whose Active is not 0 leaves the ship; a
// free cell under it becomes debris.
void CutTail(int16_t Player, int16_t Index);

}  // namespace game
