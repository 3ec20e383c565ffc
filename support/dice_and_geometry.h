// Dice, a random pick from a list, points on a circle, limiting a value to a
// range and shading a colour.
#pragma once

#include <cstdint>
#include <string>

namespace support {

// Stands for a value left out: as a bound of Clamp it means no such bound, as
// the right edge of DrawFontTextCentered the page width.
inline constexpr int32_t NotGiven = -13;

// A point of the page, the result of PolarPoint.
struct IntPoint {
    int16_t X = 0;
    int16_t Y = 0;
};

// The sum of Count rolls of a die with Sides sides; a negative Count subtracts
// its rolls. A total outside 32 bits is an overflow (6).
int32_t Dice(int32_t Sides, int32_t Count);

// One item of a "|"-separated list; Odds 1 picks uniformly, any other Odds
// favours the first items.
std::string PickFromList(const std::string& List, int16_t Odds = 1);

// The point Radius pixels from (CX, CY) at Bearing degrees: 0 up, 90 right,
// clockwise on the page. A coordinate outside 16 bits is an overflow (6).
IntPoint PolarPoint(int16_t CX, int16_t CY, int16_t Radius, int16_t Bearing);

double Pi();

// Value limited to Min..Max; a bound equal to NotGiven is not applied.
double Clamp(double Value, double Min, double Max);

// The colour lightened towards white (Percent > 0) or darkened towards black
// (Percent < 0); Percent is limited to -100..100 and 0 returns Colour untouched.
int32_t ShadeColour(int32_t Colour, int16_t Percent);

}  // namespace support
