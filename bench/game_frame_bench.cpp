// One game frame at its worst, measured beside a bare full-page fill: the
// drawing of a full arena (every cell a wall or debris, two ships of 500
// segments, five effects at their largest, 200 stars), and the update of a
// crossing frame of one and of two ships of 500 segments, where every body
// segment looks for another on its cell, with the items' steps and the pools'
// updates (five shots in flight, each looking for a body segment on its cell).
// And the cost of a food spawn that finds no cell. Last, a whole versus
// crossing frame with two ships of 500 segments, the rules and the drawing.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/coilship_drawing.h"
#include "game/effects.h"
#include "game/field_items.h"
#include "game/float_texts.h"
#include "bench/late_game_clock.h"
#include "game/game_records.h"
#include "game/game_rules.h"
#include "game/message_queue.h"
#include "game/pools.h"
#include "game/ship_movement.h"
#include "game/shots.h"
#include "game/tile_sprites.h"
#include "platform/clock.h"
#include "platform/virtual/virtual_platform.h"
#include "play/game_clock.h"
#include "play/game_frame.h"
#include "play/message_display.h"
#include "play/versus_panels.h"
#include "support/font_text.h"
#include "support/display.h"
#include "support/starfield.h"

namespace {

using namespace game;
using namespace play;
using namespace support;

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

// The versus match at its heaviest crossing frame: two ships of 500 segments
// on one serpentine, every segment of both 2 pixels short of its next cell;
// the other cells of rows 1 to 19 walls and debris, drawn over the ships;
// rows 20 to 24 free, with the food, the power-up and five shots in flight
// there, each looking through both ships for a segment on its cell; both
// weapons and the speed-up countdowns running, a message on show, and the
// frame due for the quarter and the second tick.
// With Ghost Drive on ship 2 the two ships pass through each other: nothing
// is cut, and all 1,000 segments are drawn. Without it (the Ghost Drive just
// over) each segment of ship 1 from 3 on enters a cell that a body segment of
// ship 2 lies on, and ship 1 is cut from its tail to segment 3 with a trap
// for each; ship 2 is then cut by place on the debris left behind and by
// overlap behind its head, whose head runs into ship 1's: about a thousand
// cuts and as many trap sounds, of which the first reads the effect's file
// (as the first trap of a run would) and the others play the samples kept.
struct VersusCrossing {
    Ship ships[ShipCount + 1];
    int16_t arena[ArenaColumns + 1][ArenaRows + 1];
    FieldItem food, powerUp;
    Shot shots[PoolSlots + 1];
    Effect effects[PoolSlots + 1];
    Star stars[StarCount + 1];

    explicit VersusCrossing(bool ghost) {
        StartMachine();
        support::InitFontCells();
        support::ScreenWidth = support::DisplayWidth = 640;
        support::ScreenHeight = support::DisplayHeight = 480;
        InitStars();
        ResetGameClock();
        for (int16_t x = 1; x <= ArenaColumns; ++x)
            for (int16_t y = 1; y <= ArenaRows; ++y) {
                const bool border = x == 1 || x == ArenaColumns || y == 1 || y == ArenaRows;
                ArenaMap[x][y] = border ? 1 : y >= 20 ? 0 : static_cast<int16_t>((x + y) % 2 + 1);
            }
        for (int16_t p = 1; p <= ShipCount; ++p) {
            LayWindingShip(p);
            Ships[p].Lives = 3;
            Ships[p].WeaponTime = 4;
            Ships[p].SpeedUpCountdown = static_cast<int16_t>(90 + p);
        }
        Ships[2].GhostTime = ghost ? 6 : 0;
        for (const Cell& cell : WindingPath()) ArenaMap[cell.X][cell.Y] = 0;
        const ShipSegment& head = Ships[1].Seg[1];
        ArenaMap[head.X + (head.Dir == 4) - (head.Dir == 3)][head.Y] = 0;  // the cell the heads enter
        Food = {5, 12, 21, -1, 6, 9, 14};
        PowerUp = {3, 30, 23, -1, 6, 3, 9};
        for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
            Shots[slot] = {static_cast<int16_t>(4 + 5 * slot), 22, 0, 0, 4, -1};  // mid-way: no cell entered
            Effects[slot] = {static_cast<int16_t>(slot % 3 + 1), static_cast<int16_t>(5 * slot), 24, 12, -1};
        }
        MessageQueue = "P2 Weapon!|";
        CurrentMessage = "P1 Speed Up!";
        MessageTimer = 600;
        StarMode = 8;  // inward, turning: a die for every star
        SetLateGameClock();

