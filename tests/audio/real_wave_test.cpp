// The real sound code reads effects with the same WAVE reader as the virtual
// one: it takes and refuses the same files, and gives the mixer only the
// samples a file holds, whatever its header declares. It reads each file once
// in a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/program_error.h"
#include "platform/wave_file.h"
#include "tests/audio/audio_fixtures.h"
#include "tests/test_support/address_space_limit.h"
#include "tests/test_support/work_folder.h"

namespace {

using audio_fixtures::Bytes;
using audio_fixtures::WaveTone;

int32_t ErrorOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const platform::ProgramError& error) {
        return error.Number();
    }
    return 0;
}

// A 32-bit little-endian field of a WAVE file's header set to value.
Bytes With32(Bytes wave, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) wave[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return wave;
}

constexpr size_t RiffSize = 4, DataSize = 40;  // where a plain file's sizes stand
const std::string Effect = "vqdat\\sfx\\eat.dat";

// The real platform's sound on SDL's silent driver, in a folder of its own.
class RealWave : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::OpenAudio();
    }
    void TearDown() override { platform::CloseAudio(); }

    testing_support::WorkFolder folder_{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// A huge declared data size takes no more memory than the samples there.
TEST_F(RealWave, AHugeDeclaredSizeTakesOnlyTheSamplesMemory) {
    audio_fixtures::WriteFile("vqdat/sfx/eat.dat", With32(WaveTone(0.3), DataSize, 0xFFFFFFF0));
    platform::SoundBuffer buffer = 0;
    {
        const testing_support::AddressSpaceLimit limit(256 << 20);
        EXPECT_EQ(ErrorOf([&] { buffer = platform::CreateSoundBuffer(Effect); }), 0);
    }
    platform::PlaySoundBuffer(buffer, false);
    EXPECT_EQ(platform::SoundBufferStatus(buffer), platform::SoundStatusPlaying);
    platform::ReleaseSoundBuffer(buffer);
}

TEST_F(RealWave, TakesAndRefusesTheFilesTheVirtualPlatformDoes) {
    Bytes oddChunkFirst = WaveTone(0.1);
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    oddChunkFirst.insert(oddChunkFirst.begin() + 12, list.begin(), list.end());
    Bytes cutMidFrame = WaveTone(0.1, 8000, 2, 16);
    cutMidFrame.resize(cutMidFrame.size() - 2);
    Bytes lessThanAFrame = WaveTone(0.1, 8000, 2, 16);
    lessThanAFrame.resize(46);
    Bytes adpcm = WaveTone(0.1);
    adpcm[20] = 2;
    Bytes noData = WaveTone(0.1);
    noData.resize(36);
    const struct {
        const char* Name;
        Bytes File;
    } cases[] = {
        {"16-bit mono", WaveTone(0.1)},
        {"8-bit stereo", WaveTone(0.1, 11025, 2, 8)},
        {"24-bit mono", WaveTone(0.1, 22050, 1, 24)},
        {"32-bit stereo", WaveTone(0.1, 44100, 2, 32)},
        {"float mono", WaveTone(0.1, 48000, 1, 32, 3)},
        {"extensible", audio_fixtures::Extensible(WaveTone(0.1, 8000, 2, 16))},
        {"an odd chunk before the format", oddChunkFirst},
        {"data declared far longer than there", With32(WaveTone(0.1), DataSize, 0x7FFFFFFF)},
        {"data declared shorter than there", With32(WaveTone(0.1), DataSize, 100)},
        {"a RIFF size that lies", With32(WaveTone(0.1), RiffSize, 0xFFFFFFFF)},
        {"cut in the middle of a frame", cutMidFrame},
        {"less than one frame", lessThanAFrame},
        {"no samples", With32(WaveTone(0), DataSize, 0)},
        {"ADPCM", adpcm},
        {"no data chunk", noData},
        {"a MIDI file", audio_fixtures::Song(100)},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string name = "case" + std::to_string(++n) + ".dat";  // a file is read once in a run
        audio_fixtures::WriteFile("vqdat/sfx/" + name, c.File);
        const int32_t parsed = ErrorOf([&] { platform::ParseWave(c.File); });
        EXPECT_EQ(ErrorOf([&] { platform::ReleaseSoundBuffer(platform::CreateSoundBuffer("vqdat\\sfx\\" + name)); }),
                  parsed);
    }
}

// An effect whose samples would take more than 16 MiB in the mixer's format
// is refused with error 5, as on the virtual platform, before the mixer is
// given it; one just under the bound plays.
TEST_F(RealWave, AnEffectTooLargeForTheMixerIsRefused) {
    int n = 0;
    for (const auto& c : audio_fixtures::EffectsAtTheMixersBound()) {
        SCOPED_TRACE(c.Name);
        const std::string name = "big" + std::to_string(++n) + ".dat";
        audio_fixtures::WriteFile("vqdat/sfx/" + name, c.File);
        platform::SoundBuffer buffer = 0;
        EXPECT_EQ(ErrorOf([&] { buffer = platform::CreateSoundBuffer("vqdat\\sfx\\" + name); }),
                  c.Refused ? platform::err::InvalidCall : 0);
        platform::PlaySoundBuffer(buffer, false);
        EXPECT_EQ(platform::SoundBufferStatus(buffer), c.Refused ? 0 : platform::SoundStatusPlaying);
        platform::ReleaseSoundBuffer(buffer);
    }
}

// An effect file is read once in a run: every buffer of it, by any spelling
// of its path, shares the chunk made at the first, which releasing one of them
// leaves to the others. The next run reads the file anew.
TEST_F(RealWave, AFileIsReadOnceAndItsChunkSharedForTheRun) {
    audio_fixtures::WriteFile("vqdat/sfx/eat.dat", WaveTone(2.0));
    const int64_t before = platform::WholeFileReads();
    const platform::SoundBuffer first = platform::CreateSoundBuffer(Effect);
    const platform::SoundBuffer second = platform::CreateSoundBuffer("VQDAT/SFX/EAT.DAT");
    platform::PlaySoundBuffer(first, false);
    platform::PlaySoundBuffer(second, true);
    platform::ReleaseSoundBuffer(first);
    EXPECT_EQ(platform::SoundBufferStatus(second), platform::SoundStatusPlaying | platform::SoundStatusLooping);

    audio_fixtures::WriteFile("vqdat/sfx/eat.dat", audio_fixtures::Song(100));  // no WAVE file any more
    platform::SoundBuffer third = 0;
    EXPECT_EQ(ErrorOf([&] { third = platform::CreateSoundBuffer(Effect); }), 0);
    platform::PlaySoundBuffer(third, false);
    EXPECT_EQ(platform::SoundBufferStatus(third), platform::SoundStatusPlaying);
    EXPECT_EQ(platform::WholeFileReads(), before + 1);

    platform::CloseAudio();
    EXPECT_EQ(platform::SoundBufferStatus(second), 0);
    platform::OpenAudio();
    EXPECT_EQ(ErrorOf([] { platform::CreateSoundBuffer(Effect); }), platform::err::InvalidCall);
    EXPECT_EQ(platform::WholeFileReads(), before + 2);
}

}  // namespace
