// The choice menu on the virtual window: where it starts, how the keys move
// the selection and end the call, the circling column, the marked frame, a
// locked option and the four drawing flags. Glyphs come from the test font,
// whose first column carries a colour that names the character, so the page
// shows where each one landed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual/virtual_platform.h"
#include "screens/choice_menu.h"
#include "screens/input_capture.h"
#include "support/display.h"
#include "tests/screens/screen_machine.h"
#include "tests/support/error_expect.h"
#include "tests/support/font_fixture.h"
#include "tests/test_support/event_log.h"

namespace {

using font_fixture::MarkerOf;
using screen_machine::Click;
using screen_machine::FindColour;
using screen_machine::InputEvent;
using screen_machine::Key;
using screen_machine::Spot;

constexpr int32_t Up = 38, Down = 40, Enter = 13, Escape = 27;
constexpr uint32_t SceneGrey = 0x404040;

const char* const Letters[] = {"", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

struct Menu {
    int16_t Count = 3;
    int16_t DefaultChoice = 1;
    int16_t MarkedItem = 0;
    std::string Title;
    int16_t ShowLogo = 0, KeepBackdrop = 0, ShowBars = 0, ShowVersion = 0;
};

// The options "A", "B", ... unless the test filled its own.
void FillLetters(int16_t count) {
    for (int16_t i = 1; i <= 10; ++i) screens::MenuOptions.Item[i] = i <= count ? Letters[i] : "";
}

// The test font, and the title scene in one grey so that masked and unmasked
// drawing differ.
void TestPictures() {
    font_fixture::Install();
    screen_machine::PlainTitleScene(SceneGrey);
}

int16_t result = -99;

// Runs one menu call over MenuOptions; the result lands in `result`.
std::string RunMenu(const Menu& menu, const std::vector<InputEvent>& input, double until = 20,
                    const std::vector<double>& snapshots = {}) {
    static Menu current;
    current = menu;
    result = -99;
    return screen_machine::Run(
        [] {
            result = screens::ChoiceMenu(screens::MenuOptions, current.Count, current.DefaultChoice, current.MarkedItem,
                                       current.Title, current.ShowLogo, current.KeepBackdrop, current.ShowBars,
                                       current.ShowVersion);
        },
        input, until, &TestPictures, snapshots);
}

// The options that carry the selection's "<" ">".
std::vector<int> WrappedItems(int16_t count) {
    std::vector<int> wrapped;
    for (int i = 1; i <= count; ++i) {
        const std::string& item = screens::MenuOptions.Item[i];
        if (item.size() >= 2 && item.front() == '<' && item.back() == '>') wrapped.push_back(i);
    }
    return wrapped;
}

// ---------------------------------------------------------------------------

struct StartCase {
    int16_t DefaultChoice;
    int16_t Selected;
};

class MenuStart : public ::testing::TestWithParam<StartCase> {};

// The selection starts on DefaultChoice limited to 1..Count; in the first frame
// (angle 0) the column sits 16 pixels below its rest: rows from
// 280 - 15 x 7 = 175 down, 30 apart, each centred on x 320.
TEST_P(MenuStart, StartsOnTheClampedDefault) {
    FillLetters(7);
    screens::MenuAngle = 0;
    Menu menu;
    menu.Count = 7;
    menu.DefaultChoice = GetParam().DefaultChoice;
    ASSERT_EQ(RunMenu(menu, {Key(0.01, Enter)}), "activate returned");

    const int16_t selected = GetParam().Selected;
    EXPECT_EQ(result, selected);
    EXPECT_EQ(screens::MenuOptions.Item[selected], std::string("<") + Letters[selected] + ">");
    EXPECT_EQ(WrappedItems(7), std::vector<int>{selected});
    EXPECT_EQ(platform::virt::PresentCount(), 1);
    EXPECT_EQ(FindColour(platform::virt::LastPresented(), MarkerOf('<')), (Spot{290, 175 + 30 * (selected - 1) + 16}));
}

INSTANTIATE_TEST_SUITE_P(Defaults, MenuStart,
                         ::testing::Values(StartCase{9, 7}, StartCase{0, 1}, StartCase{-3, 1}, StartCase{4, 4},
                                           StartCase{7, 7}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             const int16_t d = info.param.DefaultChoice;
                             return "Default" + std::string(d < 0 ? "Minus" : "") + std::to_string(d < 0 ? -d : d);
                         });

// ---------------------------------------------------------------------------

struct KeyCase {
    const char* Name;
    int16_t DefaultChoice;
    std::vector<InputEvent> Input;
    int16_t Result;
    int WrappedAtEnd;  // the option that keeps "<" ">" when the call returns
    std::vector<std::string> Sounds;
};

class MenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MenuKeys, MoveAndEnd) {
    const KeyCase& c = GetParam();
    FillLetters(4);
    Menu menu;
    menu.Count = 4;
    menu.DefaultChoice = c.DefaultChoice;
    ASSERT_EQ(RunMenu(menu, c.Input), "activate returned");
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(WrappedItems(4), std::vector<int>{c.WrappedAtEnd});
    EXPECT_EQ(testing_support::EventLog().Sounds(), c.Sounds);
    EXPECT_EQ(screens::LastKeyCode, 0);
}

const std::string MoveSound = "sound vqdat\\sfx\\move.dat";
const std::string SelectSound = "sound vqdat\\sfx\\select.dat";
const std::string BackSound = "sound vqdat\\sfx\\back.dat";

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeys,
    ::testing::Values(
        KeyCase{"EnterTakesTheDefault", 2, {Key(0.05, Enter)}, 2, 2, {SelectSound}},
        KeyCase{"UpOnTheFirstSelectsTheLast", 1, {Key(0.05, Up), Key(0.3, Enter)}, 4, 4, {MoveSound, SelectSound}},
        KeyCase{"DownOnTheLastSelectsTheFirst", 4, {Key(0.05, Down), Key(0.3, Enter)}, 1, 1, {MoveSound, SelectSound}},
        KeyCase{"UpAndDownInTheMiddle",
                2,
                {Key(0.05, Down), Key(0.25, Down), Key(0.45, Up), Key(0.7, Enter)},
                3,
                3,
                {MoveSound, MoveSound, MoveSound, SelectSound}},
        // The repeat guard keeps a second press within 0.15 s from being seen.
        KeyCase{"TwoPressesATenthApartMoveOnce",
                1,
                {Key(0.05, Down), Key(0.15, Down), Key(0.5, Enter)},
                2,
                2,
                {MoveSound, SelectSound}},
        KeyCase{"TwoPressesAFifthApartMoveTwice",
                1,
                {Key(0.05, Down), Key(0.25, Down), Key(0.5, Enter)},
                3,
                3,
                {MoveSound, MoveSound, SelectSound}},
        // Escape gives 0; the option selected then keeps its "<" ">".
        KeyCase{"EscapeGivesNothing", 2, {Key(0.05, Down), Key(0.3, Escape)}, 0, 3, {MoveSound, BackSound}},
        KeyCase{"OtherKeysAndClicksDoNothing",
                2,
                {Key(0.05, 65), Key(0.25, 37), Click(0.45, 1), Key(0.65, Enter)},
                2,
                2,
                {SelectSound}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.Name; });

TEST(ChoiceMenu, EarlierKeysAreForgottenOtherKeysStayWaiting) {
    FillLetters(3);
    const std::string end = screen_machine::Run(
        [] {
            screens::LastKeyCode = Enter;  // pressed before the menu appeared
            screens::PendingKeyAscii = 'x';
            screens::ChoiceMenu(screens::MenuOptions, 3, 1, 0, "", 0, 0, 0, 0);
        },
        {Key(0.2, 'Q')}, 1.0, &TestPictures);
    EXPECT_EQ(end, "until");  // the old Enter chose nothing
    EXPECT_EQ(screens::PendingKeyAscii, 0);
    EXPECT_EQ(screens::LastKeyCode, 'Q');  // a key the menu does not know is left for the caller
    EXPECT_TRUE(testing_support::EventLog().Sounds().empty());
}

TEST(ChoiceMenu, ACountOutsideTheTenPlacesIsASubscriptError) {
    FillLetters(10);
    for (int16_t count : {0, 11, -1})
        ExpectRunTimeError(9, [&] { screens::ChoiceMenu(screens::MenuOptions, count, 1, 0, "", 0, 0, 0, 0); });
}

// ---------------------------------------------------------------------------

struct WobbleCase {
    double Angle;
    int32_t Dx, Dy;  // the column's offset from its rest position
};

class MenuWobble : public ::testing::TestWithParam<WobbleCase> {};

// The column circles clockwise on the screen: from 16 pixels below its rest
// to the left, up, right and back; the angle is 4 less after each frame.
TEST_P(MenuWobble, TheColumnSitsOnItsCircle) {
    FillLetters(3);
    screens::MenuAngle = GetParam().Angle;
    Menu menu;  // three options: rows from 235
    ASSERT_EQ(RunMenu(menu, {Key(0.01, Enter)}), "activate returned");
    EXPECT_EQ(FindColour(platform::virt::LastPresented(), MarkerOf('<')),
              (Spot{290 + GetParam().Dx, 235 + GetParam().Dy}));
    EXPECT_EQ(screens::MenuAngle, GetParam().Angle - 4);
}

INSTANTIATE_TEST_SUITE_P(Angles, MenuWobble,
                         ::testing::Values(WobbleCase{0, 0, 16}, WobbleCase{-90, -16, 0}, WobbleCase{-180, 0, -16},
                                           WobbleCase{-270, 16, 0}, WobbleCase{-360, 0, 16},
                                           WobbleCase{90, 16, 0}),
                         [](const ::testing::TestParamInfo<WobbleCase>& info) {
                             const int a = static_cast<int>(info.param.Angle);
                             return "Angle" + std::string(a < 0 ? "Minus" : "") + std::to_string(a < 0 ? -a : a);
                         });

TEST(ChoiceMenu, TheNextMenuCirclesOnFromWhereTheLastStopped) {
    FillLetters(3);
    screens::MenuAngle = 0;
    static int32_t firstMenuFrames = 0;
    const std::string end = screen_machine::Run(
        [] {
            screens::ChoiceMenu(screens::MenuOptions, 3, 1, 0, "", 0, 0, 0, 0);
            firstMenuFrames = platform::virt::PresentCount();
            FillLetters(3);
            screens::ChoiceMenu(screens::MenuOptions, 3, 1, 0, "", 0, 0, 0, 0);
        },
        {Key(1.34, Enter)}, 1.5, &TestPictures, {1.37});  // the snapshot: the second menu's first frame
    EXPECT_EQ(end, "until");
    ASSERT_EQ(firstMenuFrames, 45);  // 45 frames of 0.03 s turn the column half round
    // Half round: 16 pixels above the rest instead of the first frame's 16 below.
    EXPECT_EQ(FindColour(screen_machine::SnapshotPage(0), MarkerOf('<')), (Spot{290, 235 - 16}));
}

// ---------------------------------------------------------------------------

struct Box {
    int32_t X1, Y1, X2, Y2;
};

struct MarkCase {
    const char* Name;
    int16_t DefaultChoice;
    int16_t MarkedItem;
    std::vector<Box> Frames;  // inner, outer; none when nothing is marked
};

class MenuMark : public ::testing::TestWithParam<MarkCase> {};

bool IsFramePixel(uint32_t pixel) { return pixel != 0 && (pixel & 0xFFFF00) == 0; }  // pure red

// Three options, first frame (angle 0, pulse 1): option 2 sits at y 281, x 290
// when it carries "<" ">" and x 310 without them.
TEST_P(MenuMark, FramesByStoredLength) {
    FillLetters(3);
    screens::MenuAngle = 0;
    Menu menu;
    menu.DefaultChoice = GetParam().DefaultChoice;
    menu.MarkedItem = GetParam().MarkedItem;
    ASSERT_EQ(RunMenu(menu, {Key(0.01, Enter)}), "activate returned");
    const platform::Surface& page = platform::virt::LastPresented();

    int32_t expected = 0;
    for (const Box& box : GetParam().Frames) {
        expected += 2 * (box.X2 - box.X1) + 2 * (box.Y2 - box.Y1);
        for (const auto& [x, y] : {std::pair{box.X1, box.Y1}, {box.X2, box.Y1}, {box.X1, box.Y2}, {box.X2, box.Y2},
                                   {box.X1, (box.Y1 + box.Y2) / 2}, {box.X2, (box.Y1 + box.Y2) / 2}})
            EXPECT_EQ(page.Pixel(x, y), 0x000020u) << x << "," << y;
    }
    int32_t framePixels = 0;
    for (uint32_t pixel : page.Pixels) framePixels += IsFramePixel(pixel) ? 1 : 0;
    EXPECT_EQ(framePixels, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MenuMark,
    ::testing::Values(
        // "<B>": '<' at 290 to 309 and '>' at 330 to 349 lie inside both frames.
        MarkCase{"MarkedAndSelected", 2, 2, {{288, 279, 350, 302}, {287, 278, 351, 303}}},
        MarkCase{"MarkedOnly", 1, 2, {{308, 279, 330, 302}, {307, 278, 331, 303}}},
        MarkCase{"NothingMarked", 2, 0, {}}, MarkCase{"MarkBeyondTheCount", 2, 4, {}},
        MarkCase{"NegativeMark", 2, -1, {}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.Name; });

// The marked frame glows 1, 2, ..., 7, 6, ..., 1, 2 in steps of red 32.
TEST(ChoiceMenu, TheMarkedFramePulses) {
    FillLetters(3);
    std::vector<double> midFrames;  // frame k is shown from 0.0301 (k - 1) s on
    for (int frame = 1; frame <= 15; ++frame) midFrames.push_back(0.0301 * (frame - 1) + 0.015);
    Menu menu;
    menu.MarkedItem = 3;
    EXPECT_EQ(RunMenu(menu, {}, 0.5, midFrames), "until");
    std::vector<uint32_t> reds;
    for (const auto& snapshot : platform::virt::Snapshots()) {
        ASSERT_TRUE(snapshot.Taken);
        uint32_t red = 0;
        for (uint32_t pixel : snapshot.Page.Pixels)
            if (IsFramePixel(pixel)) red = pixel;
        reds.push_back(red / 32);
    }
    EXPECT_EQ(reds, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 2, 3}));
}

// ---------------------------------------------------------------------------

const std::string LockedTurbo = "{MASKMETHOD:0}TURBO GAME{MASKMETHOD:8913094}";

struct LockedCase {
    int16_t DefaultChoice;
    int32_t TurboX;           // x of the "T": centred by the 10 visible characters (and "<" ">")
    int32_t OpenX, CloseX;    // x of the "<" and ">" around it, -1 when not selected
};

class LockedOption : public ::testing::TestWithParam<LockedCase> {};

// Over the grey title scene a masked glyph shows its colours exactly, an
// unmasked one ORs them onto the grey.
TEST_P(LockedOption, CentredByVisibleTextNoMask) {
    screens::MenuAngle = 0;
    FillLetters(0);
    screens::MenuOptions.Item[1] = "SOLO GAME";
    screens::MenuOptions.Item[2] = LockedTurbo;
    Menu menu;
    menu.Count = 2;
    menu.DefaultChoice = GetParam().DefaultChoice;
    menu.KeepBackdrop = -1;
    ASSERT_EQ(RunMenu(menu, {Key(0.01, Enter)}), "activate returned");
    const platform::Surface& page = platform::virt::LastPresented();

    const int32_t y = 250 + 30 + 16;  // row 2 of two, first frame
    EXPECT_EQ(page.Pixel(GetParam().TurboX, y), SceneGrey | MarkerOf('T'));
    EXPECT_EQ(page.Pixel(GetParam().TurboX + 2, y), SceneGrey | font_fixture::Green);
    EXPECT_EQ(page.Pixel(GetParam().TurboX + 4, y), SceneGrey);
    EXPECT_EQ(page.Pixel(GetParam().TurboX - 1, y), SceneGrey);
    if (GetParam().OpenX >= 0) {
        EXPECT_EQ(page.Pixel(GetParam().OpenX, y), MarkerOf('<'));  // the mask is back on for ">" too
        EXPECT_EQ(page.Pixel(GetParam().CloseX, y), MarkerOf('>'));
        EXPECT_EQ(page.Pixel(GetParam().CloseX + 4, y), SceneGrey);
    }
    // The plain option beside it keeps its mask.
    const int32_t soloX = GetParam().DefaultChoice == 1 ? 320 - 110 + 20 : 320 - 90;
    EXPECT_EQ(page.Pixel(soloX, 250 + 16), MarkerOf('S'));
}

INSTANTIATE_TEST_SUITE_P(States, LockedOption,
                         ::testing::Values(LockedCase{1, 220, -1, -1}, LockedCase{2, 220, 200, 420}),
                         [](const ::testing::TestParamInfo<LockedCase>& info) {
                             return info.param.DefaultChoice == 2 ? std::string("Selected") : std::string("NotSelected");
                         });

// ---------------------------------------------------------------------------

// The "PLAY ANYWAY?" form: only the title and the options on black.
TEST(ChoiceMenu, FlagsOffDrawOnlyTitleAndOptionsOnBlack) {
    screens::MenuAngle = 0;
    FillLetters(0);
    screens::MenuOptions.Item[1] = "YES";
    screens::MenuOptions.Item[2] = "NO";
    Menu menu;
    menu.Count = 2;
    menu.Title = "PLAY ANYWAY?";
    ASSERT_EQ(RunMenu(menu, {Key(0.01, Enter)}), "activate returned");
    const platform::Surface& page = platform::virt::LastPresented();
    EXPECT_EQ(FindColour(page, MarkerOf('P')), (Spot{200, 200}));  // 12 glyphs of 20 centred on 320
    EXPECT_EQ(FindColour(page, MarkerOf('<')), (Spot{270, 266}));
    EXPECT_EQ(FindColour(page, MarkerOf('O')), (Spot{320, 296}));
    EXPECT_EQ(screen_machine::LitPixelsOutsideRows(page, {{200, 219}, {266, 285}, {296, 315}}), 0);
    EXPECT_EQ(page.Pixel(5, 5), 0u);
}

TEST(ChoiceMenu, FlagsOnDrawTheSceneBarsLogoAndVersion) {
    FillLetters(2);
    Menu menu;
    menu.Count = 2;
    // Any value but 0 turns the logo, the scene and the bars on; the version needs -1.
    menu.ShowLogo = menu.KeepBackdrop = menu.ShowBars = 1;
    menu.ShowVersion = -1;
    ASSERT_EQ(RunMenu(menu, {Key(0.01, Enter)}), "activate returned");
    const platform::Surface& page = platform::virt::LastPresented();

    EXPECT_EQ(page.Pixel(5, 300), SceneGrey);
    for (int32_t y : {0, 20, 39, 441, 460, 479}) EXPECT_EQ(page.Pixel(300, y), 0x101010u) << y;
    for (int32_t y : {40, 440}) EXPECT_EQ(page.Pixel(300, y), 0x999999u) << y;
    // "v2.6.2" in 10-pixel glyphs ends at x 634.
    EXPECT_EQ(FindColour(page, MarkerOf('v')), (Spot{575, 423}));
    EXPECT_EQ(page.Pixel(625, 423), MarkerOf('2'));
    // The logo: its mask ANDed onto the scene (and onto the top bar's edge at
    // y 40, drawn before it), then its picture ORed.
    int32_t wrong = 0;
    for (int32_t y = 0; y < 120; ++y)
        for (int32_t x = 0; x < 320; ++x) {
            const uint32_t under = y == 0 ? 0x999999u : SceneGrey;
            const uint32_t expected = (under & support::LogoPic.Pixel(x, 121 + y)) | support::LogoPic.Pixel(x, y);
            if (page.Pixel(160 + x, 40 + y) != expected) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(page.Pixel(159, 100), SceneGrey);
    EXPECT_EQ(page.Pixel(480, 100), SceneGrey);
}

// Only exactly -1 shows the version.
TEST(ChoiceMenu, TheVersionNeedsShowVersionExactlyTrue) {
    for (int16_t flag : {int16_t{1}, int16_t{0}, int16_t{-2}}) {
        FillLetters(2);
        Menu menu;
        menu.Count = 2;
        menu.ShowVersion = flag;
        ASSERT_EQ(RunMenu(menu, {Key(0.01, Enter)}), "activate returned");
        EXPECT_EQ(FindColour(platform::virt::LastPresented(), MarkerOf('v')), Spot{}) << flag;
    }
}

}  // namespace