        for (int16_t p = 1; p <= ShipCount; ++p) ships[p] = Ships[p];
        std::copy(&ArenaMap[0][0], &ArenaMap[0][0] + sizeof arena / sizeof arena[0][0], &arena[0][0]);
        food = Food, powerUp = PowerUp;
        for (int16_t slot = 1; slot <= PoolSlots; ++slot) shots[slot] = Shots[slot], effects[slot] = Effects[slot];
        std::copy(Stars, Stars + StarCount + 1, stars);
    }

    void Restore() const {
        for (int16_t p = 1; p <= ShipCount; ++p) Ships[p] = ships[p];
        std::copy(&arena[0][0], &arena[0][0] + sizeof arena / sizeof arena[0][0], &ArenaMap[0][0]);
        Food = food, PowerUp = powerUp;
        for (int16_t slot = 1; slot <= PoolSlots; ++slot) Shots[slot] = shots[slot], Effects[slot] = effects[slot];
        std::copy(stars, stars + StarCount + 1, Stars);
        CurrentMessage = "P1 Speed Up!";
        MessageTimer = 600;
        SetLateGameClock();
    }
};

// The frame as the versus loop runs it, without Present and the wait.
void VersusFrame() {
    RunGameRules(VersusRules);
    AnimateGameFrame(VersusRules, VersusStarField);
    DrawPlayField(VersusRules, VersusStarField);
    DrawVersusPanels();
    RunGameSecondTick(VersusRules);
}

void VersusCrossingFrame(benchmark::State& state, bool ghost) {
    const VersusCrossing frame(ghost);
    bool ranAsLaidOut = true;
    for (auto _ : state) {
        state.PauseTiming();
        frame.Restore();
        platform::virt::Reset({});  // the log starts empty, and the first cut reads the trap sound's file
        state.ResumeTiming();
        VersusFrame();
        const bool crossed = CellCrossed[1] != 0 && CellCrossed[2] != 0 && GameSeconds == 41;
        ranAsLaidOut = ranAsLaidOut && crossed &&
                       (ghost ? ShipLength(1) == MaxSegments && ShipLength(2) == MaxSegments && Ships[1].Speed == 2 &&
                                    Ships[2].Speed == 2
                              : ShipLength(1) == 2 && ShipLength(2) == 1 && Ships[2].Speed == 0);
    }
    if (!ranAsLaidOut) state.SkipWithError("the frame did not run as laid out");
    benchmark::DoNotOptimize(support::GFXPage.Pixels.data());
}

// (c) Two ships of 500 passing through each other under Ghost Drive.
void VersusCrossingFrameUnderGhostDrive(benchmark::State& state) { VersusCrossingFrame(state, true); }
BENCHMARK(VersusCrossingFrameUnderGhostDrive)->Unit(benchmark::kMicrosecond);

// (d) The same two ships as the Ghost Drive ends: both cut to their heads.
void VersusCrossingFrameAsGhostDriveEnds(benchmark::State& state) { VersusCrossingFrame(state, false); }
BENCHMARK(VersusCrossingFrameAsGhostDriveEnds)->Unit(benchmark::kMicrosecond);

}  // namespace
