// The fade from white, the message box and the announcement on the virtual
// window: what each draws, the keys that end them, their sounds and the page
// they leave behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/starfield.h"
#include "platform/virtual/virtual_platform.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "support/display.h"
#include "tests/screens/screen_machine.h"
#include "tests/support/font_fixture.h"
#include "tests/test_support/event_log.h"

namespace {

using font_fixture::MarkerOf;
using screen_machine::Char;
using screen_machine::Click;
using screen_machine::FindColour;
using screen_machine::InputEvent;
using screen_machine::Key;
using screen_machine::Spot;
using testing_support::EventLog;

constexpr int32_t Enter = 13, Escape = 27, Space = 32, Up = 38;
constexpr uint32_t CallerGrey = 0x404040;
const std::string SelectSound = "sound vqdat\\sfx\\select.dat";

// The test font as fonts 1 and 2, and a grey page standing for the caller's picture.
void TestPicturesOnGrey() {
    font_fixture::Install();
    font_fixture::MakeStrip(support::FontBMP[1], 2, 92);
    platform::CreateSurface(support::GFXPage, 640, 480, CallerGrey);
}

bool AllOneColour(const platform::Surface& page, uint32_t colour) {
    for (uint32_t pixel : page.Pixels)
        if (pixel != colour) return false;
    return !page.Pixels.empty();
}

// ---------------------------------------------------------------------------

// Sixteen greys from white to black, each shown 0.04 s.
TEST(FadeFromWhite, StepsFromWhiteToBlackInSixteenPresents) {
    std::vector<double> midSteps;
    for (int step = 0; step < 16; ++step) midSteps.push_back(0.0401 * step + 0.02);
    static double returnedAt = 0;
    ASSERT_EQ(screen_machine::Run(
                  [] {
                      screens::FadeFromWhite();
                      returnedAt = platform::virt::Now();
                  },
                  {}, 5, &TestPicturesOnGrey, midSteps),
              "activate returned");
    EXPECT_EQ(platform::virt::PresentCount(), 16);
    ASSERT_EQ(platform::virt::Snapshots().size(), 16u);
    for (int step = 0; step < 16; ++step) {
        const uint32_t grey = static_cast<uint32_t>(15 - step) * 0x111111u;
        EXPECT_TRUE(AllOneColour(screen_machine::SnapshotPage(step), grey)) << "step " << step;
    }
    EXPECT_TRUE(AllOneColour(platform::virt::LastPresented(), 0));
    EXPECT_GE(returnedAt, 0.64);
    EXPECT_LT(returnedAt, 0.65);
}

// ---------------------------------------------------------------------------

// Three words of 25 letters wrap to three lines of 250 pixels in the 300 wide
// box: each centred at x 195, the block's top at 240 - 7 x 3 = 219.
const std::string ThreeLines = std::string(25, 'B') + " " + std::string(25, 'C') + " " + std::string(25, 'D');

TEST(MessageBox, DrawsBoxAndWrappedTextOverTheCallersPicture) {
    static int16_t key = 0;
    ASSERT_EQ(screen_machine::Run([] { key = screens::ShowMessageBox(ThreeLines, 2, 0); }, {Key(0.05, Escape)}, 5,
                                  &TestPicturesOnGrey),
              "activate returned");
    EXPECT_EQ(key, Escape);
    const platform::Surface& page = platform::virt::LastPresented();
    EXPECT_EQ(FindColour(page, MarkerOf('B')), (Spot{195, 219}));
    EXPECT_EQ(FindColour(page, MarkerOf('C')), (Spot{195, 234}));
    EXPECT_EQ(FindColour(page, MarkerOf('D')), (Spot{195, 249}));
    // The bevel, from the outside in, and the black inside.
    const std::vector<std::pair<int32_t, uint32_t>> bevel = {{160, 0x888888}, {161, 0x888888}, {162, 0xAAAAAA},
                                                              {163, 0xAAAAAA}, {164, 0x888888}, {165, 0x888888},
                                                              {166, 0}};
    for (const auto& [edge, colour] : bevel) {
        EXPECT_EQ(page.Pixel(edge, 240), colour) << "left " << edge;
        EXPECT_EQ(page.Pixel(640 - edge, 240), colour) << "right " << edge;
        EXPECT_EQ(page.Pixel(320, edge + 20), colour) << "top " << edge;
        EXPECT_EQ(page.Pixel(320, 480 - edge - 20), colour) << "bottom " << edge;
    }
    // The caller's picture stays around the box, and on the page after it.
    for (const auto& [x, y] : {std::pair{159, 240}, {481, 240}, {320, 179}, {320, 301}, {0, 0}, {639, 479}})
        EXPECT_EQ(page.Pixel(x, y), CallerGrey) << x << "," << y;
    EXPECT_EQ(support::GFXPage.Pixels, page.Pixels);
}

struct CloseCase {
    const char* Name;
    InputEvent Input;
    int16_t Key;
};

class MessageBoxKeys : public ::testing::TestWithParam<CloseCase> {};

// Any key or mouse button closes the box and is returned; with Flash the page
// is white afterwards. The box is redrawn every 0.01 s until then.
TEST_P(MessageBoxKeys, FirstKeyClosesAndIsReturned) {
    for (int16_t flash : {int16_t{0}, int16_t{-1}}) {
        static int16_t key = 0;
        static int16_t flashNow = 0;
        flashNow = flash;
        ASSERT_EQ(screen_machine::Run([] { key = screens::ShowMessageBox("PRESS A KEY", 2, flashNow); },
                                      {GetParam().Input}, 5, &TestPicturesOnGrey),
                  "activate returned");
        EXPECT_EQ(key, GetParam().Key);
        EXPECT_EQ(screens::LastKeyCode, 0);
        EXPECT_EQ(EventLog().Sounds(), std::vector<std::string>{SelectSound});
        // Frames at 0, 0.0101, ..., 0.1010; the key at 0.105 is seen after the 11th.
        EXPECT_EQ(platform::virt::PresentCount(), flash ? 12 : 11);
        EXPECT_EQ(AllOneColour(platform::virt::LastPresented(), 0xFFFFFF), flash != 0) << "flash " << flash;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxKeys,
                         ::testing::Values(CloseCase{"LeftClick", Click(0.105, 1), 1},
                                           CloseCase{"RightClick", Click(0.105, 2), 2},
                                           CloseCase{"Escape", Key(0.105, Escape), 27},
                                           CloseCase{"Enter", Key(0.105, Enter), 13},
                                           CloseCase{"Letter", Key(0.105, 'A'), 65},
                                           CloseCase{"Up", Key(0.105, Up), 38}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.Name; });

TEST(MessageBox, EarlierKeysAndTypedCharactersDoNotCloseIt) {
    const std::string end = screen_machine::Run(
        [] {
            screens::LastKeyCode = Enter;  // recorded before the box appeared
            screens::ShowMessageBox("WAIT", 2, -1);
        },
        {Char(0.2, 'x')}, 1.0, &TestPicturesOnGrey);
    EXPECT_EQ(end, "until");
    EXPECT_TRUE(EventLog().Sounds().empty());
}

// ---------------------------------------------------------------------------

// Every star the same: two halves, one dim near the centre and one bright
// under the top bar, so that what each frame draws over them shows.
void StarsForTheAnnouncement() {
    TestPicturesOnGrey();
    for (int i = 1; i <= support::StarCount; ++i) {
        support::Star& star = support::Stars[i];
        star.Angle = 0;
        star.Speed = i <= 100 ? 1 : 15;
        star.Radius = i <= 100 ? 10 : 104;
    }
}

TEST(Announcement, DrawsStarsTextAndBarsAndClosesOnEnter) {
    ASSERT_EQ(screen_machine::Run([] { screens::ShowAnnouncement("TIE!"); }, {Key(0.05, Enter)}, 5,
                                  &StarsForTheAnnouncement, {0.005}),
              "activate returned");
    const platform::Surface& first = screen_machine::SnapshotPage(0);
    // Radius 10 + 1 straight up from (160, 120): the dot at (320, 218), speed 1's grey.
    for (const auto& [x, y] : {std::pair{320, 218}, {321, 218}, {320, 219}, {321, 219}})
        EXPECT_EQ(first.Pixel(x, y), 0x111111u) << x << "," << y;
    // Radius 104 + 2 puts the bright stars at y 14, under the top bar drawn after them.
    EXPECT_EQ(first.Pixel(320, 28), 0x101010u);
    EXPECT_EQ(first.Pixel(320, 40), 0x999999u);
    EXPECT_EQ(first.Pixel(320, 460), 0x101010u);
    EXPECT_EQ(FindColour(first, MarkerOf('T')), (Spot{280, 230}));
    EXPECT_EQ(first.Pixel(0, 100), 0u);  // the caller's picture is cleared away

    EXPECT_EQ(EventLog().Sounds(), std::vector<std::string>{SelectSound});
    EXPECT_EQ(screens::LastKeyCode, 0);
    EXPECT_TRUE(AllOneColour(platform::virt::LastPresented(), 0xFFFFFF));
}

struct AnnouncementCase {
    const char* Name;
    std::vector<InputEvent> Input;
    bool Closes;
    int32_t KeyLeft;  // LastKeyCode when the run ends
};

class AnnounceKeys : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(AnnounceKeys, EnterEscapeSpaceClose) {
    const std::string end =
        screen_machine::Run([] { screens::ShowAnnouncement("TURBO GAME UNLOCKED!"); }, GetParam().Input, 1.0,
                            &TestPicturesOnGrey);
    EXPECT_EQ(end, GetParam().Closes ? "activate returned" : "until");
    EXPECT_EQ(screens::LastKeyCode, GetParam().KeyLeft);
    EXPECT_EQ(EventLog().Sounds().size(), GetParam().Closes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AnnounceKeys,
    ::testing::Values(AnnouncementCase{"Enter", {Key(0.1, Enter)}, true, 0},
                      AnnouncementCase{"Escape", {Key(0.1, Escape)}, true, 0},
                      AnnouncementCase{"Space", {Key(0.1, Space)}, true, 0},
                      AnnouncementCase{"OthersAreIgnored",
                                       {Key(0.1, 'A'), Key(0.3, Up), Click(0.5, 2), Char(0.6, Space)},
                                       false,
                                       2},
                      AnnouncementCase{"EnterAfterOthers", {Key(0.1, 'A'), Key(0.3, Enter)}, true, 0}),
    [](const ::testing::TestParamInfo<AnnouncementCase>& info) { return info.param.Name; });

// An Enter left over from the fade before it ends the announcement after one frame.
TEST(Announcement, AnEnterWaitingFromBeforeClosesItAfterOneFrame) {
    ASSERT_EQ(screen_machine::Run(
                  [] {
                      screens::FadeFromWhite();
                      screens::ShowAnnouncement("VERSUS GAME UNLOCKED!");
                  },
                  {Key(0.3, Enter)}, 5, &TestPicturesOnGrey),
              "activate returned");
    EXPECT_EQ(platform::virt::PresentCount(), 16 + 1 + 1);  // the fade, one frame, the flash
    EXPECT_EQ(EventLog().Sounds(), std::vector<std::string>{SelectSound});
    EXPECT_TRUE(AllOneColour(platform::virt::LastPresented(), 0xFFFFFF));
}

// A star on the field's edge stays; one step further it starts again within
// 100 units of (160, 120).
TEST(Announcement, EdgeStarsStayAndThoseBeyondRestartNearCentre) {
    static support::Star afterOne[3], afterTwo[3];
    ASSERT_EQ(screen_machine::Run(
                  [] {
                      // Speed 1 moves one unit a frame: star 1 reaches x 320, star 2 y 240.
                      support::Stars[1] = {0, 0, 1, 90, 159};
                      support::Stars[2] = {0, 0, 1, 180, 119};
                      screens::LastKeyCode = Enter;  // one frame
                      screens::ShowAnnouncement("");
                      for (int i = 1; i <= 2; ++i) afterOne[i] = support::Stars[i];
                      screens::LastKeyCode = Enter;
                      screens::ShowAnnouncement("");
                      for (int i = 1; i <= 2; ++i) afterTwo[i] = support::Stars[i];
                  },
                  {}, 5, &TestPicturesOnGrey),
              "activate returned");
    EXPECT_EQ(afterOne[1].X, 320);
    EXPECT_EQ(afterOne[1].Y, 120);
    EXPECT_EQ(afterOne[1].Radius, 160);
    EXPECT_EQ(afterOne[2].X, 160);
    EXPECT_EQ(afterOne[2].Y, 240);
    EXPECT_EQ(afterOne[2].Radius, 120);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_GE(afterTwo[i].Radius, 1) << i;
        EXPECT_LE(afterTwo[i].Radius, 100) << i;
        EXPECT_GE(afterTwo[i].Speed, 1) << i;
        EXPECT_LE(afterTwo[i].Speed, 15) << i;
    }
}

}  // namespace
