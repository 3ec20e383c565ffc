// The local scoreboard in SaveData.HighScores: resetting, sorting and the
// unlock tests that open the versus and turbo games.
#pragma once

#include <cstdint>

namespace screens {

// Sets the ten entries to "NYRAX SOFTWARE" with 0 points, in memory only.
void ResetHighScores();

// Highest score first; equal scores keep their order.
void SortHighScores();

// -1 when the ten scores add up to 10,000 points or more, else 0.
int16_t IsVersusUnlocked();
// -1 when the ten scores add up to 20,000 points or more, else 0.
int16_t IsTurboUnlocked();

}  // namespace screens
