// The ring of effect channels, the reserved bank, the pause marks, what
// minimising does to the effects and the reading of each file once, on the
// virtual platform.
#include "support/sound_effects.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/files.h"
#include "platform/program_error.h"
#include "platform/virtual/virtual_audio.h"
#include "support/frame_timing.h"
#include "tests/audio/audio_fixtures.h"
#include "tests/audio/game_window.h"
#include "tests/support/error_expect.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace support;
using audio_tests::RunInGameWindow;
using testing_support::EventLog;

const std::string Short = "vqdat\\sfx\\move.dat";  // 0.2 s
const std::string Long = "vqdat\\sfx\\nuke.dat";   // 5 s

class SoundEffects : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshMachine();
        audio_fixtures::WriteFile("vqdat/sfx/move.dat", audio_fixtures::WaveTone(0.2));
        audio_fixtures::WriteFile("vqdat/sfx/nuke.dat", audio_fixtures::WaveTone(5.0, 8000));
        audio_fixtures::WriteFile("vqdat/sfx/countA.dat", audio_fixtures::WaveTone(0.3));
        audio_fixtures::WriteFile("vqdat/sfx/score.dat", audio_fixtures::Song(500));  // a MIDI file, not a WAVE
    }

    static size_t SoundLines() { return EventLog().Events("sound ").size(); }

    testing_support::TestFolder folder_;
};

TEST_F(SoundEffects, The29thEffectTakesChannel1AndCutsOffTheFirst) {
    RunInGameWindow([] {
        for (int n = 1; n <= 28; ++n) PlaySoundEffect(Long);
        const platform::SoundBuffer first = EffectBuffers[1];
        EXPECT_EQ(NextEffectChannel, 1);
        PlaySoundEffect(Long);
        EXPECT_EQ(NextEffectChannel, 2);
        EXPECT_NE(EffectBuffers[1], first);
        EXPECT_EQ(platform::SoundBufferStatus(first), 0);       // released, so silent
        EXPECT_EQ(platform::virt::LiveSoundBuffers(), 28);      // the ring bounds the live buffers
        for (int16_t n = 1; n <= 28; ++n) EXPECT_EQ(IsSoundPlaying(n, 0), -1) << n;
    });
    EXPECT_EQ(SoundLines(), 29u);
}

TEST_F(SoundEffects, TwoInOneFrameSoundTogetherOnNextChannels) {
    RunInGameWindow([] {
        PlaySoundEffect(Short);
        PlaySoundEffect(Long);
        EXPECT_EQ(IsSoundPlaying(1, 0), -1);
        EXPECT_EQ(IsSoundPlaying(2, 0), -1);
        EXPECT_EQ(IsSoundPlaying(3, 0), 0);
        EXPECT_EQ(NextEffectChannel, 3);
    });
    EXPECT_EQ(EventLog().Events("sound "),
              (std::vector<std::string>{"sound vqdat\\sfx\\move.dat", "sound vqdat\\sfx\\nuke.dat"}));
}

TEST_F(SoundEffects, WhetherAChannelPlaysAndLoops) {
    RunInGameWindow([] {
        PlaySoundEffect(Short);                // channel 1: once, 0.2 s
        PlaySoundEffect(Short, 0, 0, -1, 0);   // channel 2: looping
        PlaySoundEffect(Long);                 // channel 3: once, stopped with pause below
        StopSound(3, 0, -1);
        Wait(0.1f);
        const struct {
            const char* Name;
            int16_t Channel, Playing, Looping;
        } early[] = {
            {"playing once", 1, -1, 0}, {"looping", 2, -1, -1}, {"paused", 3, 0, 0}, {"never used", 4, 0, 0}};
        for (const auto& c : early) {
            SCOPED_TRACE(c.Name);
            EXPECT_EQ(IsSoundPlaying(c.Channel, 0), c.Playing);
            EXPECT_EQ(IsSoundLooping(c.Channel, 0), c.Looping);
        }
        Wait(0.15f);  // past the end of the 0.2 s effect
        EXPECT_EQ(IsSoundPlaying(1, 0), 0) << "a finished effect";
        EXPECT_EQ(IsSoundPlaying(2, 0), -1) << "a loop goes on past the end";
        EXPECT_EQ(IsSoundLooping(2, 0), -1);
    });
}

