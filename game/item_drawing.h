// Drawing the food, the power-up and the food's label.
#pragma once

#include <cstdint>

namespace game {

// While its fade step is 1 to 5 an item is a grey box growing from its cell's
// centre, active or not; otherwise an active food is its masked tile.
void DrawFood();
// As the food, but an active power-up is its animated icon with two blue outlines.
void DrawPowerUp();
// Beside a fully shown food that is not a block: what it is worth to
// Ships[Player], as its length and life part and its speed factor, below the
// food in rows 1 to 12 and above it further down.
void DrawFoodLabel(int16_t Player);

}  // namespace game
