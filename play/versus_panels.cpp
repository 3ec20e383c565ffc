#include "play/versus_panels.h"

#include <algorithm>
#include <string>

#include "game/game_records.h"
#include "game/tile_sprites.h"
#include "play/centre_text.h"
#include "play/game_clock.h"
#include "play/game_furniture.h"
#include "play/speed_up_gauge.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "support/number_text.h"

namespace play {

using namespace game;

namespace {

using support::NumberText;
using support::SRCAND;
using support::SRCPAINT;

// A text at the font's own size, glyphs without their mask, centred on x.
void DrawCentredOn(const std::string& Text, int32_t Font, int32_t X, int32_t Top) {
    support::DrawFontTextCentered(Text, Font, Top, SRCPAINT, 0, X, X);
}

// Each player's length and speed under the arena, and between them the time
// of the round. The right-hand pair is not the mirror of the left-hand one.
void DrawBottomLine() {
    const struct {
        const char* Label;
        int32_t X;
        std::string Value;
    } columns[] = {
        {"P1 LENGTH", 75, NumberText(ShipLength(1))},
        {"P1 SPEED", 195, NumberText(Ships[1].Speed)},
        {"P2 SPEED", 449, NumberText(Ships[2].Speed)},
        {"P2 LENGTH", 567, NumberText(ShipLength(2))},
    };
    for (const auto& column : columns) {
        DrawCentredOn(column.Label, 1, column.X, 447);
        DrawCentredOn(column.Value, 4, column.X, 462);
    }
    // The first second of a later round counts from -1; it shows as 00:00.
    const int32_t shown = std::max(GameSeconds, int32_t{0});
    support::DrawFontTextCentered("TIME: {FONT:4}" + support::ClockText(shown), 1, 456, SRCPAINT, 0, 0,
                                  support::NotGiven);
}

// Player 1's lives as heads facing right from the left, player 2's as heads
// facing left from the right, in the top margin.
void DrawLives() {
    for (int16_t i = 1; i <= Ships[1].Lives; ++i) DrawTileSprite(15, 16 + 24 * i, 16);
    for (int16_t i = 1; i <= Ships[2].Lives; ++i) DrawTileSprite(14, 608 - 24 * i, 16);
}

// The margin of one player (Offset 0 left, 610 right): the gauge, the Speed
// Up icon under it, and from y 370 down the running Weapon and Ghost Drive,
// each an icon with its value over it.
void DrawSidePanel(int16_t Player, int16_t Offset) {
    const Ship& ship = Ships[Player];
    DrawSpeedUpGauge(Offset, ship.SpeedUpCountdown);
    DrawSpeedUpIcon(static_cast<int16_t>(Offset + 7), 345);
    const struct {
        int16_t Column;
        int16_t Value;
    } timers[] = {{2, ship.WeaponTime}, {3, ship.GhostTime}};
    int16_t y = 370;
    for (const auto& timer : timers) {
        if (timer.Value <= 0) continue;
        DrawTimerIcon(timer.Column, static_cast<int16_t>(Offset + 8), y);
        support::DrawFontTextCentered(NumberText(timer.Value), 1, y + 3, SRCPAINT, SRCAND, Offset + 16, Offset + 16);
        y = static_cast<int16_t>(y + 30);
    }
}

}  // namespace

void DrawVersusPanels() {
    DrawGameFurniture();
    DrawBottomLine();
    DrawLives();
    DrawCentreText();
    DrawSidePanel(1, 0);
    DrawSidePanel(2, 610);
}

}  // namespace play
