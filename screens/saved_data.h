// The saved data as the program holds it: both players' control styles and key
// sets, the local scoreboard and the update-check switch. save_file reads and
// writes it; the scoreboard and the menus work on it.
#pragma once

#include <cstdint>
#include <string>

#include "screens/player_controls.h"

namespace screens {

struct HighScoreEntry {
    std::string Name;  // one byte per character
    double Score = 0;
};

inline constexpr int16_t HighScoreCount = 10;

// Arrays count from 1; entry 0 is never used.
struct SaveRecord {
    int16_t ControlStyle[PlayerCount + 1] = {};         // ControlStyle(1 to 2)
    KeySet PlayerKeys[PlayerCount + 1] = {};            // PlayerKeys(1 to 2)
    HighScoreEntry HighScores[HighScoreCount + 1] = {};  // HighScores(1 to 10), highest first
};

extern SaveRecord SaveData;
extern int16_t UpdateCheckOff;  // -1: the version check at start-up is skipped

}  // namespace screens
