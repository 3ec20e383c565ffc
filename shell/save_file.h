// The saved data: both players' control styles and key sets, the local
// scoreboard and the update-check switch, kept in "vqdat\sav\Save.dat".
#pragma once

#include <cstdint>
#include <string>

namespace shell {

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

struct HighScoreEntry {
    std::string Name;  // one byte per character
    double Score = 0;
};

inline constexpr int16_t PlayerCount = 2;
inline constexpr int16_t HighScoreCount = 10;

// Control styles.
inline constexpr int16_t Objective = 1;
inline constexpr int16_t Relative = 2;
inline constexpr int16_t Diagonal = 3;

// Arrays count from 1; entry 0 is never used.
struct SaveRecord {
    int16_t ControlStyle[PlayerCount + 1] = {};         // ControlStyle(1 to 2)
    KeySet PlayerKeys[PlayerCount + 1] = {};            // PlayerKeys(1 to 2)
    HighScoreEntry HighScores[HighScoreCount + 1] = {};  // HighScores(1 to 10), highest first
};

extern SaveRecord SaveData;
extern int16_t UpdateCheckOff;  // -1: the version check at start-up is skipped

inline constexpr const char* SaveFilePath = "vqdat\\sav\\Save.dat";
inline constexpr int16_t SaveFileVersion = 210;

// Fills SaveData and UpdateCheckOff from the save file, or with the defaults
// when the file is missing, empty or of another version (the file then stays
// as it is; a missing one is created empty).
void LoadSaveData();

// Writes SaveData and UpdateCheckOff to the save file. Bytes of the old file
// beyond the new content stay where they were.
void SaveSaveData();

}  // namespace shell
