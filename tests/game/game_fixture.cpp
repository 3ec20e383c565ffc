/*
 * Sets up the game's shared globals (ArenaMap, Ships, Food, PowerUp, the pools, CellCrossed,
 * PendingSpeedUp, MessageQueue, save data) for the rule tests. FreshGame resets the virtual
 * machine and clears or rebuilds each of these. The laying helpers then write ship segments
 * straight into Ships and set only speed, lives and countdown, so FreshGame must come first for a
 * clean ship. PlainCutTail works on copies passed in, and WallEverythingBut and PressKey act on
 * the arena and the key handler.
 */
#include "tests/game/game_fixture.h"

#include "game/message_queue.h"
#include "game/pools.h"
#include "game/ship_movement.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/virtual/virtual_platform.h"
#include "screens/input_capture.h"
#include "screens/saved_data.h"
#include "support/display.h"
#include "support/font_text.h"
#include "tests/test_support/virtual_machine.h"

namespace game_fixture {

using namespace game;

// The machine is made fresh with the requested time of day, then the random generator is seeded,
// so a given Seed repeats the same rolls.
void FreshGame(uint64_t Seed, double TimeOfDay) {
    platform::virt::Options options;
    options.TimeOfDay = TimeOfDay;
    testing_support::FreshMachine(options);
    platform::SeedRandom(Seed);
    // A 640 x 480 back page filled with 0; the screen and display sizes below are set to match it.
    platform::CreateSurface(support::GFXPage, 640, 480, 0);
    support::ScreenWidth = 640;
    support::ScreenHeight = 480;
    support::DisplayWidth = 640;
    support::DisplayHeight = 480;
    // Cells run from 1 to ArenaColumns and 1 to ArenaRows; the outer ring is wall 1 and the inside
    // is free 0.
    for (int16_t x = 1; x <= ArenaColumns; ++x)
        for (int16_t y = 1; y <= ArenaRows; ++y)
            ArenaMap[x][y] = (x == 1 || x == ArenaColumns || y == 1 || y == ArenaRows) ? 1 : 0;
    Food = {};
    PowerUp = {};
    // Pools are indexed from 1 to PoolSlots, and each slot is reset to its default.
    for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
        Shots[slot] = {};
        Effects[slot] = {};
        FloatTexts[slot] = {};
    }
    // For both players: the ship, crossing flag, pending speed-up and queued keys are cleared.
    for (int16_t p = 1; p <= ShipCount; ++p) {
        Ships[p] = {};
        CellCrossed[p] = 0;
        PendingSpeedUp[p] = 0;
        screens::ClearKeyQueue(p);
    }
    MessageQueue.clear();
    // Player 1 gets the Objective control style and the fixture's key set, in the order the save
    // data keeps them.
    screens::SaveData.ControlStyle[1] = screens::Objective;
    screens::SaveData.PlayerKeys[1] = {KeyUp,     KeyDown,      KeyLeft,     KeyRight,     KeyUpRight,
                                     KeyUpLeft, KeyDownRight, KeyDownLeft, KeyClockwise, KeyAnticlockwise};
}

void LoadPictures() {
    support::CreatePictureSurfaces();
    support::InitFontCells();
}

// Every segment is blanked first, so laying a shorter ship leaves no active leftovers past its
// end. Cells become segments 1 onward, head first.
void LayShip(int16_t Player, const std::vector<Cell>& Cells, int16_t Dir, int16_t Speed) {
    Ship& ship = Ships[Player];
    for (int16_t i = 1; i <= MaxSegments; ++i) ship.Seg[i] = {};
    for (size_t n = 0; n < Cells.size(); ++n) {
        ShipSegment& segment = ship.Seg[n + 1];
        segment.X = Cells[n].X;
        segment.Y = Cells[n].Y;
        segment.Dir = Dir;
        segment.Active = -1;
    }
    // Only speed, lives and countdown are set; score and power-up timers keep whatever the ship
    // held.
    ship.Speed = Speed;
    ship.Lives = 1;
    ship.SpeedUpCountdown = 200;
}

void LayStraightShip(int16_t Player, int16_t X, int16_t Y, int16_t Dir, int16_t Length, int16_t Speed) {
    // Indexed by Dir 1 to 4, with entry 0 unused. Each entry gives the step from a segment to the
    // one behind it: Dir 1 goes down a row, 2 up a row, 3 right a column and 4 left a column.
    static constexpr int16_t backX[5] = {0, 0, 0, 1, -1}, backY[5] = {0, 1, -1, 0, 0};
    std::vector<Cell> cells;
    for (int16_t i = 0; i < Length; ++i) {
        // Wrapped like the arena, so a long ship may lie over an edge.
        const int16_t x = static_cast<int16_t>((X - 1 + backX[Dir] * i + 36 * 14) % 36 + 1);
        const int16_t y = static_cast<int16_t>((Y - 1 + backY[Dir] * i + 25 * 20) % 25 + 1);
        cells.push_back({x, y});
    }
    LayShip(Player, cells, Dir, Speed);
}

// Length is 2 to 500, since Roll(499) gives 0 to 498. Segments past that length are not touched
// here.
void LayCrowdedShip(int16_t Player, Roller& Roll) {
    Ship& ship = Ships[Player];
    const int length = 2 + Roll(499);
    for (int16_t i = 1; i <= length; ++i) {
        ShipSegment& s = ship.Seg[i];
        s.X = static_cast<int16_t>(10 + Roll(5));
        s.Y = static_cast<int16_t>(10 + Roll(4));
        s.Dir = static_cast<int16_t>(1 + Roll(4));
        // The second Roll(40) is a fresh roll, so Active 1 comes from about 1 in 40 of the
        // segments that missed the first roll.
        s.Active = Roll(40) == 0 ? 0 : Roll(40) == 0 ? 1 : -1;
        s.Cut = Roll(150) == 0 ? -1 : 0;
    }
    // The head is forced active whatever was rolled for it, and speed is set to 2.
    ship.Seg[1].Active = -1;
    ship.Speed = 2;
}

// Segments with Active 1 or -1 are both cut. Debris 2 is written only on a free cell, so walls and
// debris already there stay.
void PlainCutTail(Ship& ship, ArenaCells& arena, int16_t From) {
    for (int16_t j = From; j <= MaxSegments; ++j) {
        ShipSegment& s = ship.Seg[j];
        if (s.Active == 0) continue;
        s.Active = 0;
        if (arena[s.X][s.Y] == 0) arena[s.X][s.Y] = 2;
    }
}

// The border is walled too; the free cells are given in the arena's 1-based coordinates.
void WallEverythingBut(const std::vector<Cell>& FreeCells) {
    for (int16_t x = 1; x <= ArenaColumns; ++x)
        for (int16_t y = 1; y <= ArenaRows; ++y) ArenaMap[x][y] = 1;
    for (const Cell& cell : FreeCells) ArenaMap[cell.X][cell.Y] = 0;
}

// Passes the code to the same key-down handler the form uses.
void PressKey(int16_t KeyCode) { screens::Form_KeyDown(KeyCode); }

}  // namespace game_fixture