TEST_F(SoundEffects, CutOffByAMinimiseTheyStayOffTheNextPlays) {
    audio_tests::MinimiseBetween(0.5, 1.0);
    RunInGameWindow([] {
        PlaySoundEffect(Long);
        PlaySoundEffect(Short, 0, 0, -1, 0);  // a loop, too
        Wait(0.6f);   // minimised at 0.5 s inside this wait
        Wait(0.01f);  // idles until the restore at 1.0 s
        EXPECT_GE(platform::virt::Now(), 1.0);
        EXPECT_EQ(IsSoundPlaying(1, 0), 0);
        EXPECT_EQ(IsSoundPlaying(2, 0), 0);
        EXPECT_EQ(EffectPaused[1], 0);
        EXPECT_EQ(EffectPaused[2], 0);
        PlaySoundEffect(Short);
        EXPECT_EQ(IsSoundPlaying(3, 0), -1);
        Wait(0.1f);
        EXPECT_EQ(IsSoundPlaying(3, 0), -1);
    });
    EXPECT_EQ(SoundLines(), 3u);
}

TEST_F(SoundEffects, StopAllSoundsWithNoBankDoesNothing) {
    RunInGameWindow([] {
        PlaySoundEffect(Long);
        PlaySoundEffect(Long, 0, 0, -1, 0);
        PlaySoundEffect(Long, -1, 0, 0, 0);
        StopAllSounds(0, 0, 0);
        StopAllSounds(0, 0, -1);
        EXPECT_EQ(IsSoundPlaying(1, 0), -1);
        EXPECT_EQ(IsSoundPlaying(2, 0), -1);
        EXPECT_EQ(IsSoundPlaying(1, -1), -1);
        EXPECT_EQ(EffectPaused[1] | EffectPaused[2] | ReservedPaused[1], 0);
    });
}

TEST_F(SoundEffects, PausedResumeWhereTheyStoppedRewoundStayOff) {
    RunInGameWindow([] {
        PlaySoundEffect(Long);                // channel 1, once
        PlaySoundEffect(Long, 0, 0, -1, 0);   // channel 2, looping
        PlaySoundEffect(Short);               // channel 3, ends before the pause
        PlaySoundEffect(Long, -1, 4, 0, 0);   // reserved channel 4
        Wait(1.0f);
        StopAllSounds(-1, -1, -1);
        EXPECT_EQ(EffectPaused[1], 1);
        EXPECT_EQ(EffectPaused[2], 2);
        EXPECT_EQ(EffectPaused[3], 0);
        EXPECT_EQ(ReservedPaused[4], 1);
        EXPECT_EQ(IsSoundPlaying(1, 0), 0);
        EXPECT_EQ(IsSoundPlaying(4, -1), 0);
        Wait(2.0f);
        ResumeSounds(-1, 0);  // the effect bank only
        EXPECT_EQ(IsSoundPlaying(1, 0), -1);
        EXPECT_EQ(IsSoundLooping(2, 0), -1);
        EXPECT_EQ(IsSoundPlaying(3, 0), 0);
        EXPECT_EQ(IsSoundPlaying(4, -1), 0);
        EXPECT_EQ(EffectPaused[1], 1) << "the marks are left as they are";
        Wait(3.9f);  // channel 1 had 4 s left
        EXPECT_EQ(IsSoundPlaying(1, 0), -1);
        Wait(0.2f);
        EXPECT_EQ(IsSoundPlaying(1, 0), 0);
        EXPECT_EQ(IsSoundPlaying(2, 0), -1);

        // Stopping without pause clears the marks and rewinds: nothing resumes.
        ResumeSounds(0, -1);
        EXPECT_EQ(IsSoundPlaying(4, -1), -1);
        StopAllSounds(-1, -1, 0);
        EXPECT_EQ(EffectPaused[2] | ReservedPaused[4], 0);
        ResumeSounds(-1, -1);
        EXPECT_EQ(IsSoundPlaying(2, 0), 0);
        EXPECT_EQ(IsSoundPlaying(4, -1), 0);
    });
}

