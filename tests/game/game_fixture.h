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

// Puts an item on the field at (x, y): active, at fade step fade, frame 1,
// with life seconds left.
inline void PlaceItem(game::FieldItem& item, int16_t kind, int16_t x, int16_t y, int16_t fade, int16_t life) {
    item = {kind, x, y, -1, fade, 1, life};
}

// A repeatable roll of 0 to n - 1 from a seed, for crowded random layouts.
class Roller {
public:
    explicit Roller(uint64_t Seed) : r_(Seed * 2654435761u) {}
    int operator()(int n) { return static_cast<int>((r_ = r_ * 6364136223846793005u + 1442695040888963407u) >> 33) % n; }

private:
    uint64_t r_;
};

// Ships[Player] crowded onto the 5 x 4 cells from (10, 10): 2 to 500
// segments on rolled cells with rolled directions, a few inactive (Active 0)
// or odd (Active 1) and a few marked for cutting; the head active, speed 2.
void LayCrowdedShip(int16_t Player, Roller& Roll);

// An arena apart from ArenaMap, for rules worked out by hand beside the game's.
using ArenaCells = int16_t[game::ArenaColumns + 1][game::ArenaRows + 1];

// The plain form of CutTail on a copy of a ship and of the arena: every
// segment from From to 500 whose Active is not 0 leaves it, a free cell under
// it becoming debris.
void PlainCutTail(game::Ship& ship, ArenaCells& arena, int16_t From);

// Every inner cell a wall, only the given cells free.
void WallEverythingBut(const std::vector<Cell>& FreeCells);

// The steering keys of the fixture's key set.
inline constexpr int16_t KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
inline constexpr int16_t KeyAnticlockwise = 90, KeyClockwise = 88;  // Z, X
inline constexpr int16_t KeyUpLeft = 36, KeyUpRight = 33, KeyDownLeft = 35, KeyDownRight = 34;
// Queues a steering key for Player as the key handler does.
void PressKey(int16_t KeyCode);

}  // namespace game_fixture
