/*
 * Numeric helpers: dice built on platform::Rnd, a list pick that rolls them, a polar point on the
 * page, pi, a clamp whose bounds may be left out, and colour shading per 8-bit channel. Rounding
 * and overflow checks go through the rounding helpers, so results out of range raise an error
 * instead of wrapping.
 */
#include "support/dice_and_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "support/rounding.h"
#include "support/text_routines.h"

namespace support {

int32_t Dice(int32_t Sides, int32_t Count) {
    if (Sides == 0 || Count == 0) return 0;
    // The count is widened to 64 bits so that negating the lowest 32-bit value cannot overflow.
    const int64_t rolls = Count < 0 ? -int64_t{Count} : int64_t{Count};
    int32_t total = 0;
    for (int64_t i = 0; i < rolls; ++i) {
        // The product of a single-precision fraction and the side count is
        // taken in double, as is its whole part.
        const int64_t roll = Floor<int64_t>(static_cast<double>(platform::Rnd()) * Sides) + 1;
        // The sum is kept in 64 bits and then checked into 32, so an overflowing total raises
        // instead of wrapping.
        const int64_t next = Count < 0 ? int64_t{total} - roll : int64_t{total} + roll;
        total = CheckedWhole<int32_t>(static_cast<double>(next));
    }
    return total;
}

std::string PickFromList(const std::string& List, int16_t Odds) {
    if (List.empty()) return "";
    std::string list = List;
    // Wrapping the list in bars puts every item between two of them: "a|b" becomes "|a|b|", with 3
    // bars and 2 items.
    if (list.front() != '|') list.insert(list.begin(), '|');
    if (list.back() != '|') list.push_back('|');
    const int32_t items = CountOccurrences(list, "|", -1) - 1;

    int32_t pick = 1;
    // Otherwise each later item is reached only while a die with Odds sides shows Odds. With Odds
    // 2 and 3 items, the chances are 1/2, 1/4 and 1/4.
    if (Odds == 1 || items == 1) {
        pick = Dice(items, 1);
    } else {
        for (int32_t item = 2; item <= items; ++item) {
            if (Dice(Odds, 1) != Odds) break;
            pick = item;
        }
    }
    // The text between the pick-th "|" and the next one (or the end).
    const int32_t from = FindNth(list, "|", pick);
    if (pick < 1 || from > static_cast<int32_t>(list.size())) return "";
    const size_t start = static_cast<size_t>(from);  // just after the "|" at 1-based position from
    const size_t end = list.find('|', start);
    return list.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

IntPoint PolarPoint(int16_t CX, int16_t CY, int16_t Radius, int16_t Bearing) {
    // Bearing 0 gives an angle of pi: sin 0 and cos -1, so Y = CY - Radius, straight up. Bearing
    // 90 gives X = CX + Radius.
    const double angle = (180.0 - Bearing) / 180.0 * Pi();
    IntPoint point;
    point.X = RoundHalfEven<int16_t>(CX + std::sin(angle) * Radius);
    point.Y = RoundHalfEven<int16_t>(CY + std::cos(angle) * Radius);
    return point;
}

double Pi() { return 4.0 * std::atan(1.0); }

double Clamp(double Value, double Min, double Max) {
    // Because -13 means "no bound", it cannot serve as a real bound.
    if (Min != NotGiven && Value < Min) Value = Min;
    if (Max != NotGiven && Value > Max) Value = Max;
    return Value;
}

int32_t ShadeColour(int32_t Colour, int16_t Percent) {
    const int16_t percent = std::clamp<int16_t>(Percent, -100, 100);
    if (percent == 0) return Colour;
    const float p = static_cast<float>(percent / 100.0);
    int32_t result = 0;
    // Only the channels at shifts 0, 8 and 16 are kept. Example: channel 128 at +50 gives 0.5 *
    // 0.502 + 0.5 = 0.751, and 255 * 0.751 floors to 191.
    for (int shift = 0; shift <= 16; shift += 8) {
        float f = static_cast<float>(((Colour >> shift) & 0xFF) / 255.0);
        if (p > 0)
            f = static_cast<float>((1.0 - p) * f + p);
        else
            f = static_cast<float>((1.0 + p) * f);
        result |= Floor<int32_t>(255.0 * f) << shift;
    }
    return result;
}

}  // namespace support
