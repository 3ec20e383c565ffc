// Number, clock and version texts, dice, list picks, points on a circle,
// clamping and colour shading.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>

#include "platform/clock.h"
#include "support/dice_and_geometry.h"
#include "support/number_text.h"
#include "tests/support/error_expect.h"

using namespace support;

namespace {

// Each case checks one plain decimal form. No zero is written before the point, negative zero
// prints as "0", and values are rounded to 15 significant digits. The E form, with a signed
// exponent of at least two digits, takes over once the rounded value reaches 1E+15 or drops below
// 1E-4. For example, 999999999999999.9 rounds to 1E+15 and so takes the exponent form.
TEST(NumberText, DecimalForms) {
    struct Case {
        double Value;
        const char* Text;
    };
    const Case cases[] = {
        {98760, "98760"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {0.5, ".5"},
        {-0.5, "-.5"},
        {12.5, "12.5"},
        {static_cast<double>(45296.52f), "45296.51953125"},  // a single-precision time widened
        {0.1 + 0.2, ".3"},                                   // 15 significant digits hide the binary tail
        {1.0 / 3, ".333333333333333"},
        {2.0 / 3, ".666666666666667"},
        {123456789.123456789, "123456789.123457"},
        {100, "100"},
        {1e14, "100000000000000"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // rounding to 15 digits carries into the exponent
        {1234567890123456, "1.23456789012346E+15"},
        {-2.5e20, "-2.5E+20"},
        {1e100, "1E+100"},
        {0.0001, ".0001"},
        {0.00012345, ".00012345"},
        {0.00001, "1E-05"},
        {-0.00001, "-1E-05"},
        {1.5e-7, "1.5E-07"},
        {std::nextafter(1e-4, 0.0), ".0001"},  // rounds up to 1E-4: the form is chosen after rounding
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.Value), c.Text) << c.Value;
}

// A second argument of -1 puts a plus sign on positives but leaves zero as "0" unless the third is
// also -1. A fourth argument of -1 groups the whole part in threes with commas, and keeps the
// minus sign in front of the groups.
TEST(NumberText, OptionsWhenAskedFor) {
    EXPECT_EQ(NumberText(5, -1), "+5");
    EXPECT_EQ(NumberText(0, -1), "0");
    EXPECT_EQ(NumberText(0, -1, -1), "+0");
    EXPECT_EQ(NumberText(-5, -1), "-5");
    EXPECT_EQ(NumberText(1234567.25, 0, 0, -1), "1,234,567.25");
    EXPECT_EQ(NumberText(123, 0, 0, -1), "123");
    EXPECT_EQ(NumberText(-1000, 0, 0, -1), "-1,000");
}

// The seconds are rounded half to even before they are split into fields. So 58.5 stays at 58,
// while 59.5 becomes 60 and carries into the minutes as "01:00".
TEST(ClockText, Fields) {
    struct Case {
        double Seconds;
        const char* Text;
    };
    const Case cases[] = {
        {0, "00:00"},
        {5, "00:05"},
        {58.5, "00:58"},  // halves go to the even second
        {59.5, "01:00"},
        {75, "01:15"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {3725, "01:02:05"},
        {36000 + 59 * 60 + 59, "10:59:59"},
        {360000, "00:00:00"},  // each field keeps its last two digits
    };
    // The hours field appears only from 3600 on. Each field keeps two digits, so 360000 seconds,
    // which is 100 hours, reads "00:00:00".
    for (const Case& c : cases) EXPECT_EQ(ClockText(c.Seconds), c.Text) << c.Seconds;
    // With the second argument -1 the leading minutes lose their padding. A fourth argument of -1
    // shows the hours field below an hour: padded to "00" when the third is 0, and as a single "0"
    // when the third is -1.
    EXPECT_EQ(ClockText(65, -1), "1:05");
    EXPECT_EQ(ClockText(65, 0, -1, -1), "0:01:05");
    EXPECT_EQ(ClockText(65, 0, 0, -1), "00:01:05");
    // A span of 1e12 seconds cannot be held while forming the fields and raises the Overflow
    // run-time error.
    ExpectRunTimeError(platform::err::Overflow, [] { ClockText(1e12); });
}

// When an alpha and a beta number are both given, only the alpha is shown: (2, 3, 0) gives "Alpha
// 2".
TEST(VersionText, ThisBuild) {
    EXPECT_EQ(VersionText(), "v2.6.2");
    EXPECT_EQ(VersionText(1, 0, 0), "v2.6.2 Alpha 1");
    EXPECT_EQ(VersionText(0, 3, 0), "v2.6.2 Beta 3");
    EXPECT_EQ(VersionText(2, 3, 0), "v2.6.2 Alpha 2");
}

// The first argument is the number of sides and the second is how many dice are rolled. With zero
// dice or zero sides the total is 0, and a negative count negates the total.
TEST(Dice, FixedResults) {
    platform::SeedRandom(7);
    EXPECT_EQ(Dice(6, 0), 0);
    EXPECT_EQ(Dice(0, 3), 0);
    EXPECT_EQ(Dice(1, 5), 5);
    EXPECT_EQ(Dice(1, -5), -5);
}

// Over 6000 rolls of one six-sided die, every face 1 to 6 must appear, each within 150 of the
// expected 1000.
TEST(Dice, RangesAndUniformity) {
    platform::SeedRandom(11);
    std::map<int32_t, int> seen;
    for (int i = 0; i < 6000; ++i) ++seen[Dice(6, 1)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    for (const auto& [face, count] : seen) EXPECT_NEAR(count, 1000, 150) << face;

    // Two dice with a negated total, so both -12 and -2 must be reached within 2000 rolls.
    int low = INT_MAX, high = INT_MIN;
    for (int i = 0; i < 2000; ++i) {
        const int32_t total = Dice(6, -2);
        low = std::min(low, total);
        high = std::max(high, total);
    }
    EXPECT_EQ(low, -12);
    EXPECT_EQ(high, -2);
}

// One hundred dice of INT32_MAX sides can total far more than 32 bits hold, which must raise
// Overflow instead of wrapping.
TEST(Dice, TotalOutside32BitsIsAnOverflow) {
    platform::SeedRandom(3);
    ExpectRunTimeError(platform::err::Overflow, [] { Dice(INT32_MAX, 100); });
}

// Items are split on "|" and each of the seven is expected about 1000 times in 7000 picks.
TEST(PickFromList, Items) {
    platform::SeedRandom(5);
    std::map<std::string, int> seen;
    for (int i = 0; i < 7000; ++i) ++seen[PickFromList("1|2|3|4|5|7|8", 1)];
    ASSERT_EQ(seen.size(), 7u);
    for (const char* item : {"1", "2", "3", "4", "5", "7", "8"}) EXPECT_NEAR(seen[item], 1000, 150) << item;

    // A list with a single item always yields it, even with bars on either side. An empty list, or
    // a lone bar, yields an empty string.
    EXPECT_EQ(PickFromList("alone", 1), "alone");
    EXPECT_EQ(PickFromList("|alone|", 1), "alone");
    EXPECT_EQ(PickFromList("", 1), "");
    EXPECT_EQ(PickFromList("|", 1), "");

    seen.clear();
    // Two bars in a row make an empty item that can be picked like any other.
    for (int i = 0; i < 300; ++i) ++seen[PickFromList("a||b", 1)];
    EXPECT_EQ(seen.size(), 3u);  // "a", the empty item and "b"
    EXPECT_GT(seen[""], 0);
}

TEST(PickFromList, OddsFavourTheFirstItems) {
    platform::SeedRandom(9);
    std::map<std::string, int> seen;
    for (int i = 0; i < 8000; ++i) ++seen[PickFromList("a|b|c", 2)];
    // Each further item is reached on a roll of 2 out of 2: a 1/2, b 1/4, c 1/4.
    EXPECT_NEAR(seen["a"], 4000, 250);
    EXPECT_NEAR(seen["b"], 2000, 250);
    EXPECT_NEAR(seen["c"], 2000, 250);
}

// The point is computed from the centre, the radius and a bearing in degrees. The results are
// rounded to the nearest pixel: at 45 degrees, x is 160 + 70.71, which gives 231, and y is 120 -
// 70.71, which gives 49. Negative bearings wrap, so -90 lands where 270 does.
TEST(PolarPoint, BearingsRunClockwiseFromUp) {
    struct Case {
        int16_t Bearing;
        int16_t X, Y;
    };
    const Case cases[] = {
        {0, 160, 20}, {90, 260, 120}, {180, 160, 220}, {270, 60, 120}, {360, 160, 20},
        {45, 231, 49},  // 70.71 to the right and up
        {-90, 60, 120},
    };
    for (const Case& c : cases) {
        const IntPoint p = PolarPoint(160, 120, 100, c.Bearing);
        EXPECT_EQ(p.X, c.X) << c.Bearing;
        EXPECT_EQ(p.Y, c.Y) << c.Bearing;
    }
    // An x of 32767 plus 10 does not fit in 16 bits and raises Overflow.
    ExpectRunTimeError(platform::err::Overflow, [] { PolarPoint(32767, 0, 10, 90); });
}

// NotGiven leaves that side unbounded. When the lower bound exceeds the upper, the upper wins: 5
// with bounds 10 and 3 gives 3.
TEST(Clamp, BoundsAndNotGiven) {
    struct Case {
        double Value, Min, Max, Result;
    };
    const Case cases[] = {
        {5, 1, 3, 3},          {0, 1, 3, 1},     {2, 1, 3, 2},          {-20, NotGiven, 3, -20},
        {20, NotGiven, 3, 3},  {20, 1, NotGiven, 20}, {-20, 1, NotGiven, 1}, {5, 10, 3, 3},
        {-13, NotGiven, NotGiven, -13},
    };
    for (const Case& c : cases) EXPECT_EQ(Clamp(c.Value, c.Min, c.Max), c.Result) << c.Value << " " << c.Min << " " << c.Max;
}

// Red goes in the low byte, green in bits 8 to 15 and blue in bits 16 to 23.
int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// A positive percent moves each channel toward 255 by that share of the gap, truncated. For
// example, 0 + 255 × 10% = 25.5 gives 25, and 128 + 127 × 10% = 140.7 gives 140. A negative
// percent scales each channel toward 0: 255 × 50% = 127.5 gives 127. The percent is limited to
// ±100, and only a percent of 0 returns the colour with its high byte intact.
TEST(ShadeColour, LightenAndDarken) {
    struct Case {
        int32_t Colour;
        int16_t Percent;
        int32_t Result;
    };
    const Case cases[] = {
        {Rgb(255, 0, 0), 10, Rgb(255, 25, 25)},
        {Rgb(255, 0, 0), 5, Rgb(255, 12, 12)},
        {Rgb(255, 0, 0), -50, Rgb(127, 0, 0)},
        {Rgb(128, 128, 128), 10, Rgb(140, 140, 140)},
        {Rgb(12, 34, 56), 100, Rgb(255, 255, 255)},
        {Rgb(12, 34, 56), 250, Rgb(255, 255, 255)},  // limited to 100
        {Rgb(12, 34, 56), -100, 0},
        {Rgb(12, 34, 56), -300, 0},
        {Rgb(12, 34, 56) | 0x7F000000, 0, Rgb(12, 34, 56) | 0x7F000000},  // untouched, high bits included
        {Rgb(12, 34, 56) | 0x7F000000, -100, 0},                          // high bits dropped otherwise
    };
    for (const Case& c : cases) EXPECT_EQ(ShadeColour(c.Colour, c.Percent), c.Result) << c.Colour << " by " << c.Percent;
}

// The value must equal pi to double precision.
TEST(Pi, IsPi) { EXPECT_DOUBLE_EQ(Pi(), 3.14159265358979323846); }

}  // namespace
