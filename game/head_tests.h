// Where two ships share the arena, a head is tested in every frame, whether or
// not it entered a cell: against the walls and against both ships' segments.
#pragma once

#include <cstdint>

#include "game/game_rules.h"

namespace game {

// Ships[Player] is destroyed (Speed 0) when its head lies on a solid cell and
// it has no Ghost Drive, or when a segment of a ship in play lies on its
// head's cell (any segment of another ship, its own from segment 3 on) and no
// ship in play has Ghost Drive.
void HeadCrashTests(int16_t Player, const GameRules& Rules);

}  // namespace game