TEST_F(SoundEffects, TheReservedBankAndGivenChannelsTakeNoTurn) {
    RunInGameWindow([] {
        const struct {
            int16_t Reserved, Channel, Expected;
        } cases[] = {{-1, 0, 1}, {-1, 14, 1}, {-1, 13, 13}, {1, 5, 5}, {0, 7, 7}, {0, 28, 28}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "reserved " << c.Reserved << " channel " << c.Channel);
            PlaySoundEffect(Long, c.Reserved, c.Channel, 0, 0);
            EXPECT_EQ(IsSoundPlaying(c.Expected, c.Reserved), -1);
            EXPECT_EQ(c.Reserved != 0 ? ReservedLoaded[c.Expected] : EffectLoaded[c.Expected], -1);
        }
        EXPECT_EQ(NextEffectChannel, 1);
        EXPECT_EQ(EffectLoaded[1], 0);
    });
}

TEST_F(SoundEffects, CountAAndCountaAreOneFile) {
    RunInGameWindow([] {
        PlaySoundEffect("vqdat\\sfx\\count" + std::string("A") + ".dat");
        PlaySoundEffect("vqdat\\sfx\\counta.dat");
        PlaySoundEffect("VQDAT\\SFX\\COUNTA.DAT");
        for (int16_t n = 1; n <= 3; ++n) EXPECT_EQ(IsSoundPlaying(n, 0), -1);
    });
    EXPECT_EQ(EventLog().Events("sound "),
              (std::vector<std::string>{"sound vqdat\\sfx\\countA.dat", "sound vqdat\\sfx\\counta.dat",
                                        "sound VQDAT\\SFX\\COUNTA.DAT"}));
}

TEST_F(SoundEffects, AMissingOrUnreadableEffectIsARunTimeError) {
    const struct {
        const char* File;
        int32_t Error;
    } cases[] = {
        {"vqdat\\sfx\\gone.dat", platform::err::FileNotFound},
        {"vqdat\\nosuch\\move.dat", platform::err::FileNotFound},
        {"vqdat\\sfx\\score.dat", platform::err::InvalidCall},
        {"vqdat\\sfx", platform::err::FileNotFound},  // a folder is no file
    };
    RunInGameWindow([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.File);
            ExpectRunTimeError(c.Error, [&] { PlaySoundEffect(c.File); });
        }
    });
    EXPECT_EQ(SoundLines(), 0u);
}

// Each effect file is read at its first play only, whatever the spelling of
// its path, and keeps the samples read then: a file replaced or removed on disk
// during the run plays as it was. Every play still takes its channel in turn
// and writes its line.
TEST_F(SoundEffects, EachFileIsReadOnceAtItsFirstPlay) {
    RunInGameWindow([] {
        const int64_t before = platform::WholeFileReads();
        for (int n = 0; n < 100; ++n) PlaySoundEffect(Short);
        PlaySoundEffect("vqdat\\sfx\\countA.dat");
        PlaySoundEffect("vqdat\\sfx\\counta.dat");
        PlaySoundEffect("VQDAT/SFX/COUNTA.DAT");
        EXPECT_EQ(platform::WholeFileReads(), before + 2);
        EXPECT_EQ(NextEffectChannel, 103 % 28 + 1);
        EXPECT_EQ(platform::virt::LiveSoundBuffers(), 28);

        audio_fixtures::WriteFile("vqdat/sfx/move.dat", audio_fixtures::WaveTone(3.0));
        std::remove("vqdat/sfx/countA.dat");
        PlaySoundEffect(Short);
        PlaySoundEffect("vqdat\\sfx\\countA.dat");
        EXPECT_EQ(platform::WholeFileReads(), before + 2);
        Wait(0.25f);
        EXPECT_EQ(IsSoundPlaying(NextEffectChannel - 2, 0), 0) << "the 0.2 s read first, not the 3 s on disk";
        EXPECT_EQ(IsSoundPlaying(NextEffectChannel - 1, 0), -1) << "the 0.3 s of the removed file";
    });
    EXPECT_EQ(SoundLines(), 105u);
}

