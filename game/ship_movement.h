// How a coilship moves: every frame each active segment slides along its
// direction; in a frame in which some segment entered a new cell the whole
// chain takes one step of directions, cut-off pieces turn into debris, the
// head takes one queued steering key and the ship may crash. A crash is the
// ship's Speed 0.
#pragma once

#include <cstdint>

#include "game/game_records.h"

namespace game {

// Per ship, numbered 1 and 2: some segment entered a new cell in this frame's
// movement step (set afresh by MoveSegments).
extern int16_t CellCrossed[ShipCount + 1];
// Per ship: a speed-up waits for the ship's next crossing step. It lasts from
// frame to frame; the game loop clears it at the start of a game.
extern int16_t PendingSpeedUp[ShipCount + 1];

// The movement step of Ships[Player], every frame while the ships move: each
// segment whose Active is -1, head first, is tested against the head's cell
// (from segment 3 on, without Ghost Drive: a crash), then moves Speed pixels
// along its direction and enters the next cell when its offset reaches 16,
// the arena wrapping at its edges.
void MoveSegments(int16_t Player);

// The crossing step of Ships[Player], in a frame whose movement step set
// CellCrossed: from segment 500 down to 2 each active segment follows the one
// ahead and is cut by place or by overlap; the head takes one steering key;
// then the pending speed-up and the wall crash.
void CrossingStep(int16_t Player);

// Every segment from Index to 500 whose Active is not 0 leaves the ship; a
// free cell under it becomes debris.
void CutTail(int16_t Player, int16_t Index);

}  // namespace game
