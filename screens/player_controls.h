// The players' controls: how many players there are, the control styles and a
// player's key set. The steering queues read them; the save file keeps them.
#pragma once

#include <cstdint>

namespace screens {

inline constexpr int16_t PlayerCount = 2;

// Control styles.
inline constexpr int16_t Objective = 1;
inline constexpr int16_t Relative = 2;
inline constexpr int16_t Diagonal = 3;

// One player's key bindings: 16-bit virtual-key codes (1 and 2 are the left and
// right mouse buttons). Up to Right steer OBJECTIVE, the diagonals DIAGONAL,
// the two turns RELATIVE.
struct KeySet {
    int16_t Up = 0;
    int16_t Down = 0;
    int16_t Left = 0;
    int16_t Right = 0;
    int16_t UpRight = 0;
    int16_t UpLeft = 0;
    int16_t DownRight = 0;
    int16_t DownLeft = 0;
    int16_t Clockwise = 0;
    int16_t Anticlockwise = 0;
};

}  // namespace screens
