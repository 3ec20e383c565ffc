#include "screens/save_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/program_error.h"
#include "screens/scoreboard.h"

namespace screens {

namespace {

constexpr KeySet DefaultKeys[PlayerCount + 1] = {
    {},
    {38, 40, 37, 39, 105, 103, 99, 97, 102, 100},  // the arrows and the numeric pad
    {87, 83, 65, 68, 79, 85, 190, 77, 76, 74},     // W S A D, O U . M, L J
};

// The key set's fields in the file's order.
constexpr int16_t KeySet::*KeyOrder[] = {&KeySet::Up,        &KeySet::Down,     &KeySet::Left,     &KeySet::Right,
                                         &KeySet::UpRight,   &KeySet::UpLeft,   &KeySet::DownRight, &KeySet::DownLeft,
                                         &KeySet::Clockwise, &KeySet::Anticlockwise};

void SetDefaults() {
    for (int16_t player = 1; player <= PlayerCount; ++player) {
        SaveData.ControlStyle[player] = Objective;
        SaveData.PlayerKeys[player] = DefaultKeys[player];
    }
    ResetHighScores();
    UpdateCheckOff = 0;
}

// Where the loader stands in the save file. Fields are read one by one from
// the front; bytes past the end of the file read as 0, so a field that lies
// wholly past the end reads as 0 and one cut short keeps the bytes that are
// there with zeros for the rest.
struct SaveFileCursor {
    int32_t File;
    int64_t Length;
    int64_t At = 0;
};

int16_t ReadWord(SaveFileCursor& cursor) {
    uint8_t b[2];
    platform::ReadBinaryFile(cursor.File, cursor.At, b, sizeof b);
    cursor.At += 2;
    return static_cast<int16_t>(b[0] | (b[1] << 8));
}

// A score: a game's total is a whole number from 0 to the largest 32-bit
// integer. Only a damaged file holds one that no game can produce (not a
// number, infinite, below 0 or above that), and it reads as 0, as a field past
// the end does: the unlock tests' total would otherwise overflow on every
// start, before the menu that could erase the file.
double ReadScore(SaveFileCursor& cursor) {
    uint8_t b[8];
    platform::ReadBinaryFile(cursor.File, cursor.At, b, sizeof b);
    cursor.At += 8;
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | b[i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    const bool possible = value >= 0 && value <= static_cast<double>(INT32_MAX);  // false for NaN too
    return possible ? value : 0;
}

// A name: its 16-bit length L, then L bytes. Only a damaged file has a length
// below 0 or one that runs past the end: a length below 0 reads as an empty
// name and the score follows the length at once; a name that runs past the end
// reads as the bytes that are there, and every field after it lies past the
// end. So a name never takes more memory than the file's size.
std::string ReadName(SaveFileCursor& cursor) {
    const int16_t length = ReadWord(cursor);
    if (length <= 0) return {};
    const int64_t there = std::clamp<int64_t>(cursor.Length - cursor.At, 0, length);
    std::string name(static_cast<size_t>(there), '\0');
    platform::ReadBinaryFile(cursor.File, cursor.At, name.data(), name.size());
    cursor.At += length;
    return name;
}

// Closes the file however the reading ends.
struct OpenSaveFile {
    int32_t Handle;
    ~OpenSaveFile() { platform::CloseBinaryFile(Handle); }
};

void PutWord(std::vector<uint8_t>& out, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    out.push_back(static_cast<uint8_t>(bits & 0xFF));
    out.push_back(static_cast<uint8_t>(bits >> 8));
}

void PutScore(std::vector<uint8_t>& out, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// The file's content: version, styles, key sets, scores, the update-check switch.
std::vector<uint8_t> SaveFileBytes() {
    std::vector<uint8_t> out;
    PutWord(out, SaveFileVersion);
    for (int16_t player = 1; player <= PlayerCount; ++player) PutWord(out, SaveData.ControlStyle[player]);
    for (int16_t player = 1; player <= PlayerCount; ++player)
        for (auto field : KeyOrder) PutWord(out, SaveData.PlayerKeys[player].*field);
    for (int16_t entry = 1; entry <= HighScoreCount; ++entry) {
        const std::string& name = SaveData.HighScores[entry].Name;
        // A name's length is 16 bits; the name editor keeps names far shorter.
        if (name.size() > INT16_MAX) platform::RaiseError(platform::err::Overflow);
        PutWord(out, static_cast<int16_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        PutScore(out, SaveData.HighScores[entry].Score);
    }
    PutWord(out, UpdateCheckOff);
    return out;
}

}  // namespace

void LoadSaveData() {
    OpenSaveFile file{platform::OpenBinaryFile(SaveFilePath)};  // a missing file is created empty
    SaveFileCursor cursor{file.Handle, platform::BinaryFileLength(file.Handle)};
    if (ReadWord(cursor) != SaveFileVersion) {  // an empty file reads as version 0
        SetDefaults();                          // and the file stays as it is
        return;
    }
    for (int16_t player = 1; player <= PlayerCount; ++player) SaveData.ControlStyle[player] = ReadWord(cursor);
    for (int16_t player = 1; player <= PlayerCount; ++player)
        for (auto field : KeyOrder) SaveData.PlayerKeys[player].*field = ReadWord(cursor);
    for (int16_t entry = 1; entry <= HighScoreCount; ++entry) {
        SaveData.HighScores[entry].Name = ReadName(cursor);
        SaveData.HighScores[entry].Score = ReadScore(cursor);
    }
    UpdateCheckOff = ReadWord(cursor) == -1 ? -1 : 0;  // the check is off only for exactly -1
}

void SaveSaveData() {
    // The file is written over from the front and never shortened: the old
    // bytes beyond the new content stay. The new file replaces the old one
    // whole, so that the program ending at any moment leaves the old file or
    // the new one (in place only where the folder takes no new file).
    platform::OverwriteFileStart(SaveFilePath, SaveFileBytes());
}

}  // namespace screens
