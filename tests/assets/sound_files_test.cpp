// The 15 sound effects staged in vqdat/sfx: each a complete PCM WAVE file in
// the one format the game uses, short, audible, and free of clicks at the ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "tests/assets/data_file.h"

namespace assets_test {
namespace {

struct WaveInfo {
    uint16_t Format = 0, Channels = 0, Bits = 0, BlockAlign = 0;
    uint32_t Rate = 0, ByteRate = 0;
    std::vector<int16_t> Samples;
};

// Walks the RIFF chunks; returns an error text, or "" when the file is sound.
std::string ParseWave(const std::vector<uint8_t>& b, WaveInfo& w) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return "no RIFF/WAVE header";
    if (Le32(b, 4) != b.size() - 8) return "RIFF size does not match the file";
    bool haveFmt = false, haveData = false;
    for (size_t at = 12; at < b.size();) {
        if (at + 8 > b.size()) return "truncated chunk header";
        const uint32_t size = Le32(b, at + 4);
        const size_t body = at + 8;
        if (body + size > b.size()) return "chunk runs past the end";
        if (Tag(b, at, "fmt ")) {
            if (size < 16) return "short fmt chunk";
            w.Format = Le16(b, body);
            w.Channels = Le16(b, body + 2);
            w.Rate = Le32(b, body + 4);
            w.ByteRate = Le32(b, body + 8);
            w.BlockAlign = Le16(b, body + 12);
            w.Bits = Le16(b, body + 14);
            haveFmt = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFmt) return "data before fmt";
            if (size % 2 != 0) return "odd data size";
            for (size_t i = 0; i < size; i += 2) w.Samples.push_back(static_cast<int16_t>(Le16(b, body + i)));
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFmt || !haveData) return "missing fmt or data chunk";
    return "";
}

class SoundFileTest : public testing::TestWithParam<const char*> {};

TEST_P(SoundFileTest, IsAShortCleanPcmWave) {
    const std::string path = std::string(VQDAT_DIR) + "/sfx/" + GetParam() + ".dat";
    const auto bytes = ReadWholeFile(path);
    ASSERT_FALSE(bytes.empty()) << path;
    WaveInfo w;
    ASSERT_EQ(ParseWave(bytes, w), "") << path;

    // One format for every effect: 44100 Hz, 16-bit, mono PCM.
    EXPECT_EQ(w.Format, 1);
    EXPECT_EQ(w.Channels, 1);
    EXPECT_EQ(w.Rate, 44100u);
    EXPECT_EQ(w.Bits, 16);
    EXPECT_EQ(w.BlockAlign, 2);
    EXPECT_EQ(w.ByteRate, 88200u);

    const double seconds = static_cast<double>(w.Samples.size()) / w.Rate;
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 2.5) << "an effect should be short";

    int peak = 0;
    for (int16_t s : w.Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_LT(std::abs(static_cast<int>(w.Samples.front())), 2000) << "starts with a click";
    EXPECT_EQ(w.Samples.back(), 0) << "ends with a click";
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFileTest,
                         testing::Values("back", "blast", "build", "countA", "countB", "driveby", "eat", "move",
                                         "nuke", "pup", "score", "select", "shot", "speed", "trap"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(SoundFiles, EveryEffectSoundsDifferent) {
    std::set<std::vector<uint8_t>> seen;
    for (const char* name : {"back", "blast", "build", "countA", "countB", "driveby", "eat", "move", "nuke", "pup",
                             "score", "select", "shot", "speed", "trap"}) {
        EXPECT_TRUE(seen.insert(ReadWholeFile(std::string(VQDAT_DIR) + "/sfx/" + name + ".dat")).second) << name;
    }
}

// The save folder is staged (the game writes Save.dat there; the build puts
// nothing in it, so its contents are not checked here).
TEST(DataFolder, SaveFolderIsStaged) {
    EXPECT_TRUE(std::filesystem::is_directory(std::string(VQDAT_DIR) + "/sav"));
}

}  // namespace
}  // namespace assets_test
