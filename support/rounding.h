// Conversions to whole numbers: to nearest with halves to even, floor, and
// truncation toward zero. A value that does not fit its type raises overflow (6).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/program_error.h"

namespace support {

// The whole number `whole` as an Int without raising: false, with `result`
// left alone, when it is not a finite number within Int's range. The upper
// bound is the negated minimum, a power of two a double holds exactly, where
// the maximum itself may round up past the range (2^63 - 1 to 2^63).
template <typename Int>
bool TryWhole(double whole, Int& result) {
    static_assert(std::numeric_limits<Int>::is_signed);
    if (!(whole >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          whole < -static_cast<double>(std::numeric_limits<Int>::min())))
        return false;
    result = static_cast<Int>(whole);
    return true;
}

// The whole number `whole` as an Int; overflow (6) when it does not fit.
template <typename Int>
Int CheckedWhole(double whole) {
    Int result{};
    if (!TryWhole(whole, result)) platform::RaiseError(platform::err::Overflow);
    return result;
}

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
template <typename Int = int32_t>
Int RoundHalfEven(double value) {
    return CheckedWhole<Int>(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

// The whole part, rounded toward minus infinity.
template <typename Int = int32_t>
Int Floor(double value) {
    return CheckedWhole<Int>(std::floor(value));
}

// Cut toward zero.
template <typename Int = int32_t>
Int Truncate(double value) {
    return CheckedWhole<Int>(std::trunc(value));
}

// The largest score: a game's total, and so every local score, is a whole
// number from 0 to the largest 32-bit integer.
inline constexpr double MostPoints = 2147483647.0;

// Points added up and held in 32 bits, to the nearest whole number with
// halves to even. When both are from 0 to MostPoints (scores, a running total
// of scores, a score's bonus) the sum stops at MostPoints rather than
// overflowing: ten good scores, or a good score with its bonus, always give a
// total. Any other value is no score, and a sum that does not fit overflows
// (6) as RoundHalfEven's does.
inline int32_t AddPoints(double points, double more) {
    const bool scores = points >= 0 && points <= MostPoints && more >= 0 && more <= MostPoints;  // false for NaN
    if (scores && std::nearbyint(points + more) > MostPoints) return std::numeric_limits<int32_t>::max();
    return RoundHalfEven<int32_t>(points + more);
}

// A 64-bit value held to Int's range: beyond it, the nearest end.
template <typename Int>
Int Saturate(int64_t value) {
    static_assert(std::numeric_limits<Int>::is_signed && sizeof(Int) <= sizeof(int64_t));
    constexpr int64_t low = std::numeric_limits<Int>::min(), high = std::numeric_limits<Int>::max();
    return static_cast<Int>(value < low ? low : value > high ? high : value);
}

}  // namespace support
