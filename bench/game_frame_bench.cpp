// One game frame at its worst, measured beside a bare full-page fill: the
// drawing of a full arena (every cell a wall or debris, two ships of 500
// segments, five effects at their largest, 200 stars), and the update of a
// crossing frame of one and of two ships of 500 segments, where every body
// segment looks for another on its cell, with the items' steps and the pools'
// updates (five shots in flight, each looking for a body segment on its cell).
// And the cost of a food spawn that finds no cell.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/coilship_drawing.h"
#include "game/effects.h"
#include "game/field_items.h"
#include "game/float_texts.h"
#include "game/game_records.h"
#include "game/game_rules.h"
#include "game/pools.h"
#include "game/ship_movement.h"
#include "game/shots.h"
#include "game/tile_sprites.h"
#include "platform/clock.h"
#include "platform/virtual/virtual_platform.h"
#include "support/display.h"
#include "support/starfield.h"

namespace {

using namespace game;

void StartMachine() {
    platform::virt::Reset({});
    platform::SeedRandom(5);
    support::CreatePictureSurfaces();
}

// Every cell solid, walls and debris in turn; both ships coiled across the
// arena at full length, offset within their cells; five blasts at radius 20.
void FullArena() {
    StartMachine();
    InitStars();
    for (int x = 1; x <= ArenaColumns; ++x)
        for (int y = 1; y <= ArenaRows; ++y) ArenaMap[x][y] = static_cast<int16_t>((x + y) % 2 + 1);
    for (int16_t p = 1; p <= ShipCount; ++p) {
        Ship& ship = Ships[p];
        ship.GhostTime = p == 2 ? 5 : 0;
        for (int i = 1; i <= MaxSegments; ++i) {
            const int cell = (i - 1 + (p - 1) * 450) % (ArenaColumns * ArenaRows);
            ship.Seg[i] = {static_cast<int16_t>(cell % ArenaColumns + 1), static_cast<int16_t>(cell / ArenaColumns + 1),
                           static_cast<float>(i % 16) - 8.0f, 0, -1, static_cast<int16_t>(i % 4 + 1), 0};
        }
    }
    for (int slot = 1; slot <= PoolSlots; ++slot) {
        Effects[slot] = {1, static_cast<int16_t>(slot * 6), static_cast<int16_t>(slot * 4), 20, -1};
        Shots[slot] = {static_cast<int16_t>(slot * 6), 3, 8, 0, 4, -1};
    }
}

void DrawFullArenaFrame() {
    support::ClearScreen(0, -1, 0);
    DrawStars(0);
    for (int16_t p = 1; p <= ShipCount; ++p) DrawCoilship(p);
    for (int16_t y = 1; y <= ArenaRows; ++y)
        for (int16_t x = 1; x <= ArenaColumns; ++x)
            if (ArenaMap[x][y] > 0)
                DrawTileSprite(ArenaMap[x][y] == 1 ? WallTileRow : BodyTileRow, CellLeft(x), CellTop(y));
    DrawEffects();
}

void BareFullPageFill(benchmark::State& state) {
    StartMachine();
    for (auto _ : state) support::FillBox(support::GFXPage, 0, 0, 640, 480, 0x101010);
    benchmark::DoNotOptimize(support::GFXPage.Pixels.data());
}
BENCHMARK(BareFullPageFill);

void FullArenaFrameDrawing(benchmark::State& state) {
    FullArena();
    for (auto _ : state) DrawFullArenaFrame();
    benchmark::DoNotOptimize(support::GFXPage.Pixels.data());
}
BENCHMARK(FullArenaFrameDrawing)->Unit(benchmark::kMicrosecond);


struct Cell {
    int16_t X, Y;
};

// A path of 500 cells winding row by row through columns 3 to 34 from row 3
// down, ending with the head heading right into a free cell.
std::vector<Cell> WindingPath() {
    std::vector<Cell> path;
    for (int16_t y = 3; path.size() < MaxSegments; ++y)
        for (int16_t n = 0; n < 32 && path.size() < MaxSegments; ++n)
            path.push_back({static_cast<int16_t>(y % 2 != 0 ? 3 + n : 34 - n), y});
    return path;  // path[0] is the tail's cell, path[499] the head's
}

// Lays Ships[Player] along the path, every segment one pixel short of
// entering the cell of the segment ahead at speed 2.
void LayWindingShip(int16_t Player) {
    const std::vector<Cell> path = WindingPath();
    Ship& ship = Ships[Player];
    ship = {};
    ship.Speed = 2;
    ship.Lives = 1;
    ship.SpeedUpCountdown = 200;
    for (int16_t i = 1; i <= MaxSegments; ++i) {
        const Cell here = path[static_cast<size_t>(MaxSegments - i)];
        const Cell ahead = i == 1 ? Cell{static_cast<int16_t>(here.X + (here.Y % 2 != 0 ? 1 : -1)), here.Y}
                                  : path[static_cast<size_t>(MaxSegments - i + 1)];
        ShipSegment& s = ship.Seg[i];
        s.X = here.X;
        s.Y = here.Y;
        s.Active = -1;
        s.Dir = ahead.X > here.X ? 4 : ahead.X < here.X ? 3 : ahead.Y > here.Y ? 2 : 1;
        s.OffX = s.Dir == 4 ? 14.f : s.Dir == 3 ? -14.f : 0.f;
        s.OffY = s.Dir == 2 ? 14.f : s.Dir == 1 ? -14.f : 0.f;
    }
}

struct Frame {
    Ship ships[ShipCount + 1];
    FieldItem food, powerUp;
    Shot shots[PoolSlots + 1];
    Effect effects[PoolSlots + 1];
    FloatText texts[PoolSlots + 1];

