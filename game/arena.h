// A new arena: the border ring, three random wall boxes with gaps, the start
// rows cleared, the doorways kept passable, and the difficulty bonus that
// grows with how much of the arena the boxes cover. The enclosure test also
// keeps food and power-ups out of closed-off areas during play.
#pragma once

#include <cstdint>

namespace game {

// How many generated boxes cover each inner cell, less what the enclosure rule
// removes; used only while an arena is generated. BoxCover[x][y], x 2 to 35, y 2 to 24.
extern int16_t BoxCover[35 + 1][24 + 1];
// The current arena's bonus in percent.
extern int16_t DifficultyBonus;

// Builds a new arena in ArenaMap and works out its DifficultyBonus (the last
// step of ResetGame): the start rows are row 13, or with Versus rows 7 and 19.
void BuildArena(int16_t Versus);

// Makes the cells of columns 2 to 35 of Row free; the border cells stay walls.
void ClearStartRow(int16_t Row);

// Adds one random wall box to ArenaMap and counts its cells in BoxCover.
void AddWallBox();

// Clears the cells in front of and behind every one-cell opening.
void ClearDoorways();

// True (-1) when the free cells reachable from (X, Y) hold no cell of the inner
// ring, or when (X, Y) has three or four solid neighbours (a pocket); else 0.
// X 2 to 35, Y 2 to 24.
int16_t IsEnclosedCell(int16_t X, int16_t Y);

}  // namespace game
