/*
 * Helpers for the panel tests: Fresh resets the virtual machine and the game state and blanks the
 * page, then the tests draw into support::GFXPage and read it back through At, AnyOtherThan and
 * IconAt.
 */
#include "tests/play/panel_page.h"

#include "game/game_records.h"
#include "game/message_queue.h"
#include "platform/virtual/virtual_platform.h"
#include "play/game_clock.h"
#include "play/message_display.h"
#include "support/blink.h"
#include "support/display.h"
#include "support/font_text.h"
#include "tests/test_support/virtual_machine.h"

namespace panel_page {

// The machine is reset first, and the pictures and font cells are made on it afterwards; the
// screen sizes are then pinned to 640 x 480 so every test draws against the same bounds.
void Fresh(double TimeOfDay) {
    platform::virt::Options options;
    options.TimeOfDay = TimeOfDay;
    testing_support::FreshMachine(options);
    support::CreatePictureSurfaces();
    support::InitFontCells();
    support::ScreenWidth = support::DisplayWidth = 640;
    support::ScreenHeight = support::DisplayHeight = 480;
    game::Food = {};
    play::ResetGameClock();
    play::GameSeconds = 5;
    game::MessageQueue.clear();
    play::ClearMessageDisplay();
    // A black page means any pixel a drawing call touches with a colour other than 0 shows up in
    // AnyOtherThan(..., 0).
    support::FillBox(support::GFXPage, 0, 0, 640, 480, 0);
}

uint32_t At(int32_t x, int32_t y) { return support::GFXPage.Pixel(x, y); }

// Both corners are inclusive, so (0, 0, 639, 479) covers the whole page; it stops at the first
// differing pixel, and a box with x1 > x2 or y1 > y2 has no pixels and gives false.
bool AnyOtherThan(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    for (int32_t y = y1; y <= y2; ++y)
        for (int32_t x = x1; x <= x2; ++x)
            if (At(x, y) != colour) return true;
    return false;
}

bool IconAt(int16_t column, int32_t x, int32_t y) {
    // The row is read once from the clock, so the whole icon is compared against a single
    // animation frame.
    const int32_t row = support::IconAnimationRow(0.125);
    for (int32_t dy = 0; dy < 16; ++dy)
        for (int32_t dx = 0; dx < 16; ++dx)
            if (At(x + dx, y + dy) != (Margin | support::PUpPics.Pixel(17 * column + dx, 17 * row + dy))) return false;
    return true;
}

}  // namespace panel_page
