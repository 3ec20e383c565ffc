// Small arenas and hand-laid coilships for the rules' tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_records.h"

namespace game_fixture {

struct Cell {
    int16_t X = 0;
    int16_t Y = 0;
};

// A fresh virtual machine seeded with Seed, a black 640 x 480 back page and
// display, an open arena
// (the border ring walls, every other cell free), no item, no shot, effect or
// text, both ships cleared, the key queues empty and the flags and messages
// reset. Player 1 steers OBJECTIVE with the arrow keys, RELATIVE with Z and X,
// DIAGONAL with Home, PgUp, End and PgDn. The clock of the day starts at TimeOfDay.
void FreshGame(uint64_t Seed = 1, double TimeOfDay = 43200);

// The picture sheets and the fonts' cells, for the drawing tests.
void LoadPictures();

// Lays Ships[Player] out on the given cells, head first, every segment with
// Dir, zero offsets and not cut; the rest of the 500 inactive.
void LayShip(int16_t Player, const std::vector<Cell>& Cells, int16_t Dir, int16_t Speed = 2);

// A straight ship of Length segments whose head is at (X, Y), lying behind it
// against Dir (a ship heading right lies to the left of its head).
void LayStraightShip(int16_t Player, int16_t X, int16_t Y, int16_t Dir, int16_t Length, int16_t Speed = 2);

// Every inner cell a wall, only the given cells free.
void WallEverythingBut(const std::vector<Cell>& FreeCells);

// The sound effects played so far, by name: "trap", "eat", ...
std::vector<std::string> Sounds();

// The steering keys of the fixture's key set.
inline constexpr int16_t KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
inline constexpr int16_t KeyAnticlockwise = 90, KeyClockwise = 88;  // Z, X
inline constexpr int16_t KeyUpLeft = 36, KeyUpRight = 33, KeyDownLeft = 35, KeyDownRight = 34;
// Queues a steering key for Player as the key handler does.
void PressKey(int16_t KeyCode);

}  // namespace game_fixture
