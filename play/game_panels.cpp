#include "play/game_panels.h"

#include <string>

#include "game/game_records.h"
#include "play/centre_text.h"
#include "play/game_clock.h"
#include "play/game_furniture.h"
#include "play/speed_up_gauge.h"
#include "support/display.h"
#include "support/font_text.h"
#include "support/layout_text.h"
#include "support/number_text.h"

namespace play {

using namespace game;

namespace {

using support::NotGiven;
using support::NumberText;
using support::SRCAND;
using support::SRCPAINT;

// "SCORE:" at the top left and the score ending at x 630, 20 x 30 glyphs.
void DrawScore() {
    support::DrawFontText("SCORE:", 1, 10, 5, SRCPAINT, SRCAND, 0, 0, 20, 30);
    const std::string score = NumberText(Ships[1].Score);
    support::DrawFontText(score, 3, 630 - 20 * static_cast<int32_t>(score.size()), 5, SRCPAINT, SRCAND, 0, 0, 20, 30);
}

// Length, speed and time in the bottom margin, the glyphs without their mask.
void DrawBottomLines() {
    support::DrawFontTextCentered("{FONT:1}LENGTH: {FONT:4}" + NumberText(ShipLength(1)) +
                                      "{FONT:1} / SPEED: {FONT:4}" + NumberText(Ships[1].Speed),
                                  1, 447, SRCPAINT, 0, 0, NotGiven);
    support::DrawFontTextCentered("TIME: {FONT:4}" + support::ClockText(GameSeconds), 1, 463, SRCPAINT, 0, 0,
                                  NotGiven);
}

// The running Multiplier, Weapon and Ghost Drive, each an icon with its value
// under it, in a column of the right margin centred on y 240.
void DrawPowerUpTimers() {
    const Ship& ship = Ships[1];
    struct Timer {
        int16_t Column;
        int16_t Value;
    };
    const Timer timers[] = {{6, ship.MultiplierTime}, {2, ship.WeaponTime}, {3, ship.GhostTime}};
    int16_t running = 0;
    for (const Timer& timer : timers)
        if (timer.Value > 0) ++running;
    int16_t y = static_cast<int16_t>(240 - 15 * running);
    for (const Timer& timer : timers) {
        if (timer.Value <= 0) continue;
        DrawTimerIcon(timer.Column, 616, y);
        support::DrawFontTextCentered(NumberText(timer.Value), 4, y + 16, SRCPAINT, SRCAND, 624, 624);
        y = static_cast<int16_t>(y + 30);
    }
}

}  // namespace

void DrawSoloPanels() {
    DrawGameFurniture();
    DrawScore();
    DrawBottomLines();
    DrawCentreText();
    DrawSpeedUpGauge(0, Ships[1].SpeedUpCountdown);
    DrawSpeedUpIcon(7, 342);
    DrawPowerUpTimers();
}

}  // namespace play
