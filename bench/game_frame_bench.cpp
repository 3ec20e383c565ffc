// One game frame at its worst, measured beside a bare full-page fill: the
// drawing of a full arena (every cell a wall or debris, two ships of 500
// segments, five effects at their largest, 200 stars).
#include <benchmark/benchmark.h>

#include "game/game_records.h"
#include "game/pools.h"
#include "game/ship_drawing.h"
#include "game/tile_sprites.h"
#include "platform/clock.h"
#include "platform/virtual/virtual_platform.h"
#include "support/display.h"
#include "support/rounding.h"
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
    for (int16_t p = 1; p <= ShipCount; ++p) {
        const Ship& ship = Ships[p];
        for (int16_t i = 1; i <= MaxSegments; ++i) {
            const ShipSegment& s = ship.Seg[i];
            if (s.Active != -1) continue;
            DrawShipSegment(s.X, s.Y, support::RoundHalfEven<int16_t>(s.OffX), support::RoundHalfEven<int16_t>(s.OffY),
                            i == 1 ? -1 : 0, s.Dir, ship.GhostTime > 0 ? -1 : 0, p);
        }
    }
    for (int16_t y = 1; y <= ArenaRows; ++y)
        for (int16_t x = 1; x <= ArenaColumns; ++x)
            if (ArenaMap[x][y] > 0)
                DrawTileSprite(ArenaMap[x][y] == 1 ? WallTileRow : BodyTileRow, CellLeft(x), CellTop(y));
    for (int slot = 1; slot <= PoolSlots; ++slot) {
        const Effect& e = Effects[slot];
        const int16_t cx = static_cast<int16_t>(CellLeft(e.X) + 8), cy = static_cast<int16_t>(CellTop(e.Y) + 8);
        support::FillCircle(support::GFXPage, cx, cy, e.Radius, 0x80FFFF);
        support::FillCircle(support::GFXPage, cx, cy, support::RoundHalfEven<int16_t>(e.Radius * 0.5), 0xFFFFFF);
    }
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

}  // namespace
