// Where a new food or power-up may lie, and the search for such a cell.
#pragma once

#include <cstdint>

#include "game/game_records.h"
#include "game/game_rules.h"

namespace game {

// How many random cells a spawn tries before it looks through the cells in order.
inline constexpr int32_t SpawnTries = 10000;

// Looks for a cell for a new item: random cells (a column 2 to 35, then a row
// 2 to 24, one roll each) until one passes, refusing a cell that a segment of
// a ship in play lies on, that is in a head's column or row, that is solid,
// that the Other item lies on while active, or that is enclosed. After
// Tries refused cells it takes the first passing cell of rows 2 to 24, each
// from column 2 to 35. False, with no cell, when no cell passes.
bool FindSpawnCell(const GameRules& Rules, const FieldItem& Other, int16_t& X, int16_t& Y,
                   int32_t Tries = SpawnTries);

// A new food when a cell is found: active, Rules.FoodLife seconds to live, and
// a kind 1 to 12 (2 to 12 on a start row: no block there).
void SpawnFood(const GameRules& Rules);

// A new power-up when a cell is found: active, Rules.PowerUpLife seconds, its
// fade step left as it was, and a kind picked from Rules.PowerUpKinds.
void SpawnPowerUp(const GameRules& Rules);

}  // namespace game
