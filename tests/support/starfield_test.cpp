// The starfield's motion rules and its drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "support/starfield.h"
#include "platform/clock.h"
#include "support/display.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace support;

class Starfield : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshMachine();
        platform::SeedRandom(7);
    }
};

TEST_F(Starfield, DriftingStarsMoveOneUpToSpeed7AndTwoAt15) {
    const struct {
        int16_t Speed;
        float Step;
    } cases[] = {{1, 1.0f}, {7, 1.0f}, {8, 8 / 7.5f}, {15, 2.0f}};
    for (const auto& c : cases) {
        for (int16_t direction = 1; direction <= 4; ++direction) {
            Star star{100, 100, c.Speed, 45, 77};
            MoveStarDrift(star, direction);
            const float dx = star.X - 100, dy = star.Y - 100;
            const float expected[5][2] = {{}, {0, -c.Step}, {0, c.Step}, {-c.Step, 0}, {c.Step, 0}};
            EXPECT_NEAR(dx, expected[direction][0], 1e-4) << c.Speed << " " << direction;
            EXPECT_NEAR(dy, expected[direction][1], 1e-4) << c.Speed << " " << direction;
            EXPECT_EQ(star.Angle, 45);  // drifting keeps the polar values
            EXPECT_EQ(star.Radius, 77);
        }
    }
}

TEST_F(Starfield, ADriftingStarReturnsAtTheFarEdgeWithANewSpeed) {
    Star star{10, 0.5f, 15, 0, 0};
    MoveStarDrift(star, 1);  // up past the top
    EXPECT_EQ(star.Y, 240);
    EXPECT_GE(star.X, 1);
    EXPECT_LE(star.X, 320);
    Star right{319.5f, 20, 15, 0, 0};
    MoveStarDrift(right, 4);
    EXPECT_EQ(right.X, 0);
    EXPECT_GE(right.Y, 1);
}

TEST_F(Starfield, TheGameFieldHoldsTheBottomEdgeButNotTheRightOne) {
    const struct {
        float X, Y;
        bool Game, Whole;
    } cases[] = {
        {160, 240, true, true}, {320, 120, false, true}, {0, 120, false, true},
        {160, 0, false, true},  {321, 10, false, false}, {10, 240.5f, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InsideGameField(c.X, c.Y), c.Game) << c.X << "," << c.Y;
        EXPECT_EQ(InsideWholeField(c.X, c.Y), c.Whole) << c.X << "," << c.Y;
    }
}

// The versus field is x 16 to 304 and y 0 to 190: a star on its top or bottom
// row is still inside, one at x 16 or 304 has left, and a star gone out at the
// left comes back at x 302, not 304.
TEST_F(Starfield, TheVersusFieldHasItsOwnEdgesAndPlacesOfReturn) {
    const struct {
        float X, Y;
        int16_t Direction;
        bool Leaves;
        float BackX, BackY;  // -1: a rolled value within the field
    } cases[] = {
        {100, 1, 1, false, 100, 0},       // up onto y 0: still inside
        {100, 0.5f, 1, true, -1, 190},    // up below 0
        {100, 189, 2, false, 100, 190},   // down onto y 190: still inside
        {100, 189.5f, 2, true, -1, 0},    // down above 190
        {17, 50, 3, true, 302, -1},       // left onto x 16
        {303, 50, 4, true, 16, -1},       // right onto x 304
        {18, 50, 3, false, 17, 50},
    };
    for (const auto& c : cases) {
        Star star{c.X, c.Y, 1, 0, 0};
        MoveStarDrift(star, c.Direction, VersusStarField);
        const std::string at = std::to_string(c.X) + "," + std::to_string(c.Y) + " dir " + std::to_string(c.Direction);
        if (!c.Leaves) {
            EXPECT_EQ(star.X, c.BackX) << at;
            EXPECT_EQ(star.Y, c.BackY) << at;
            EXPECT_EQ(star.Speed, 1) << at;
            continue;
        }
        if (c.BackX >= 0) EXPECT_EQ(star.X, c.BackX) << at;
        else EXPECT_TRUE(star.X >= 17 && star.X <= 303) << at << " x " << star.X;
        if (c.BackY >= 0) EXPECT_EQ(star.Y, c.BackY) << at;
        else EXPECT_TRUE(star.Y >= 1 && star.Y <= 190) << at << " y " << star.Y;
    }
    const struct {
        float X, Y;
        bool Inside;
    } field[] = {{160, 0, true}, {160, 190, true}, {16, 100, false}, {304, 100, false}, {17, 190.5f, false}};
    for (const auto& c : field) EXPECT_EQ(InsideVersusField(c.X, c.Y), c.Inside) << c.X << "," << c.Y;
}

