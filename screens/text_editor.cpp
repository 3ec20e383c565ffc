#include "screens/text_editor.h"

#include "support/sound_files.h"
#include "support/starfield.h"
#include "platform/clock.h"
#include "screens/input_capture.h"
#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/rounding.h"
#include "support/sound_effects.h"
#include "support/text_routines.h"

namespace screens {

using namespace support;

namespace {

constexpr size_t MaxTextLength = 15;

bool Accepted(int32_t k) {
    return k == 32 || (k >= 48 && k <= 57) || (k >= 65 && k <= 90) || (k >= 97 && k <= 122);
}

// "-" in the half seconds of the clock that round to an even number, so the
// cursor blinks once a second.
std::string Cursor() {
    const int64_t halves = RoundHalfEven<int64_t>(static_cast<double>(platform::TimeOfDay()) / 0.5);
    return halves % 2 == 0 ? "-" : " ";
}

void DrawEditorFrame(const std::string& Prompt, const std::string& text, int16_t Masked) {
    ClearScreen(0, -1, 0);
    support::MoveAndDrawStarsOutward(160, 105, 50);
    DrawScreenBars();
    DrawFontTextCentered(Prompt, 1, 170, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 20, 20);
    // The leading blank balances the cursor, so the text itself stays centred.
    const std::string shown = Masked != 0 ? std::string(text.size(), '*') : text;
    DrawFontTextCentered(" " + shown + Cursor(), 1, 200, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 20, 20);
    DrawFontTextCentered("HIGH SCORE!", 1, 5, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 20, 30);
    Present();
}

}  // namespace

std::string EditText(const std::string& Prompt, int16_t Masked) {
    LastKeyCode = 0;
    PendingKeyAscii = 0;
    std::string text;
    BeginFrames();

    bool done = false;
    while (!done) {
        DrawEditorFrame(Prompt, text, Masked);
        EndFrame(0.04);

        // At most one typed character per frame.
        const int32_t k = PendingKeyAscii;
        PendingKeyAscii = 0;
        if (k == 8) {  // Backspace
            if (!text.empty()) text.pop_back();
            PlaySoundEffect(MoveSound);
        } else if (k == 13) {  // Enter: a text of at least two characters, blanks counted
            if (text.size() >= 2) {
                PlaySoundEffect(SelectSound);
                done = true;
            }
        } else if (k == 27) {  // Escape: nothing given
            text.clear();
            PlaySoundEffect(BackSound);
            done = true;
        } else if (Accepted(k)) {
            if (text.size() < MaxTextLength) text += static_cast<char>(k);
            PlaySoundEffect(MoveSound);
        }
    }

    LastKeyCode = 0;
    PendingKeyAscii = 0;
    return ProperCase(TrimSpaces(text));
}

}  // namespace screens
