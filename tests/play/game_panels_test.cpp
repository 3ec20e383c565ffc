// The solo game's screen drawn on its own, from a game state laid down by
// hand: the score, the timers' column, the speed-up gauge, the frame, the
// centre text and the message display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_records.h"
#include "game/message_queue.h"
#include "platform/virtual/virtual_platform.h"
#include "play/centre_text.h"
#include "play/game_clock.h"
#include "play/game_panels.h"
#include "play/message_display.h"
#include "support/blink.h"
#include "support/display.h"
#include "support/font_text.h"
#include "tests/play/panel_page.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using panel_page::AnyOtherThan;
using panel_page::At;
using panel_page::IconAt;
using panel_page::Margin;

class GamePanels : public ::testing::Test {
protected:
    void SetUp() override { Fresh(43200); }

    // A fresh machine at TimeOfDay, the pictures loaded, a black page and a
    // still solo ship with nothing running.
    static void Fresh(double timeOfDay) {
        panel_page::Fresh(timeOfDay);
        game::Ships[1] = {};
        game::Ships[1].Seg[1].Active = -1;
        game::Ships[1].Speed = 2;
        game::Ships[1].SpeedUpCountdown = 200;
    }
};

TEST_F(GamePanels, AFiveDigitScoreRunsFromX530To630) {
    game::Ships[1].Score = 88888;
    play::DrawSoloPanels();
    // The digits' ink lies within their 20-pixel cells from x 530 to 629.
    int32_t left = 640, right = -1;
    for (int32_t x = 400; x < 640; ++x)
        if (AnyOtherThan(x, 5, x, 34, Margin)) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_GE(left, 530);
    EXPECT_LT(left, 534);
    EXPECT_GT(right, 625);
    EXPECT_LE(right, 629);
    EXPECT_FALSE(AnyOtherThan(630, 0, 639, 39, Margin));
    EXPECT_TRUE(AnyOtherThan(10, 5, 30, 34, Margin));  // "SCORE:"
}

// The timers of the running power-ups: Multiplier, Weapon and Ghost Drive, in
// that order, in a column centred on y 240.
struct Timers {
    int16_t Multiplier, Weapon, Ghost;
    std::vector<std::pair<int16_t, int32_t>> Icons;  // column and y, top to bottom
};

class TimerColumn : public GamePanels, public ::testing::WithParamInterface<Timers> {};

TEST_P(TimerColumn, StandsCentredOnY240) {
    const Timers& timers = GetParam();
    game::Ships[1].MultiplierTime = timers.Multiplier;
    game::Ships[1].WeaponTime = timers.Weapon;
    game::Ships[1].GhostTime = timers.Ghost;
    play::DrawSoloPanels();
    int32_t y = 41;
    for (const auto& [column, top] : timers.Icons) {
        EXPECT_TRUE(IconAt(column, 616, top)) << "column " << column << " at y " << top;
        EXPECT_FALSE(AnyOtherThan(609, y, 639, top - 1, Margin)) << "above y " << top;
        EXPECT_TRUE(AnyOtherThan(616, top + 16, 631, top + 25, Margin)) << "no value under the icon at y " << top;
        y = top + 26;
    }
    EXPECT_FALSE(AnyOtherThan(609, y, 639, 439, Margin));
}

INSTANTIATE_TEST_SUITE_P(Running, TimerColumn,
                         ::testing::Values(Timers{20, 5, 15, {{6, 195}, {2, 225}, {3, 255}}},
                                           Timers{0, 3, 0, {{2, 225}}},
                                           Timers{7, 0, 12, {{6, 210}, {3, 240}}},
                                           Timers{0, 0, 0, {}}));

// The gauge: a full countdown fills it to y 140, inside its outline; the
// outline blinks red in the last 5 quarters; its corners are cut.
struct Gauge {
    double TimeOfDay;
    int16_t Countdown;
    int32_t Top;       // the bar's top row (an empty gauge keeps a dark row at y 340)
    uint32_t Outline;
};

class SpeedUpGauge : public GamePanels, public ::testing::WithParamInterface<Gauge> {};

TEST_P(SpeedUpGauge, FillsFromTheBottomInItsOutline) {
    const Gauge& gauge = GetParam();
    Fresh(gauge.TimeOfDay);
    game::Ships[1].SpeedUpCountdown = gauge.Countdown;
    play::DrawSoloPanels();
    EXPECT_EQ(At(9, 200), gauge.Outline);
    EXPECT_EQ(At(21, 200), gauge.Outline);
    EXPECT_EQ(At(15, 139), gauge.Outline);
    EXPECT_EQ(At(9, 139), Margin);
    EXPECT_EQ(At(21, 341), Margin);
    EXPECT_EQ(At(10, 140), gauge.Outline);
    EXPECT_EQ(At(20, 340), gauge.Outline);
    EXPECT_NE(At(15, gauge.Top), Margin);
    if (gauge.Top > 140) {
        EXPECT_EQ(At(15, gauge.Top - 1), Margin);
    }
}

