// The one set of conversions to whole numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

#include "platform/program_error.h"
#include "support/rounding.h"

namespace {

using namespace support;

TEST(Rounding, HalvesToEvenFloorDownTruncateTowardZero) {
    const struct {
        double Value;
        int32_t Even, Down, Cut;
    } cases[] = {
        {2.5, 2, 2, 2}, {3.5, 4, 3, 3}, {-2.5, -2, -3, -2}, {-3.5, -4, -4, -3},
        {12.5, 12, 12, 12}, {0.49999, 0, 0, 0}, {-0.5, 0, -1, 0}, {270.5, 270, 270, 270},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.Value), c.Even) << c.Value;
        EXPECT_EQ(Floor(c.Value), c.Down) << c.Value;
        EXPECT_EQ(Truncate(c.Value), c.Cut) << c.Value;
    }
}

TEST(Rounding, AValueThatDoesNotFitItsTypeIsAnOverflow) {
    const double bad[] = {32767.5 + 1, -32769.0, NAN, INFINITY};
    for (double value : bad) {
        try {
            RoundHalfEven<int16_t>(value);
            ADD_FAILURE() << value << " fitted";
        } catch (const platform::ProgramError& error) {
            EXPECT_EQ(error.Number(), platform::err::Overflow);
        }
    }
    // 2^63 does not fit 64 bits, though the largest 64-bit value rounds up to it as a double.
    for (double value : {9223372036854775808.0, -9223372036854777856.0}) {
        try {
            RoundHalfEven<int64_t>(value);
            ADD_FAILURE() << value << " fitted";
        } catch (const platform::ProgramError& error) {
            EXPECT_EQ(error.Number(), platform::err::Overflow);
        }
    }
    EXPECT_EQ(RoundHalfEven<int64_t>(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(RoundHalfEven<int16_t>(32767.4), 32767);
    EXPECT_EQ(RoundHalfEven<int16_t>(-32768.5), -32768);  // half to even stays inside
}

TEST(Rounding, TryWholeTakesExactlyTheValuesItsTypeHolds) {
    const struct {
        double Value;
        bool FitsInt32, FitsInt64;
    } cases[] = {
        {0.0, true, true},
        {2147483647.0, true, true},
        {-2147483648.0, true, true},
        {2147483648.0, false, true},
        {-2147483649.0, false, true},
        {9223372036854775807.0, false, false},  // the double nearest 2^63 - 1 is 2^63
        {-9223372036854775808.0, false, true},
        {1e300, false, false},
        {-1e300, false, false},
        {NAN, false, false},
        {INFINITY, false, false},
        {-INFINITY, false, false},
    };
    for (const auto& c : cases) {
        int32_t narrow = 7;
        int64_t wide = 7;
        EXPECT_EQ(TryWhole(c.Value, narrow), c.FitsInt32) << c.Value;
        EXPECT_EQ(TryWhole(c.Value, wide), c.FitsInt64) << c.Value;
        EXPECT_EQ(narrow, c.FitsInt32 ? static_cast<int32_t>(c.Value) : 7) << c.Value;  // untouched when false
        EXPECT_EQ(wide, c.FitsInt64 ? static_cast<int64_t>(c.Value) : 7) << c.Value;
    }
}

// Scores and their bonuses, each from 0 to the largest 32-bit integer, add up
// to the nearest whole number (halves to even) and stop there: just under,
// at and just over the limit.
TEST(Rounding, PointsAddUpToTheLargestTotalAtMost) {
    constexpr double most = 2147483647.0, half = 1073741824.0;  // 2^31 - 1, 2^30
    const struct {
        double Points, More;
        int32_t Total;
    } cases[] = {
        {0, 0, 0},
        {1000, 550, 1550},
        {50, 2.5, 52},  // 52.5: halves to even, as below the limit
        {30, 1.5, 32},
        {most - 1, 0.5, 2147483646},  // 2147483646.5 rounds down to the even neighbour
        {most - 1, 0.4, 2147483646},
        {most - 1, 1, 2147483647},
        {half, half - 1, 2147483647},
        {most, 0, 2147483647},
        {most, 0.4, 2147483647},  // rounds to the limit itself
        {most - 1, 1.5, 2147483647},  // 2147483647.5 rounds up past it (to 2^31): stops
        {half, half, 2147483647},  // 2^31
        {most, 1, 2147483647},
        {most, most, 2147483647},
        {1e9, 1.35e9, 2147483647},  // a score with 135 % on top
    };
    for (const auto& c : cases) EXPECT_EQ(AddPoints(c.Points, c.More), c.Total) << c.Points << " + " << c.More;
}

// Anything else is no score: the sum overflows (6) where it does not fit, and
// is taken as it is where it does.
TEST(Rounding, PointsThatAreNoScoreStillOverflow) {
    for (const auto& [points, more] : std::initializer_list<std::pair<double, double>>{
             {1, 2147483648.0}, {2147483648.0, 0}, {0, -2147483650.0}, {NAN, 0}, {0, INFINITY}, {1e300, 1}}) {
        try {
            AddPoints(points, more);
            ADD_FAILURE() << points << " + " << more << " fitted";
        } catch (const platform::ProgramError& error) {
            EXPECT_EQ(error.Number(), platform::err::Overflow);
        }
    }
    EXPECT_EQ(AddPoints(30000, -20001.5), 9998);
    EXPECT_EQ(AddPoints(-5, 2.5), -2);
}

TEST(Rounding, SaturateHoldsAValueToTheTypesEnds) {
    const struct {
        int64_t Value;
        int32_t Int32;
        int16_t Int16;
    } cases[] = {
        {0, 0, 0},
        {-5, -5, -5},
        {40000, 40000, 32767},
        {-40000, -40000, -32768},
        {int64_t{1} << 40, 2147483647, 32767},
        {std::numeric_limits<int64_t>::min(), -2147483647 - 1, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Saturate<int32_t>(c.Value), c.Int32) << c.Value;
        EXPECT_EQ(Saturate<int16_t>(c.Value), c.Int16) << c.Value;
    }
}

}  // namespace
