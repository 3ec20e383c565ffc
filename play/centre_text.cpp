#include "play/centre_text.h"

#include "play/game_clock.h"
#include "play/message_display.h"
#include "support/blink.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "support/number_text.h"
#include "support/rounding.h"

namespace play {

namespace {

// A text in font 1 centred across the page, mask and picture passes, Size x Size glyphs.
void DrawBigText(const std::string& Text, int32_t Top, int16_t Size) {
    support::DrawFontTextCentered(Text, 1, Top, support::SRCPAINT, support::SRCAND, 0, support::NotGiven, 0, 0, Size,
                                  Size);
}

}  // namespace

void DrawCentreText() {
    if (GameSeconds < 3) {
        if (CountZoom > 0)
            DrawBigText(support::NumberText(3 - GameSeconds), 240 - support::RoundHalfEven(CountZoom / 2.0), CountZoom);
    } else if (GameSeconds == 3) {
        if (support::BlinkShows(0.05)) DrawBigText("Go!", 215, 50);
    } else {
        RunMessageDisplay();
    }
}

}  // namespace play
