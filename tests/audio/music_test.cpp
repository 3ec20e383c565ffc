// Playing, stopping, pausing, resuming, looping and fading music tracks on the
// virtual platform, where a track lasts as long as its MIDI file says.
#include "support/music.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/program_error.h"
#include "platform/virtual/virtual_audio.h"
#include "platform/window.h"
#include "support/frame_timing.h"
#include "shell/main_menu.h"
#include "screens/save_file.h"
#include "support/sound_effects.h"
#include "tests/audio/audio_fixtures.h"
#include "tests/audio/game_window.h"
#include "tests/support/error_expect.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace support;
using audio_tests::MinimiseBetween;
using audio_tests::RunInGameWindow;
using testing_support::EventLog;

const std::string Theme = "vqdat\\thm\\5.dat";    // 300 ms
const std::string Game = "vqdat\\thm\\1.dat";     // 1500 ms
const std::string Long = "vqdat\\thm\\4.dat";     // 10 s
const std::string Short = "vqdat\\thm\\2.dat";    // 500 ms

// The positions of the "music resume" lines.
std::vector<int> ResumePositions() {
    std::vector<int> positions;
    for (const std::string& event : EventLog().Events("music resume "))
        positions.push_back(std::atoi(event.c_str() + 13));
    return positions;
}

class Music : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshMachine();
        audio_fixtures::WriteFile("vqdat/thm/5.dat", audio_fixtures::Song(300));
        audio_fixtures::WriteFile("vqdat/thm/1.dat", audio_fixtures::Song(1500));
        audio_fixtures::WriteFile("vqdat/thm/4.dat", audio_fixtures::Song(10000));
        audio_fixtures::WriteFile("vqdat/thm/2.dat", audio_fixtures::Song(500));
        audio_fixtures::WriteFile("vqdat/thm/3.dat", audio_fixtures::WaveTone(0.5));  // not MIDI
    }

    testing_support::TestFolder folder_;
};

TEST_F(Music, NothingPlaysBeforeAnyTrack) {
    RunInGameWindow([] {
        EXPECT_EQ(IsMusicPlaying(), 0);
        StopMusic();  // harmless with nothing loaded
        EXPECT_EQ(IsMusicPlaying(), 0);
        EXPECT_EQ(MusicFile, "");
    });
}

TEST_F(Music, ATrackPlayedOnceEndsByItselfAndKeepsItsName) {
    RunInGameWindow([] {
        PlayMusic(Game, 0, -1);
        EXPECT_EQ(MusicLength, 1500);
        EXPECT_EQ(MusicFile, Game);
        EXPECT_FALSE(platform::IsTimerEnabled(platform::Timer::MusicLoop));
        Wait(1.45f);
        EXPECT_EQ(IsMusicPlaying(), -1);
        Wait(0.1f);
        EXPECT_EQ(IsMusicPlaying(), 0);
        EXPECT_EQ(MusicFile, Game);
    });
    EXPECT_EQ(EventLog().Events("music play "),
              std::vector<std::string>{"music play vqdat\\thm\\1.dat looping=0 timer=1"});
}

TEST_F(Music, PlayingAnotherTrackStopsTheFirstAndCountsFromZero) {
    RunInGameWindow([] {
        PlayMusic(Long, -1, -1);
        Wait(1.0f);
        PauseMusic();
        ResumeMusic();
        EXPECT_GT(MusicPlayedTime, 990);
        Wait(0.5f);
        PlayMusic(Game, 0, -1);
        EXPECT_EQ(MusicPlayedTime, 0);
        EXPECT_NEAR(MusicStartTime, platform::MidiMusicTime(), 1);
        EXPECT_EQ(MusicLooping, 0);
        EXPECT_EQ(MusicLength, 1500);
        EXPECT_EQ(IsMusicPlaying(), -1);
        EXPECT_FALSE(platform::IsTimerEnabled(platform::Timer::MusicLoop));
    });
    const auto events = EventLog().Events("music ");
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "music stop");
    EXPECT_EQ(events.back(), "music play vqdat\\thm\\1.dat looping=0 timer=1");
}

TEST_F(Music, ALoopingThemeStartsAgainWithinOneTimerPeriod) {
    RunInGameWindow([] {
        PlayMusic(Theme, -1, -1);
        EXPECT_TRUE(platform::IsTimerEnabled(platform::Timer::MusicLoop));
        Wait(2.0f);
    });
    const auto plays = EventLog().Lines("music play ");
    ASSERT_GE(plays.size(), 4u);
    for (size_t i = 1; i < plays.size(); ++i) {
        const double gap = plays[i].Time - plays[i - 1].Time;
        EXPECT_GE(gap, 0.3) << "restarted before the end";
        EXPECT_LE(gap, 0.3 + 0.2 + 0.001) << "not within one timer period";
        EXPECT_NE(plays[i].What.find("vqdat\\thm\\5.dat looping=1 timer=1"), std::string::npos);
    }
}

