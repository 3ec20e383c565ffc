#include "game/arena_build.h"

#include <string>

#include "game/arena.h"
#include "game/game_records.h"
#include "game/ship_drawing.h"
#include "game/tile_sprites.h"
#include "platform/clock.h"
#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/number_text.h"
#include "support/rounding.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"
#include "support/starfield.h"

namespace game {

using namespace support;

using support::GFXPage;

namespace {

constexpr int16_t LastStep = 50;
constexpr uint32_t StepMilliseconds = 50;
constexpr int32_t MarginGrey = 0x101010;

// Every active segment where it stands, the head with its lights; no wrap copies.
void DrawWaitingShip(int16_t player) {
    const Ship& ship = Ships[player];
    const int16_t ghost = ship.GhostTime != 0 ? -1 : 0;
    for (int16_t i = 1; i <= MaxSegments; ++i) {
        const ShipSegment& s = ship.Seg[i];
        if (s.Active == 0) continue;
        DrawShipSegment(s.X, s.Y, support::RoundHalfEven<int16_t>(s.OffX), support::RoundHalfEven<int16_t>(s.OffY),
                        i == 1 ? -1 : 0, s.Dir, ghost, player);
    }
}

// At step s the walls of columns 1 to s - 1 and rows 27 - s to 25 show.
void DrawBuiltWalls(int16_t step) {
    for (int16_t y = 1; y <= ArenaRows; ++y)
        for (int16_t x = 1; x <= ArenaColumns; ++x)
            if (ArenaMap[x][y] == 1 && x < step && 26 - y < step) DrawTileSprite(WallTileRow, CellLeft(x), CellTop(y));
}

}  // namespace

void DrawArenaBuildFrame(int16_t Step, int16_t TwoPlayers) {
    support::ClearScreen(0, -1, 0);
    // One pixel inside the game's own frame, drawn first so that all else may cover it.
    support::DrawBox(GFXPage, 33, 41, 607, 439, 0xDDDDDD);
    DrawStars(40);
    DrawWaitingShip(1);
    if (TwoPlayers != 0) DrawWaitingShip(2);
    DrawBuiltWalls(Step);
    support::FillBox(GFXPage, 0, 0, 640, 40, MarginGrey);
    support::FillBox(GFXPage, 0, 440, 640, 480, MarginGrey);
    support::FillBox(GFXPage, 0, 40, 32, 480, MarginGrey);
    support::FillBox(GFXPage, 608, 40, 640, 480, MarginGrey);
    // Shown for 0.2 s and hidden for 0.2 s, whatever the step.
    if (support::Floor<int64_t>(static_cast<double>(platform::TimeOfDay()) / 0.2) % 2 == 0) {
        const std::string text = "Difficulty Bonus: " + support::NumberText(DifficultyBonus) + "%";
        support::DrawFontTextCentered(text, 2, 250, support::SRCPAINT, support::SRCAND, 0, support::NotGiven, 0, -1,
                                      10, 20);
    }
}

void ShowArenaBuild(int16_t TwoPlayers) {
    support::PlaySoundEffect(BuildSound);
    const int16_t twoPlayers = TwoPlayers != 0 ? -1 : 0;  // chosen once, before the frames
    int16_t step = 0;
    uint32_t lastStepTime = 0;
    support::BeginFrames();
    for (;;) {
        DrawArenaBuildFrame(step, twoPlayers);
        support::Present();
        support::EndFrame(0.01);
        // An unsigned difference stays right when the tick count wraps to 0.
        const uint32_t now = platform::GetTickCount();
        if (now - lastStepTime > StepMilliseconds) {
            ++step;
            lastStepTime = now;
            if (step > LastStep) break;
        }
    }
    screens::WhiteFlash();
}

}  // namespace game
