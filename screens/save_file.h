// Reading and writing the saved data (saved_data.h) in "vqdat\sav\Save.dat".
#pragma once

#include <cstdint>

#include "screens/saved_data.h"

namespace screens {

inline constexpr const char* SaveFilePath = "vqdat\\sav\\Save.dat";
inline constexpr int16_t SaveFileVersion = 210;

// Fills SaveData and UpdateCheckOff from the save file, or with the defaults
// when the file is missing, empty or of another version (the file then stays
// as it is; a missing one is created empty).
void LoadSaveData();

// Writes SaveData and UpdateCheckOff to the save file. Bytes of the old file
// beyond the new content stay where they were.
void SaveSaveData();

}  // namespace screens