// The polar rules of the versus game turn about (160, 100): straight down, a
// star at radius 90 stands on the field's bottom row, y 190, and one step
// further it has left and starts again near the centre.
TEST_F(Starfield, VersusStarsFlyFromThePageCentreWithinTheirField) {
    for (int i = 1; i <= StarCount; ++i) Stars[i] = {0, 0, 1, 180, 89};
    MoveStars(5, VersusStarField);
    EXPECT_EQ(Stars[1].Radius, 90);
    EXPECT_EQ(Stars[1].X, 160);
    EXPECT_EQ(Stars[1].Y, 190);
    MoveStars(5, VersusStarField);
    EXPECT_FALSE(Stars[1].Radius == 91 && Stars[1].Angle == 180);  // restarted, not at y 191
    Star inward{0, 0, 1, 90, 50};
    MoveStarInward(inward, VersusStarField.CentreX, VersusStarField.CentreY, 0);
    EXPECT_EQ(inward.X, 209);
    EXPECT_EQ(inward.Y, 100);
}

TEST_F(Starfield, OutwardStarsGrowTurnAndRestartNearTheCentre) {
    Star star{0, 0, 12, 359, 10};  // speed 12: step 1.6, radius and angle + 2
    MoveStarOutward(star, 160, 120, +1, &InsideGameField, 100);
    EXPECT_EQ(star.Radius, 12);
    EXPECT_EQ(star.Angle, 1);  // 361 loses 360
    EXPECT_EQ(star.X, 160 + std::round(std::sin((180 - 1) / 180.0 * M_PI) * 12));

    Star anti{0, 0, 1, 1, 10};
    MoveStarOutward(anti, 160, 120, -1, &InsideGameField, 100);
    EXPECT_EQ(anti.Angle, 360);  // 0 gains 360

    // Straight down from (160, 120): radius 120 is y 240, still inside; 121 is not.
    Star down{0, 0, 1, 180, 119};
    MoveStarOutward(down, 160, 120, 0, &InsideGameField, 100);
    EXPECT_EQ(down.Radius, 120);
    EXPECT_EQ(down.Y, 240);
    MoveStarOutward(down, 160, 120, 0, &InsideGameField, 100);
    EXPECT_GE(down.Radius, 1);
    EXPECT_LE(down.Radius, 100);
    EXPECT_TRUE(InsideGameField(down.X, down.Y) || down.Radius == 100);
}

TEST_F(Starfield, InwardStarsRestartAtTheRimWhenTheyReachTheCentre) {
    Star star{0, 0, 15, 90, 2};
    MoveStarInward(star, 160, 120, 0);  // 2 - 2 = 0: back at the rim
    EXPECT_EQ(star.Radius, 180);
    // Far from the centre a star only moves in.
    Star far{0, 0, 1, 90, 100};
    MoveStarInward(far, 160, 120, 0);
    EXPECT_EQ(far.Radius, 99);
    EXPECT_EQ(far.X, 259);
    EXPECT_EQ(far.Y, 120);
}

TEST_F(Starfield, InitStarsPlacesEachOnItsBearingAndDistance) {
    InitStars();
    for (int i = 1; i <= StarCount; ++i) {
        const Star& s = Stars[i];
        ASSERT_GE(s.Speed, 1);
        ASSERT_LE(s.Speed, 15);
        ASSERT_GE(s.Radius, 1);
        ASSERT_LE(s.Radius, 180);
        const double a = (180 - s.Angle) / 180.0 * M_PI;
        EXPECT_NEAR(s.X, 160 + std::sin(a) * s.Radius, 0.5001);
        EXPECT_NEAR(s.Y, 120 + std::cos(a) * s.Radius, 0.5001);
    }
}

TEST_F(Starfield, AStarIsATwoByTwoDotInTheGreyOfItsSpeed) {
    platform::CreateSurface(support::GFXPage, 640, 480, 0);
    DrawStar(Star{10, 20, 15, 0, 0}, 0);
    DrawStar(Star{100, 100, 1, 0, 0}, 7);
    EXPECT_EQ(support::GFXPage.Pixel(20, 40), 0xFFFFFFu);
    EXPECT_EQ(support::GFXPage.Pixel(21, 41), 0xFFFFFFu);
    EXPECT_EQ(support::GFXPage.Pixel(22, 40), 0u);
    EXPECT_EQ(support::GFXPage.Pixel(200, 207), 0x111111u);
    EXPECT_EQ(support::GFXPage.Pixel(201, 208), 0x111111u);
    // A star off the page draws nothing and does no harm.
    DrawStar(Star{-50, 1000, 3, 0, 0}, 0);
}

}  // namespace
