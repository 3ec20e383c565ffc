// Blinking texts and icons follow the time of day, whatever the frame rate.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "support/rounding.h"

namespace support {

// The time of day in steps of Step seconds, rounded to the nearest whole
// number (halves to even).
inline int64_t ClockSteps(double Step) { return RoundHalfEven<int64_t>(static_cast<double>(platform::TimeOfDay()) / Step); }

// A thing that blinks in steps of Step seconds shows while that number is even.
inline bool BlinkShows(double Step) { return ClockSteps(Step) % 2 == 0; }

// The animation row (0 to 3) of an icon that changes every Step seconds.
inline int32_t IconAnimationRow(double Step) { return static_cast<int32_t>(ClockSteps(Step) % 4); }

}  // namespace support