INSTANTIATE_TEST_SUITE_P(Countdowns, SpeedUpGauge,
                         ::testing::Values(Gauge{43200.1, 200, 140, 0x888888},  // full, not blinking
                                           Gauge{43200.1, 80, 260, 0x888888},
                                           Gauge{43200.1, 6, 334, 0x888888},  // 6 quarters: still grey
                                           Gauge{43200.1, 5, 335, 255},      // red in the odd tenth
                                           Gauge{43200.2, 5, 335, 0x888888}, // grey in the even one
                                           Gauge{43200.1, 0, 340, 255}));

// The frame and the margins cover what the play field drew outside the arena.
TEST_F(GamePanels, FrameAndMarginsCoverDrawingOutsideTheArena) {
    support::FillBox(support::GFXPage, 0, 0, 640, 480, 0xFFFFFF);
    play::DrawSoloPanels();
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{32, 40}, {320, 40}, {608, 440}, {32, 300}, {608, 100}})
        EXPECT_EQ(At(x, y), 0xDDDDDDu) << x << "," << y;
    EXPECT_FALSE(AnyOtherThan(0, 41, 8, 439, Margin));
    EXPECT_FALSE(AnyOtherThan(609, 41, 639, 180, Margin));
    EXPECT_FALSE(AnyOtherThan(160, 0, 500, 39, Margin));
    EXPECT_FALSE(AnyOtherThan(33, 41, 607, 200, 0xFFFFFF));  // the arena is left alone
}

// The countdown digit shrinks toward its centre at y 240.
struct Digit {
    int16_t Zoom;
    int32_t Top, Bottom;
};

class CountdownDigit : public GamePanels, public ::testing::WithParamInterface<Digit> {};

TEST_P(CountdownDigit, ShrinksTowardY240) {
    play::GameSeconds = 1;
    play::CountZoom = GetParam().Zoom;
    play::DrawCentreText();
    EXPECT_TRUE(AnyOtherThan(33, GetParam().Top, 607, GetParam().Bottom, 0));
    EXPECT_FALSE(AnyOtherThan(33, 41, 607, GetParam().Top - 1, 0));
    EXPECT_FALSE(AnyOtherThan(33, GetParam().Bottom + 1, 607, 439, 0));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CountdownDigit,
                         ::testing::Values(Digit{48, 216, 263}, Digit{20, 230, 249}, Digit{6, 237, 242}));

TEST_F(GamePanels, NoDigitOnceTheZoomHasRunOut) {
    play::GameSeconds = 2;
    play::CountZoom = 0;
    play::DrawCentreText();
    EXPECT_FALSE(AnyOtherThan(0, 0, 639, 479, 0));
}

// Two messages queued in a row (one of them during "Go!"): the first is taken
// in the first frame of the fourth second, shown for 128 frames, and the next
// is taken in the frame after.
TEST_F(GamePanels, QueuedMessagesShow128FramesEachInTurn) {
    game::MessageQueue = "Weapon!|";
    play::GameSeconds = 3;
    play::DrawCentreText();
    EXPECT_EQ(play::CurrentMessage, "");
    game::MessageQueue += "Ghost Drive!|";
    play::GameSeconds = 4;
    std::vector<std::string> shown;
    for (int frame = 0; frame < 260; ++frame) {
        play::DrawCentreText();
        shown.push_back(play::CurrentMessage);
    }
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Weapon!"), 128);
    EXPECT_EQ(shown[0], "Weapon!");
    EXPECT_EQ(shown[128], "");
    EXPECT_EQ(shown[129], "Ghost Drive!");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Ghost Drive!"), 128);
    EXPECT_EQ(shown[257], "");
    EXPECT_EQ(game::MessageQueue, "");
}

TEST_F(GamePanels, AMessageIsDrawnOnlyInTheFramesAfterItWasTaken) {
    game::MessageQueue = "Refill!|";
    play::DrawCentreText();  // taken: nothing drawn yet
    EXPECT_FALSE(AnyOtherThan(33, 225, 607, 254, 0));
    play::DrawCentreText();
    EXPECT_EQ(AnyOtherThan(33, 225, 607, 254, 0), support::BlinkShows(0.25));
}

}  // namespace