TEST_F(Music, ATrackLoopingByItselfNeedsNoTimer) {
    RunInGameWindow([] {
        PlayMusic(Theme, -1, 0);
        EXPECT_FALSE(platform::IsTimerEnabled(platform::Timer::MusicLoop));
        Wait(1.0f);
        EXPECT_EQ(IsMusicPlaying(), -1);
    });
    EXPECT_EQ(EventLog().Events("music play ").size(), 1u);
}

// Minimise and restore at scripted times; the track resumes where it paused.
struct MinimiseCase {
    const char* Name;
    std::string Track;
    int16_t Looping;
    std::vector<std::pair<double, double>> Minimised;
    std::vector<int> Resumes;  // ms into the track, one a restore
    double CheckAt;            // a virtual time after the last restore
    int16_t PlayingThen;
};

void PrintTo(const MinimiseCase& c, std::ostream* out) { *out << c.Name; }

class MusicMinimised : public Music, public ::testing::WithParamInterface<MinimiseCase> {};

TEST_P(MusicMinimised, ResumesAtTimePlayed) {
    const MinimiseCase& c = GetParam();
    for (const auto& [from, to] : c.Minimised) MinimiseBetween(from, to);
    RunInGameWindow([&] {
        PlayMusic(c.Track, c.Looping, -1);
        while (platform::virt::Now() < c.CheckAt) Wait(0.01f);
        EXPECT_EQ(IsMusicPlaying(), c.PlayingThen);
        EXPECT_EQ(platform::IsTimerEnabled(platform::Timer::MusicLoop), c.Looping != 0);
    });
    const std::vector<int> resumes = ResumePositions();
    ASSERT_EQ(resumes.size(), c.Resumes.size());
    for (size_t i = 0; i < resumes.size(); ++i) EXPECT_NEAR(resumes[i], c.Resumes[i], 1) << "restore " << i + 1;
    EXPECT_EQ(EventLog().Events("music pause").size(), c.Minimised.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MusicMinimised,
    ::testing::Values(
        MinimiseCase{"Once", Long, 0, {{1.0, 2.0}}, {1000}, 10.9, -1},
        // Twice: at the sum of the stretches played.
        MinimiseCase{"Twice", Long, 0, {{1.0, 2.0}, {2.5, 4.0}}, {1000, 1500}, 12.4, -1},
        // Near its end: it ends on time.
        MinimiseCase{"NearItsEnd", Game, 0, {{1.0, 2.0}}, {1000}, 2.55, 0},
        // Already ended: at the time since its start modulo its length.
        MinimiseCase{"AlreadyEnded", Short, 0, {{1.2, 2.0}}, {200}, 2.25, -1},
        // A looping theme gets its timer back.
        MinimiseCase{"LoopingTheme", Theme, -1, {{0.1, 0.5}}, {100}, 0.65, -1}),
    [](const ::testing::TestParamInfo<MinimiseCase>& info) { return std::string(info.param.Name); });

TEST_F(Music, PauseStopsTheLoopTimerAndTheTrack) {
    RunInGameWindow([] {
        PlayMusic(Theme, -1, -1);
        Wait(0.1f);
        PauseMusic();
        EXPECT_EQ(MusicPaused, -1);
        EXPECT_EQ(IsMusicPlaying(), 0);
        EXPECT_FALSE(platform::IsTimerEnabled(platform::Timer::MusicLoop));
        Wait(1.0f);  // no tick restarts a paused theme
        EXPECT_EQ(IsMusicPlaying(), 0);
        EXPECT_EQ(MusicFile, Theme);
        StopMusic();
        EXPECT_EQ(MusicPaused, 0);
        EXPECT_EQ(MusicFile, "");
    });
    EXPECT_EQ(EventLog().Events("music play ").size(), 1u);
}

TEST_F(Music, AFadeEndsWithTheMusicStoppedAndTheVolumeBackAt50) {
    double started = 0, ended = 0;
    RunInGameWindow([&] {
        PlayMusic(Theme, -1, -1);
        started = platform::virt::Now();
        FadeOutMusic(50, 0, 5, 0);
        ended = platform::virt::Now();
        EXPECT_EQ(IsMusicPlaying(), 0);
        EXPECT_EQ(MusicFile, "");
        EXPECT_EQ(platform::virt::MidiMasterVolume(), -900);
        Wait(1.0f);  // and the loop timer does not bring it back
        EXPECT_EQ(IsMusicPlaying(), 0);
    });
    std::vector<std::string> volumes = EventLog().Events("music volume ");
    ASSERT_FALSE(volumes.empty());
    volumes.erase(volumes.begin());  // the load handler's 50
    std::vector<std::string> expected;
    for (int v = 50; v >= 0; v -= 5) expected.push_back("music volume " + std::to_string(v));
    expected.push_back("music volume 50");
    EXPECT_EQ(volumes, expected);
    EXPECT_NEAR(ended - started, 11 * 0.05 + 0.1, 0.01);
}

TEST_F(Music, VolumeIsAnAttenuationInHundredthsOfADecibel) {
    support::InitSound();
    EXPECT_EQ(platform::virt::MidiMasterVolume(), 360);
    const struct {
        int16_t Volume;
        int32_t Attenuation;
    } cases[] = {{50, -900}, {25, -1950}, {0, -3000}, {49, -942}, {100, 1200}, {-10, -3420}};
    for (const auto& c : cases) {
        SetMusicVolume(c.Volume);
        EXPECT_EQ(platform::virt::MidiMasterVolume(), c.Attenuation) << c.Volume;
    }
    for (int16_t volume : {int16_t{1000}, int16_t{-800}}) {
        int32_t error = 0;
        try {
            SetMusicVolume(volume);
        } catch (const platform::ProgramError& e) {
            error = e.Number();
        }
        EXPECT_EQ(error, platform::err::Overflow) << volume << " does not fit 16 bits";
    }
}

// A missing or unreadable track is a run-time error at every load: nothing
// is kept of it, so each load reads the file again, and once mended it plays.
TEST_F(Music, AMissingOrUnreadableTrackIsARunTimeErrorAtEveryLoad) {
    const struct {
        const char* File;
        const char* OnDisk;
        int32_t Error;
    } cases[] = {{"vqdat\\thm\\9.dat", "vqdat/thm/9.dat", platform::err::FileNotFound},
                 {"vqdat\\thm\\3.dat", "vqdat/thm/3.dat", platform::err::InvalidCall}};
    RunInGameWindow([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.File);
            const int64_t before = platform::WholeFileReads();
            for (int n = 0; n < 2; ++n) ExpectRunTimeError(c.Error, [&] { PlayMusic(c.File, 0, -1); });
            audio_fixtures::WriteFile(c.OnDisk, audio_fixtures::Song(500));
            PlayMusic(c.File, 0, -1);
            EXPECT_EQ(IsMusicPlaying(), -1);
            EXPECT_EQ(platform::WholeFileReads(), before + 3);
        }
    });
}

