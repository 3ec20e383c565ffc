// The versus game's screen drawn on its own, from a game state laid down by
// hand: the bottom line, the lives in the top margin, and each player's side
// margin with the speed-up gauge, the Speed Up icon and the running timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_records.h"
#include "play/versus_panels.h"
#include "support/display.h"
#include "tests/play/panel_page.h"

namespace {

using panel_page::AnyOtherThan;
using panel_page::At;
using panel_page::Margin;

class VersusPanels : public ::testing::Test {
protected:
    void SetUp() override {
        panel_page::Fresh();
        for (int16_t p = 1; p <= game::ShipCount; ++p) {
            game::Ships[p] = {};
            game::Ships[p].Lives = 5;
            game::Ships[p].Speed = 2;
            game::Ships[p].SpeedUpCountdown = 200;
            for (int16_t i = 1; i <= 20; ++i) game::Ships[p].Seg[i].Active = -1;
        }
        game::Food.Frame = 1;  // the icons' animation row 0
    }

    // The middle of the lit pixels of the rows Top to Top + 9 between Left and Right.
    static double LitMiddle(int32_t top, int32_t left, int32_t right) {
        int32_t first = -1, last = -1;
        for (int32_t x = left; x <= right; ++x)
            for (int32_t y = top; y < top + 10; ++y)
                if (At(x, y) != Margin) {
                    if (first < 0) first = x;
                    last = x;
                }
        return first < 0 ? -1 : (first + last) / 2.0;
    }
};

TEST_F(VersusPanels, TheBottomLineCentresEachColumnOnItsOwnX) {
    play::DrawVersusPanels();
    const struct {
        int32_t Top, Left, Right;
        double Centre;
    } columns[] = {
        {447, 0, 135, 75},  {462, 0, 135, 75},  {447, 136, 260, 195}, {462, 136, 260, 195},
        {447, 380, 508, 449}, {462, 380, 508, 449}, {447, 509, 639, 567}, {462, 509, 639, 567},
    };
    for (const auto& c : columns)
        EXPECT_NEAR(LitMiddle(c.Top, c.Left, c.Right), c.Centre, 1.0) << c.Top << " around " << c.Centre;
    EXPECT_NEAR(LitMiddle(456, 261, 379), 320, 1.0);  // the round's time
}

TEST_F(VersusPanels, LivesStandInTheTopMarginFromEachSide) {
    game::Ships[1].Lives = 5;
    game::Ships[2].Lives = 2;
    play::DrawVersusPanels();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(AnyOtherThan(16 + 24 * i, 16, 31 + 24 * i, 31, Margin)) << "player 1, life " << i;
        EXPECT_EQ(AnyOtherThan(608 - 24 * i, 16, 623 - 24 * i, 31, Margin), i <= 2) << "player 2, life " << i;
    }
    // Player 1's heads face right, player 2's left: the one picture mirrored.
    for (int32_t y = 16; y < 32; ++y)
        for (int32_t x = 0; x < 16; ++x) ASSERT_EQ(At(40 + x, y), At(584 + 15 - x, y)) << x << "," << y;
}

TEST_F(VersusPanels, EachPlayerHasAGaugeAndTimersInHisOwnMargin) {
    game::Ships[1].SpeedUpCountdown = 200;
    game::Ships[2].SpeedUpCountdown = 100;
    game::Ships[1].GhostTime = 7;  // alone: at the head of the list
    game::Ships[2].WeaponTime = 3;
    game::Ships[2].GhostTime = 9;  // second, 30 px lower
    play::DrawVersusPanels();
    // The gauges: full on the left up to y 140, half on the right from y 240.
    EXPECT_NE(At(15, 140), Margin);
    EXPECT_EQ(At(625, 239), Margin);
    EXPECT_NE(At(625, 240), Margin);
    EXPECT_EQ(At(619, 200), 0x888888u);  // the right gauge's outline
    // The Speed Up icons under them.
    EXPECT_TRUE(AnyOtherThan(7, 345, 22, 360, Margin));
    EXPECT_TRUE(AnyOtherThan(617, 345, 632, 360, Margin));
    // The timers: one entry on the left, two on the right.
    EXPECT_TRUE(AnyOtherThan(8, 370, 23, 385, Margin));
    EXPECT_FALSE(AnyOtherThan(8, 400, 23, 415, Margin));
    EXPECT_TRUE(AnyOtherThan(618, 370, 633, 385, Margin));
    EXPECT_TRUE(AnyOtherThan(618, 400, 633, 415, Margin));
    // Player 1's Ghost Drive stands where player 2's weapon does, in its own margin.
    game::Ships[2] = game::Ships[1];
    game::Ships[2].SpeedUpCountdown = 200;
    support::FillBox(support::GFXPage, 0, 0, 640, 480, 0);
    play::DrawVersusPanels();
    for (int32_t y = 139; y < 440; ++y)
        for (int32_t x = 0; x < 30; ++x) ASSERT_EQ(At(x, y), At(610 + x, y)) << x << "," << y;
}

}  // namespace
