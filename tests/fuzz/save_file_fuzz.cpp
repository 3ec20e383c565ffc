// LoadSaveData on arbitrary bytes of the save file, under libFuzzer with the
// address and undefined-behaviour sanitizers. Each input also goes through the
// scoreboard and back through the file: whatever loads must save and load
// again to the same record, loading never raises an error on a file that can
// be read, every score loaded is one a game can produce, and saving keeps the
// old file's bytes beyond the new content, however long the file.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/program_error.h"
#include "screens/save_file.h"
#include "screens/scoreboard.h"

namespace {

std::string workFolder;

void RemoveWorkFolder() {
    std::remove((workFolder + "/vqdat/sav/Save.dat").c_str());
    std::remove((workFolder + "/vqdat/sav/Save.dat.new").c_str());
    rmdir((workFolder + "/vqdat/sav").c_str());
    rmdir((workFolder + "/vqdat").c_str());
    rmdir(workFolder.c_str());
}

bool SameRecord(const screens::SaveRecord& a, int16_t aFlag, const screens::SaveRecord& b, int16_t bFlag) {
    if (aFlag != bFlag) return false;
    if (std::memcmp(a.ControlStyle, b.ControlStyle, sizeof a.ControlStyle) != 0) return false;
    if (std::memcmp(a.PlayerKeys, b.PlayerKeys, sizeof a.PlayerKeys) != 0) return false;
    for (int e = 1; e <= screens::HighScoreCount; ++e) {
        if (a.HighScores[e].Name != b.HighScores[e].Name) return false;
        if (std::memcmp(&a.HighScores[e].Score, &b.HighScores[e].Score, sizeof(double)) != 0) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A working folder of its own with vqdat\sav, in memory where there is one:
    // every save goes through fsync.
    const char* tmp = std::getenv("TMPDIR");
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (tmp && *tmp ? tmp : "/tmp");
    std::string pattern = base + "/vorquill-save-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    workFolder = pattern;
    if (chdir(workFolder.c_str()) != 0 || mkdir("vqdat", 0755) != 0 || mkdir("vqdat/sav", 0755) != 0) std::abort();
    std::atexit(&RemoveWorkFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen("vqdat/sav/Save.dat", "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();

    try {
        screens::LoadSaveData();
    } catch (const platform::ProgramError&) {
        std::abort();  // a readable file never fails to load
    }
    // Names read from a file of this version never hold more than the file.
    const bool ours = size >= 1 && data[0] == 0xD2 && (size == 1 || data[1] == 0);
    size_t held = 0;
    for (int e = 1; e <= screens::HighScoreCount; ++e) held += screens::SaveData.HighScores[e].Name.size();
    if (ours && held > size) std::abort();
    // Every score loaded is one a game can produce: 0 to the largest 32-bit integer.
    for (int e = 1; e <= screens::HighScoreCount; ++e) {
        const double score = screens::SaveData.HighScores[e].Score;
        if (!(score >= 0 && score <= 2147483647.0)) std::abort();
    }

    // The unlock tests answer for every file: its scores add up to at most
    // the largest 32-bit total, never to an overflow.
    try {
        screens::IsVersusUnlocked();
        screens::IsTurboUnlocked();
    } catch (const platform::ProgramError&) {
        std::abort();
    }

    const screens::SaveRecord loaded = screens::SaveData;
    const int16_t flag = screens::UpdateCheckOff;
    screens::SaveSaveData();
    // The new content (148 bytes and the names) over the old file's start, the
    // old bytes beyond it unchanged.
    std::ifstream saved("vqdat/sav/Save.dat", std::ios::binary);
    const std::vector<uint8_t> after((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    const size_t content = 148 + held;
    if (after.size() != std::max(size, content)) std::abort();
    if (size > content && std::memcmp(after.data() + content, data + content, size - content) != 0) std::abort();
    screens::SaveData = {};
    screens::UpdateCheckOff = 7;
    screens::LoadSaveData();
    if (!SameRecord(loaded, flag, screens::SaveData, screens::UpdateCheckOff)) std::abort();

    // Sorting ends, keeps every entry, and leaves no strictly higher score below a lower one.
    screens::SortHighScores();
    for (int e = 2; e <= screens::HighScoreCount; ++e)
        if (screens::SaveData.HighScores[e].Score > screens::SaveData.HighScores[e - 1].Score) std::abort();
    return 0;
}
