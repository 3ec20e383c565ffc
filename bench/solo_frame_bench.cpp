// One whole frame of the solo game late in a game, measured beside a bare
// full-page fill in the same run: the rules (a crossing step of a ship of 400
// segments, the items, both ticks with the second's rules), the animation of
// the stars and pools, the drawing of an arena full of walls and debris and
// the screen's panels; without Present and the wait that paces the frame.
#include <benchmark/benchmark.h>

#include "bench/late_game_clock.h"
#include "game/game_records.h"
#include "game/message_queue.h"
#include "game/pools.h"
#include "game/ship_movement.h"
#include "platform/clock.h"
#include "platform/virtual/virtual_platform.h"
#include "play/game_clock.h"
#include "play/message_display.h"
#include "play/solo_frame.h"
#include "support/display.h"
#include "support/font_text.h"
#include "support/starfield.h"

namespace {

using namespace game;
using namespace play;
using namespace support;

void StartMachine() {
    platform::virt::Reset({});
    platform::SeedRandom(7);
    support::CreatePictureSurfaces();
    support::InitFontCells();
    support::ScreenWidth = support::DisplayWidth = 640;
    support::ScreenHeight = support::DisplayHeight = 480;
}

// The late game: a ship of 400 segments lies in a serpentine over rows 2 to
// 13, every segment 2 pixels short of its next cell at speed 2, so that the
// frame is a crossing frame; every other cell of the arena is a wall or
// debris, but for the cell ahead of the head, the food's and the power-up's;
// five shots, effects and floating texts; all three timers but Ghost Drive
// running (Ghost Drive would spare the ship its crash and cut tests); a
// message on show; and the frame due for both the quarter and the second tick.
struct LateGame {
    Ship ship;
    int16_t arena[ArenaColumns + 1][ArenaRows + 1];
    FieldItem food, powerUp;
    Shot shots[PoolSlots + 1];
    Effect effects[PoolSlots + 1];
    FloatText texts[PoolSlots + 1];
    Star stars[StarCount + 1];

    LateGame() {
        StartMachine();
        InitStars();
        ResetGameClock();
        for (int16_t x = 1; x <= ArenaColumns; ++x)
            for (int16_t y = 1; y <= ArenaRows; ++y) ArenaMap[x][y] = static_cast<int16_t>((x * 7 + y) % 3 == 0 ? 2 : 1);
        Ship& s = Ships[1];
        s = {};
        s.Lives = 1;
        s.Speed = 2;
        s.Score = 48210;
        s.SpeedUpCountdown = 120;
        s.MultiplierTime = 12;
        s.WeaponTime = 4;
        // The serpentine, tail first: row 2 left to right, row 3 right to left, ...
        constexpr int16_t Length = 400;
        int16_t x = 2, y = 2, dir = 4;
        for (int16_t i = Length; i >= 1; --i) {
            ArenaMap[x][y] = 0;
            const bool turn = (dir == 4 && x == 35) || (dir == 3 && x == 2);
            const int16_t out = turn ? 2 : dir;
            s.Seg[i] = {x, y, out == 4 ? 14.f : out == 3 ? -14.f : 0.f, out == 2 ? 14.f : 0.f, -1, out, 0};
            if (turn) {
                ++y;
                dir = dir == 4 ? 3 : 4;
            } else {
                x = static_cast<int16_t>(x + (dir == 4 ? 1 : -1));
            }
        }
        ArenaMap[x][y] = 0;  // the cell the head enters
        Food = {5, 20, 20, -1, 6, 9, 11};
        PowerUp = {7, 30, 22, -1, 6, 3, 8};
        ArenaMap[20][20] = ArenaMap[30][22] = 0;
        for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
            Shots[slot] = {static_cast<int16_t>(4 + 6 * slot), 18, 0, 0, 4, -1};  // mid-way: no cell entered
            Effects[slot] = {static_cast<int16_t>(slot % 3 + 1), static_cast<int16_t>(5 * slot), 16, 12, -1};
            FloatTexts[slot] = {static_cast<int16_t>(60 * slot), 200, 15, "1280", -1};
        }
        MessageQueue = "Refill!|";
        CurrentMessage = "Multiplier!";
        MessageTimer = 600;
        StarMode = 8;  // inward, turning: a die for every star
        SetLateGameClock();
        CountZoom = 0;

        ship = Ships[1];
        std::copy(&ArenaMap[0][0], &ArenaMap[0][0] + sizeof arena / sizeof arena[0][0], &arena[0][0]);
        food = Food, powerUp = PowerUp;
        for (int16_t slot = 1; slot <= PoolSlots; ++slot)
            shots[slot] = Shots[slot], effects[slot] = Effects[slot], texts[slot] = FloatTexts[slot];
        std::copy(Stars, Stars + StarCount + 1, stars);
    }

    void Restore() const {
        Ships[1] = ship;
        std::copy(&arena[0][0], &arena[0][0] + sizeof arena / sizeof arena[0][0], &ArenaMap[0][0]);
        Food = food, PowerUp = powerUp;
        for (int16_t slot = 1; slot <= PoolSlots; ++slot)
            Shots[slot] = shots[slot], Effects[slot] = effects[slot], FloatTexts[slot] = texts[slot];
        std::copy(stars, stars + StarCount + 1, Stars);
        CurrentMessage = "Multiplier!";
        MessageTimer = 600;
        SetLateGameClock();
    }
};

void BareFullPageFillBox(benchmark::State& state) {
    StartMachine();
    for (auto _ : state) support::FillBox(support::GFXPage, 0, 0, 640, 480, 0x101010);
    benchmark::DoNotOptimize(support::GFXPage.Pixels.data());
}
BENCHMARK(BareFullPageFillBox)->Unit(benchmark::kMicrosecond);

void WholeSoloFrameLateInAGame(benchmark::State& state) {
    const LateGame game;
    bool ranAsLaidOut = true;
    for (auto _ : state) {
        state.PauseTiming();
        game.Restore();
        state.ResumeTiming();
        RunSoloRules();
        AnimateSoloFrame();
        DrawSoloFrame();
        RunSoloSecondTick();
        ranAsLaidOut = ranAsLaidOut && CellCrossed[1] != 0 && Ships[1].Speed == 2 && ShipLength(1) == 400 &&
                       GameSeconds == 41 && Ships[1].SpeedUpCountdown == 119;
    }
    if (!ranAsLaidOut) state.SkipWithError("the frame did not run as laid out");
    benchmark::DoNotOptimize(support::GFXPage.Pixels.data());
}
BENCHMARK(WholeSoloFrameLateInAGame)->Unit(benchmark::kMicrosecond);

}  // namespace
