/*
 * Draws the speed-up gauge and the animated power-up icons onto GFXPage. Each icon is a 16 x 16
 * cell of PUpPics ORed onto the page, so it adds to what is already drawn. The gauge is three
 * nested fills, each lighter inside, then an outline whose corners are trimmed.
 */
#include "play/speed_up_gauge.h"

#include "game/game_records.h"
#include "support/blink.h"
#include "support/dice_and_geometry.h"
#include "support/display.h"
#include "support/rounding.h"

namespace play {

using namespace game;

namespace {

// A 16 x 16 icon of PUpPics (cells at a pitch of 17) ORed onto the page.
void DrawPowerUpIcon(int32_t Column, int32_t Row, int16_t X, int16_t Y) {
    platform::BitBlt(support::GFXPage, X, Y, 16, 16, support::PUpPics, 17 * Column, 17 * Row, support::SRCPAINT);
}

}  // namespace

void DrawSpeedUpGauge(int16_t Offset, int16_t Countdown) {
    using support::GFXPage;
    const int16_t o = Offset, c = Countdown;
    // Scales the countdown to a grey level, for example 200 gives 125 and 80 gives 50; multiplying
    // by 0x010101 puts that level in all three colour bytes.
    const int32_t g = support::Floor(125.0 / 200.0 * c);
    const int32_t grey = g * 0x010101;
    const auto top = static_cast<int16_t>(340 - c);
    support::FillBox(GFXPage, static_cast<int16_t>(o + 10), top, static_cast<int16_t>(o + 20), 340, grey);
    support::FillBox(GFXPage, static_cast<int16_t>(o + 12), top, static_cast<int16_t>(o + 18), 340,
                     support::ShadeColour(grey, 5));
    support::FillBox(GFXPage, static_cast<int16_t>(o + 14), top, static_cast<int16_t>(o + 16), 340,
                     support::ShadeColour(grey, 10));
    // The outline becomes 255 only while the countdown is 5 or less and the blink is off;
    // otherwise it stays 0x888888.
    const int32_t outline = support::BlinkShows(0.1) || c > 5 ? 0x888888 : 255;
    const int16_t left = static_cast<int16_t>(o + 9), right = static_cast<int16_t>(o + 21);
    support::DrawBox(GFXPage, left, 139, right, 341, outline);
    // The four corner pixels are darkened and the pixels just inside them take the outline colour,
    // which makes the cut corners.
    for (const int16_t y : {139, 341}) {
        platform::SetPixel(GFXPage, left, y, 0x101010);
        platform::SetPixel(GFXPage, right, y, 0x101010);
    }
    for (const int16_t y : {140, 340}) {
        platform::SetPixel(GFXPage, left + 1, y, static_cast<uint32_t>(outline));
        platform::SetPixel(GFXPage, right - 1, y, static_cast<uint32_t>(outline));
    }
}

// Integer division steps one row per four frames: frames 1 to 4 give row 0, and frame 5 gives (5 +
// 3) / 4 - 1 = 1.
void DrawSpeedUpIcon(int16_t X, int16_t Y) { DrawPowerUpIcon(1, (Food.Frame + 3) / 4 - 1, X, Y); }

void DrawTimerIcon(int16_t Column, int16_t X, int16_t Y) {
    DrawPowerUpIcon(Column, support::IconAnimationRow(0.125), X, Y);
}

}  // namespace play
