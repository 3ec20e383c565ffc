// The "Game Over" screen that opens the post-game score flow: the game's score
// counted up from 0, the difficulty and turbo bonuses added, and a fresh press
// of Enter to go on.
#pragma once

#include <cstdint>

namespace online {

// The turbo game's bonus, in percent.
inline constexpr int16_t TurboBonus = 35;

// The score with the arena's DifficultyBonus and, in a turbo game, the turbo
// bonus added, in 64-bit floating point, rounded to 32 bits with halves to
// even; a total past 32 bits stops at the largest 32-bit integer.
int32_t TalliedTotal(double Score);

// Counts Score up, shows the total and its pieces, and returns once Enter has
// been pressed afresh; Score then holds the total.
void ShowFinalScore(double& Score);

}  // namespace online
