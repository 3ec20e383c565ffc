// The texts of numbers, clock times and the program's version.
#pragma once

#include <cstdint>
#include <string>

namespace support {

// The program's version: major, minor and revision of this build.
inline constexpr int16_t VersionMajor = 2;
inline constexpr int16_t VersionMinor = 6;
inline constexpr int16_t VersionRevision = 2;

// Plain decimal text: no leading blank, "-" for negatives, no "0" before the
// point below 1 (".5"), at most 15 significant digits with trailing zeros
// dropped, exponent form ("1E+15", "1E-05") from 10^15 on and below 10^-4.
// ShowSign puts "+" before a positive value (and before 0 with SignOnZero);
// GroupThousands puts "," between the groups of three digits of the whole part.
std::string NumberText(double Value, int16_t ShowSign = 0, int16_t SignOnZero = 0, int16_t GroupThousands = 0);

// A number of seconds as "mm:ss", or "hh:mm:ss" from one hour on, every field
// two digits. ShortMinutes drops a leading zero of the minutes, ShortHours of
// the hours; AlwaysHours shows the hours below one hour too.
std::string ClockText(double Seconds, int16_t ShortMinutes = 0, int16_t ShortHours = 0, int16_t AlwaysHours = 0);

// "v" and the version ("v2.6"), with "." and the revision when it is 1 or more
// or ShowRevision is true, then " Alpha n" or " Beta n" for a pre-release.
std::string VersionText(int16_t Alpha = 0, int16_t Beta = 0, int16_t ShowRevision = 0);

}  // namespace support