    explicit Frame(int16_t shipCount) {
        platform::virt::Reset({});
        for (int16_t x = 1; x <= ArenaColumns; ++x)
            for (int16_t y = 1; y <= ArenaRows; ++y)
                ArenaMap[x][y] = (x == 1 || x == ArenaColumns || y == 1 || y == ArenaRows) ? 1 : 0;
        for (int16_t p = 1; p <= shipCount; ++p) LayWindingShip(p);
        Food = {5, 10, 22, -1, 6, 1, 15};
        PowerUp = {};
        for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
            // Shots flying along row 24 and effects shrinking, none running out in this frame.
            Shots[slot] = {static_cast<int16_t>(4 + 5 * slot), 24, 8, 0, 4, -1};
            Effects[slot] = {TrailEffect, static_cast<int16_t>(4 + 5 * slot), 24, 3, -1};
            FloatTexts[slot] = {100, 100, 10, "40", -1};
        }
        for (int16_t p = 1; p <= ShipCount; ++p) ships[p] = Ships[p];
        food = Food, powerUp = PowerUp;
        for (int16_t slot = 1; slot <= PoolSlots; ++slot)
            shots[slot] = Shots[slot], effects[slot] = Effects[slot], texts[slot] = FloatTexts[slot];
    }

    void Restore(int16_t shipCount) const {
        for (int16_t p = 1; p <= shipCount; ++p) Ships[p] = ships[p];
        Food = food, PowerUp = powerUp;
        for (int16_t slot = 1; slot <= PoolSlots; ++slot)
            Shots[slot] = shots[slot], Effects[slot] = effects[slot], FloatTexts[slot] = texts[slot];
    }
};

// The update of one frame in the loop's order, for ships 1 to shipCount.
void UpdateFrame(int16_t shipCount) {
    for (int16_t p = 1; p <= shipCount; ++p) {
        MoveSegments(p);
        if (CellCrossed[p] != 0) CrossingStep(p);
    }
    FoodStep(SoloRules);
    PowerUpStep(SoloRules);
    AnimateItems();
    UpdateFloatTexts();
    UpdateEffects();
    UpdateShots(1);
}

void CrossingFrame(benchmark::State& state, int16_t shipCount) {
    const Frame frame(shipCount);
    for (auto _ : state) {
        frame.Restore(shipCount);
        UpdateFrame(shipCount);
    }
    // The frame ran as meant: every segment crossed, nothing was cut, nobody crashed.
    for (int16_t p = 1; p <= shipCount; ++p)
        if (ShipLength(p) != MaxSegments || Ships[p].Speed != 2 || CellCrossed[p] == 0)
            state.SkipWithError("the frame did not run as laid out");
    benchmark::DoNotOptimize(Ships);
}

// (a) One ship of 500 segments.
void CrossingFrameOneShip(benchmark::State& state) { CrossingFrame(state, 1); }
BENCHMARK(CrossingFrameOneShip)->Unit(benchmark::kMicrosecond);

// (b) Two ships of 500, each by the solo rules (the versus rules add the
// scan of the other ship).
void CrossingFrameTwoShips(benchmark::State& state) { CrossingFrame(state, 2); }
BENCHMARK(CrossingFrameTwoShips)->Unit(benchmark::kMicrosecond);

// A food spawn on an arena where no cell can take it: the 10,000 random tries,
// then the look through every cell in order. It runs in every frame for as long
// as the arena stays walled in.
void FailedFoodSpawn(benchmark::State& state) {
    platform::virt::Reset({});
    for (int16_t x = 1; x <= ArenaColumns; ++x)
        for (int16_t y = 1; y <= ArenaRows; ++y) ArenaMap[x][y] = 1;
    LayWindingShip(1);
    Food = {};
    for (auto _ : state) FoodStep(SoloRules);
    if (Food.Active != 0) state.SkipWithError("a food spawned");
}
BENCHMARK(FailedFoodSpawn)->Unit(benchmark::kMicrosecond);

}  // namespace
