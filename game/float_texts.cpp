/*
 * Runs a fixed pool of rising score texts. AddFloatText fills the first free FloatTexts record and
 * plays the score sound. UpdateFloatTexts lifts each text and counts down its life. DrawFloatTexts
 * shows them only in alternate twentieths of a second, which makes them blink.
 */
#include "game/float_texts.h"

#include "game/free_slot.h"
#include "game/pools.h"
#include "platform/clock.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "support/rounding.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace game {

void AddFloatText(int16_t X, int16_t Y, const std::string& Text) {
    FloatText* text = FirstFreeSlot(FloatTexts);
    if (text == nullptr) return;  // dropped, and silent
    text->X = X;
    text->Y = Y;
    text->Text = Text;
    text->Life = 20;
    text->Active = -1;
    support::PlaySoundEffect(support::ScoreSound);
}

void AddCellFloatText(int16_t Column, int16_t Row, const std::string& Text) {
    // Column 3, row 2 stores (40, 8), which DrawFloatTexts then centres on x 74 with the top at y
    // 48.
    AddFloatText(static_cast<int16_t>(16 * (Column - 1) + 8), static_cast<int16_t>(16 * (Row - 1) - 8), Text);
}

void UpdateFloatTexts() {
    for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
        FloatText& text = FloatTexts[slot];
        if (text.Active != -1) continue;
        --text.Y;
        // Starting from a life of 20, a text rises 20 pixels before its record is freed.
        if (--text.Life == 0) text.Active = 0;
    }
}

void DrawFloatTexts() {
    // The time is counted in twentieths of a second and rounded half-even; on odd counts nothing
    // is drawn this frame.
    if (support::RoundHalfEven<int64_t>(platform::TimeOfDay() / 0.05) % 2 != 0) return;
    for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
        const FloatText& text = FloatTexts[slot];
        if (text.Active == 0) continue;
        const int32_t centre = text.X + 34;
        support::DrawFontTextCentered(text.Text, 3, text.Y + 40, support::SRCPAINT, support::SRCAND, centre, centre);
    }
}

}  // namespace game