// A play that fails keeps nothing: the file is read again at its next play,
// with the same error while it stays as it is, and plays once it is mended.
TEST_F(SoundEffects, AnEffectThatFailedIsReadAgainAtItsNextPlay) {
    const struct {
        const char* File;
        const char* OnDisk;
        int32_t Error;
    } cases[] = {
        {"vqdat\\sfx\\gone.dat", "vqdat/sfx/gone.dat", platform::err::FileNotFound},
        {"vqdat\\sfx\\score.dat", "vqdat/sfx/score.dat", platform::err::InvalidCall},
    };
    RunInGameWindow([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.File);
            const int64_t before = platform::WholeFileReads();
            for (int n = 0; n < 2; ++n) ExpectRunTimeError(c.Error, [&] { PlaySoundEffect(c.File); });
            audio_fixtures::WriteFile(c.OnDisk, audio_fixtures::WaveTone(0.2));
            PlaySoundEffect(c.File);
            PlaySoundEffect(c.File);
            EXPECT_EQ(platform::WholeFileReads(), before + 3);
            EXPECT_EQ(IsSoundPlaying(NextEffectChannel - 1, 0), -1);
        }
    });
    EXPECT_EQ(SoundLines(), 4u);
}

// The sound closed, the run is over: the next run's first play reads the file
// again, and so does a fresh machine's.
TEST_F(SoundEffects, TheNextRunReadsTheFilesAgain) {
    RunInGameWindow([] {
        PlaySoundEffect(Short);
        ShutdownSound();
        audio_fixtures::WriteFile("vqdat/sfx/move.dat", audio_fixtures::WaveTone(3.0));
        InitSound();
        PlaySoundEffect(Short);
        Wait(1.0f);
        EXPECT_EQ(IsSoundPlaying(1, 0), -1) << "the 3 s file now on disk";
    });
    audio_fixtures::WriteFile("vqdat/sfx/move.dat", audio_fixtures::WaveTone(0.5));
    testing_support::FreshMachine();
    RunInGameWindow([] {
        PlaySoundEffect(Short);
        Wait(1.0f);
        EXPECT_EQ(IsSoundPlaying(1, 0), 0) << "the 0.5 s file now on disk";
    });
}

// An effect whose samples would take more than 16 MiB in the mixer's format
// (44.1 kHz, stereo, 16-bit) is refused with error 5 at its play; one just
// under the bound plays.
TEST_F(SoundEffects, AnEffectTooLargeForTheMixerIsRefused) {
    RunInGameWindow([] {
        int n = 0;
        for (const auto& c : audio_fixtures::EffectsAtTheMixersBound()) {
            SCOPED_TRACE(c.Name);
            const std::string name = "big" + std::to_string(++n) + ".dat";
            audio_fixtures::WriteFile("vqdat/sfx/" + name, c.File);
            const auto play = [&] { PlaySoundEffect("vqdat\\sfx\\" + name); };
            if (c.Refused) {
                ExpectRunTimeError(platform::err::InvalidCall, play);
            } else {
                play();
                EXPECT_EQ(IsSoundPlaying(NextEffectChannel - 1, 0), -1);
            }
        }
    });
}

TEST_F(SoundEffects, AChannelOutsideItsBankIsASubscriptOutOfRange) {
    RunInGameWindow([] {
        const struct {
            int16_t Channel, Reserved;
        } cases[] = {{0, 0}, {29, 0}, {0, -1}, {14, -1}, {-1, 1}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "channel " << c.Channel << " reserved " << c.Reserved);
            for (int op = 0; op < 3; ++op) {
                int32_t error = 0;
                try {
                    if (op == 0) IsSoundPlaying(c.Channel, c.Reserved);
                    if (op == 1) IsSoundLooping(c.Channel, c.Reserved);
                    if (op == 2) StopSound(c.Channel, c.Reserved, 0);
                } catch (const platform::ProgramError& e) {
                    error = e.Number();
                }
                EXPECT_EQ(error, platform::err::SubscriptOutOfRange) << "operation " << op;
            }
        }
    });
}

TEST_F(SoundEffects, AfterShutdownTheBuffersAreSilent) {
    RunInGameWindow([] {
        PlaySoundEffect(Long);
        ShutdownSound();
        EXPECT_EQ(IsSoundPlaying(1, 0), 0);
    });
}

}  // namespace
