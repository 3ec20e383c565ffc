// The gauge of a ship's speed-up countdown in a side margin, and the animated
// power-up icons of the side panels.
#pragma once

#include <cstdint>

namespace play {

// The countdown Countdown (0 to 200 quarters) as a shaded grey bar growing up
// from y 340 and brightening as it fills, in an outline from (Offset + 9, 139)
// to (Offset + 21, 341) with cut corners; the outline blinks red every 0.1 s
// in the last 5 quarters before a speed-up.
void DrawSpeedUpGauge(int16_t Offset, int16_t Countdown);

// The Speed Up icon at (X, Y), in the food's animation row.
void DrawSpeedUpIcon(int16_t X, int16_t Y);

// The icon of PUpPics column Column at (X, Y), stepping through its four rows
// every 0.125 s by the clock: a running power-up's timer.
void DrawTimerIcon(int16_t Column, int16_t X, int16_t Y);

}  // namespace play
