#include "screens/scoreboard.h"

#include <utility>

#include "screens/saved_data.h"
#include "support/rounding.h"

namespace screens {

namespace {

// The ten scores added up, the running total rounded to a whole number after
// each addition and held in 32 bits. Scores that are each a game's total may
// add up past 32 bits: the total then stops at the largest 32-bit integer, so
// both games are open and every start reaches the menu. A score no game gives
// (the loader reads none) is still an overflow where the total does not fit.
int32_t ScoreboardTotal() {
    int32_t total = 0;
    for (int16_t entry = 1; entry <= HighScoreCount; ++entry)
        total = support::AddPoints(total, SaveData.HighScores[entry].Score);
    return total;
}

}  // namespace

void ResetHighScores() {
    for (int16_t entry = 1; entry <= HighScoreCount; ++entry) SaveData.HighScores[entry] = {"NYRAX SOFTWARE", 0};
}

void SortHighScores() {
    // Passes from the bottom up until one swaps nothing; only a strictly higher
    // score moves up, so an older entry stays above a newer one of equal score.
    bool swapped;
    do {
        swapped = false;
        for (int16_t entry = HighScoreCount; entry >= 2; --entry) {
            if (SaveData.HighScores[entry].Score > SaveData.HighScores[entry - 1].Score) {
                std::swap(SaveData.HighScores[entry], SaveData.HighScores[entry - 1]);
                swapped = true;
            }
        }
    } while (swapped);
}

int16_t IsVersusUnlocked() { return ScoreboardTotal() >= 10000 ? -1 : 0; }

int16_t IsTurboUnlocked() { return ScoreboardTotal() >= 20000 ? -1 : 0; }

}  // namespace screens