// Each track file is read and parsed at its first load only, whatever the
// spelling of its path: the loop timer's restarts read nothing, and a file
// replaced on disk during the run plays as it was first read. Every load
// still gives a new segment, and the one before names nothing.
TEST_F(Music, EachTrackFileIsReadOnceEveryLoadANewSegment) {
    RunInGameWindow([] {
        const int64_t before = platform::WholeFileReads();
        PlayMusic(Theme, -1, -1);
        const platform::MidiSegment first = MusicSegment;
        const platform::MidiSegmentState firstState = MusicSegmentState;
        Wait(2.0f);
        EXPECT_GE(testing_support::EventLog().Events("music play ").size(), 5u) << "restarted by the loop timer";
        audio_fixtures::WriteFile("vqdat/thm/5.dat", audio_fixtures::Song(5000));
        PlayMusic("VQDAT/THM/5.DAT", 0, -1);
        EXPECT_NE(MusicSegment, first);
        EXPECT_EQ(platform::MidiSegmentLength(first), 0);
        EXPECT_FALSE(platform::IsMidiSegmentPlaying(first, firstState));
        EXPECT_EQ(MusicLength, 300) << "as first read, not the 5 s now on disk";
        EXPECT_EQ(platform::WholeFileReads(), before + 1);
    });
}

void ActivateMenu() {
    screens::LoadSaveData();
    shell::RunMainMenu();
}

// A menu theme whose notes all fall at time 0 has length 0: the loop timer
// starts it again at every tick, each restart with its log lines. Its file is
// read once, so the menu keeps its pace: as many frames a virtual second as
// with the game's own theme, and no more file reads.
TEST(MenuTheme, OfLengthZeroKeepsTheMenusPace) {
    const testing_support::DataFolderCopy folder;
    struct Pace {
        size_t Presents = 0, Restarts = 0;
        int64_t Reads = 0;
    };
    auto menuFor20Seconds = [] {
        const int64_t before = platform::WholeFileReads();
        platform::WindowHandlers handlers = shell::MainWindowHandlers();
        handlers.Activate = &ActivateMenu;
        testing_support::RunScripted("", 20, handlers);
        return Pace{testing_support::EventLog().Events("present ").size(),
                    testing_support::EventLog().Events("music play vqdat\\thm\\5.dat looping=1 timer=1").size(),
                    platform::WholeFileReads() - before};
    };
    const Pace normal = menuFor20Seconds();
    audio_fixtures::WriteFile("vqdat/thm/5.dat", audio_fixtures::NotesAtTimeZero(400000));  // 1.6 MB
    const Pace zero = menuFor20Seconds();
    EXPECT_EQ(zero.Presents, normal.Presents);
    EXPECT_GE(zero.Restarts, 90u) << "about one a timer tick";
    EXPECT_EQ(zero.Reads, normal.Reads);
}

TEST_F(Music, TrackNamesMatchWithoutRegardToCase) {
    RunInGameWindow([] {
        PlayMusic("VQDAT\\THM\\5.DAT", 0, -1);
        EXPECT_EQ(IsMusicPlaying(), -1);
        EXPECT_EQ(MusicFile, "VQDAT\\THM\\5.DAT");
    });
}

}  // namespace
