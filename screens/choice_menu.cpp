#include "screens/choice_menu.h"

#include <cmath>

#include "platform/program_error.h"
#include "screens/input_capture.h"
#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/font_text.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/number_text.h"
#include "support/rounding.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace screens {

using namespace support;

MenuList MenuOptions;
int16_t MenuChoice = 0;
double MenuAngle = 0;

namespace {

constexpr int16_t MaxMenuOptions = 10;

void Wrap(std::string& item) { item = "<" + item + ">"; }
void Unwrap(std::string& item) { item = item.size() >= 2 ? item.substr(1, item.size() - 2) : std::string(); }

int16_t Whole(double value) { return RoundHalfEven<int16_t>(value); }

// The game's title logo, masked, at the top of the page.
void DrawMenuLogo() {
    platform::BitBlt(GFXPage, 160, 40, 320, 120, LogoPic, 0, 121, SRCAND);
    platform::BitBlt(GFXPage, 160, 40, 320, 120, LogoPic, 0, 0, SRCPAINT);
}

// The program's version, ending at x 634 above the bottom bar's edge.
void DrawMenuVersion() {
    const std::string version = VersionText();
    DrawFontText(version, 1, 635 - 10 * static_cast<int32_t>(version.size()), 423, SRCPAINT, SRCAND);
}

// The option column, every row moved by the same wobble, and the marked
// option's two frames in the pulse's red.
void DrawMenuOptions(const MenuList& Options, int16_t Count, int16_t MarkedItem, int16_t top, int16_t pulse) {
    const double a = MenuAngle / 180 * 22 / 7;  // pi taken as 22/7
    for (int16_t i = 1; i <= Count; ++i) {
        const std::string& item = Options.Item[i];
        const double x = 320 - (20.0 * PlainTextLength(item)) / 2 + 16 * std::sin(a);
        const double y = top + 30 * (i - 1) + 16 * std::cos(a);
        DrawFontText(item, 1, Whole(x), Whole(y), SRCPAINT, SRCAND, 0, 0, 20, 20);
        if (i == MarkedItem) {
            const double L = static_cast<double>(item.size());  // the stored text, markup and "<" ">" included
            const int32_t red = 32 * pulse;
            DrawBox(GFXPage, Whole(x - 2), Whole(y - 2), Whole(x + 20 * L), Whole(y + 21), red);
            DrawBox(GFXPage, Whole(x - 3), Whole(y - 3), Whole(x + 20 * L + 1), Whole(y + 22), red);
        }
    }
}

}  // namespace

int16_t ChoiceMenu(MenuList& Options, int16_t Count, int16_t DefaultChoice, int16_t MarkedItem,
                   const std::string& Title, int16_t ShowLogo, int16_t KeepBackdrop, int16_t ShowBars,
                   int16_t ShowVersion) {
    // The list has ten places; a count outside them names options that do not exist.
    if (Count < 1 || Count > MaxMenuOptions) platform::RaiseError(platform::err::SubscriptOutOfRange);

    const int16_t top = static_cast<int16_t>(280 - 15 * Count);
    int16_t selection = static_cast<int16_t>(Clamp(DefaultChoice, 1, Count));
    Wrap(Options.Item[selection]);
    int16_t pulse = 1;
    int16_t pulseStep = 1;
    LastKeyCode = 0;
    PendingKeyAscii = 0;
    BeginFrames();

    for (;;) {
        if (KeepBackdrop != 0) {
            DrawBackdrop(1, SRCCOPY);
        } else {
            ClearScreen(0, -1, 0);
        }
        if (ShowBars != 0) DrawScreenBars();
        if (ShowLogo != 0) DrawMenuLogo();
        if (ShowVersion == -1) DrawMenuVersion();
        if (!Title.empty()) DrawFontTextCentered(Title, 1, 200, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 20, 20);
        DrawMenuOptions(Options, Count, MarkedItem, top, pulse);

        pulse = static_cast<int16_t>(pulse + pulseStep);
        if (pulse >= 7) pulseStep = -1;
        if (pulse <= 1) pulseStep = 1;
        MenuAngle -= 4;

        Present();
        EndFrame(0.03);

        // Keys, once per frame after the wait; at most one acts.
        const int32_t key = LastKeyCode;
        if (key == 38 || key == 40) {  // Up, Down: the selection moves round the column
            LastKeyCode = 0;
            PlaySoundEffect(MoveSound);
            Unwrap(Options.Item[selection]);
            selection = static_cast<int16_t>(selection + (key == 38 ? -1 : 1));
            if (selection < 1) selection = Count;
            if (selection > Count) selection = 1;
            Wrap(Options.Item[selection]);
        } else if (key == 13) {  // Enter
            LastKeyCode = 0;
            PlaySoundEffect(SelectSound);
            return selection;
        } else if (key == 27) {  // Escape
            LastKeyCode = 0;
            PlaySoundEffect(BackSound);
            return 0;
        }
    }
}

}  // namespace screens
