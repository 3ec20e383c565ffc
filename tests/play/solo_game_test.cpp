// The solo and turbo game played whole on the virtual window: steered by
// scripted keys and by the pilot, checked on the game's state, the log and
// the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "game/game_records.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "play/game_clock.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "tests/play/pilot.h"
#include "tests/play/solo_run.h"
#include "tests/test_support/event_log.h"
#include "tools/headless/state_dump.h"

namespace {

using testing_support::EventLog;
using solo_run::HandedScores;

class SoloGame : public ::testing::Test {
protected:
    void SetUp() override { pilot::Fly({}); }

    // A game watched, not steered: the ship runs straight on into the arena's
    // right border after "Go!".
    static std::string Unsteered(const std::string& script = "", uint64_t seed = 1) {
        solo_run::Setup setup;
        setup.Seed = seed;
        setup.Script = script;
        return solo_run::Run(setup);
    }

    static std::vector<pilot::Frame> FramesDrawnAt(int32_t seconds) {
        std::vector<pilot::Frame> at;
        for (const auto& frame : pilot::Frames())
            if (frame.DrawnSeconds == seconds) at.push_back(frame);
        return at;
    }
};

// The game's own frames, without their present numbers: what two runs must share.
std::vector<std::string> FrameStates() {
    std::vector<std::string> states;
    for (const auto& f : pilot::Frames()) {
        char text[160];
        std::snprintf(text, sizeof text, "%d %.7g %d %d,%d %d %d", f.GameSeconds, f.GameClock, f.CountZoom, f.HeadX,
                      f.HeadY, f.Dir, f.Speed);
        states.push_back(text);
    }
    return states;
}

bool HeadOnOwnBody() {
    const auto& head = game::Ships[1].Seg[1];
    for (int16_t i = 3; i <= game::MaxSegments; ++i) {
        const auto& s = game::Ships[1].Seg[i];
        if (s.Active == -1 && s.X == head.X && s.Y == head.Y) return true;
    }
    return false;
}

// The music faded down to silence and stopped after Time.
bool MusicFadedOutAfter(double time) {
    bool silent = false;
    for (const auto& event : EventLog().Lines("music"))
        if (event.Time > time && event.What == "music volume 0") silent = true;
        else if (silent && event.What == "music stop") return true;
    return false;
}

// How often the head's direction changed from frame to frame.
int32_t TurnsSeen() {
    int32_t turns = 0;
    const auto& frames = pilot::Frames();
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i].Dir != frames[i - 1].Dir && frames[i - 1].Dir != 0) ++turns;
    return turns;
}

// A whole game in each control style: the pilot eats food and takes a
// power-up, turning by the style's keys, then lets the ship fly on into a
// wall. The first seed (of a few) whose game goes so is the one checked.
class WholeGame : public SoloGame, public ::testing::WithParamInterface<int16_t> {};

// A whole game in each control style: it eats, turns, takes a power-up and crashes into a wall.
TEST_P(WholeGame, EatsTurnsPowerUpAndCrash) {
    solo_run::Setup setup;
    setup.Style = GetParam();
    setup.Until = 300;
    pilot::Fly({1, true, false, false});
    bool found = false;
    for (setup.Seed = 1; setup.Seed <= 12 && !found; ++setup.Seed) {
        if (solo_run::Run(setup) != "activate returned") continue;
        const auto& head = game::Ships[1].Seg[1];
        found = !EventLog().Lines("sound vqdat\\sfx\\pup.dat").empty() && game::ArenaMap[head.X][head.Y] == 1;
    }
    ASSERT_TRUE(found) << "no seed gave a game with a power-up taken and a crash into a wall";

    // The set-up: the build-in, then the countdown with its sounds, and the
    // first game frame starts a game track, played once and looped by the timer.
    const auto sounds = EventLog().Lines("sound");
    ASSERT_GE(sounds.size(), 4u);
    EXPECT_EQ(sounds[0].What, "sound vqdat\\sfx\\build.dat");
    EXPECT_EQ(sounds[1].What, "sound vqdat\\sfx\\countA.dat");
    EXPECT_EQ(sounds[2].What, "sound vqdat\\sfx\\countA.dat");
    EXPECT_EQ(sounds[3].What, "sound vqdat\\sfx\\countB.dat");
    const auto plays = EventLog().Lines("music play");
    ASSERT_FALSE(plays.empty());
    EXPECT_TRUE(plays[0].What == "music play vqdat\\thm\\1.dat looping=0 timer=1" ||
                plays[0].What == "music play vqdat\\thm\\2.dat looping=0 timer=1" ||
                plays[0].What == "music play vqdat\\thm\\3.dat looping=0 timer=1")
        << plays[0].What;
    EXPECT_LT(plays[0].Time, sounds[1].Time);

    // Food eaten and scored, the ship grown by one segment for each.
    const size_t eaten = EventLog().Lines("sound vqdat\\sfx\\eat.dat").size();
    EXPECT_GE(eaten, 1u);
    EXPECT_GT(game::Ships[1].Score, 0);
    EXPECT_GE(game::ShipLength(1), 10 + static_cast<int16_t>(eaten) - 1);  // a shot may cut the tail

    // Every key the pilot pressed turned the head at a crossing.
    EXPECT_GE(pilot::Turns(), 1);
    EXPECT_EQ(TurnsSeen(), pilot::Turns());

    // The power-up's text was shown in the middle of the arena.
    std::set<std::string> shown;
    for (const auto& frame : pilot::Frames())
        if (!frame.CurrentMessage.empty()) shown.insert(frame.CurrentMessage);
    EXPECT_FALSE(shown.empty());

    // The crash: the destruction sound, then the music fades out, and the
    // score goes to the score flow.
    const double crash = EventLog().Lines("sound vqdat\\sfx\\nuke.dat").back().Time;
    EXPECT_EQ(game::Ships[1].Speed, 0);
    EXPECT_TRUE(MusicFadedOutAfter(crash));
    EXPECT_EQ(HandedScores(), std::vector<double>{game::Ships[1].Score});

    // The same game again from the pilot's keys alone, as a plain script.
    const std::vector<std::string> log = platform::virt::Log();
    const std::string keys = pilot::Script();
    setup.Seed -= 1;
    setup.Script = keys;
    pilot::Fly({});
    EXPECT_EQ(solo_run::Run(setup), "activate returned");
    EXPECT_EQ(platform::virt::Log(), log);
}

INSTANTIATE_TEST_SUITE_P(ControlStyles, WholeGame, ::testing::Values(screens::Objective, screens::Relative, screens::Diagonal),
                         [](const auto& info) {
                             return std::string(info.param == screens::Objective  ? "Objective"
                                                : info.param == screens::Relative ? "Relative"
                                                                                : "Diagonal");
                         });

TEST_F(SoloGame, AShipThatDrivesASquareCrashesIntoItsOwnBody) {
    pilot::Fly({0, false, true, false});
    EXPECT_EQ(Unsteered(), "activate returned");
    EXPECT_EQ(pilot::Turns(), 3);
    EXPECT_EQ(game::Ships[1].Speed, 0);
    const auto& head = game::Ships[1].Seg[1];
    EXPECT_EQ(game::ArenaMap[head.X][head.Y], 0);
    EXPECT_TRUE(HeadOnOwnBody());
    EXPECT_EQ(EventLog().Lines("sound vqdat\\sfx\\nuke.dat").size(), 1u);
    EXPECT_TRUE(HandedScores().empty());  // no points, no score flow
}

// Keys pressed before "Go!" do nothing, and the first key after it turns at the first crossing.
TEST_F(SoloGame, EarlyKeysDoNothingTheFirstAfterGoTurns) {
    Unsteered();
    const double go = EventLog().FirstTime("sound vqdat\\sfx\\countB.dat");
    const double firstCount = EventLog().FirstTime("sound vqdat\\sfx\\countA.dat");
    ASSERT_GT(firstCount, 0);

    // Up and Down in every second of the countdown: the ship runs straight on
    // along row 13 into the right border.
    char script[200];
    std::snprintf(script, sizeof script, "%.3f key 38\n%.3f key 40\n%.3f key 38\n%.3f key 40\n", firstCount - 0.5,
                  firstCount + 0.5, go - 0.5, go - 0.05);
    Unsteered(script);
    for (const auto& frame : pilot::Frames()) {
        EXPECT_EQ(frame.HeadY, 13);
        EXPECT_EQ(frame.Dir, 4);
    }
    EXPECT_EQ(game::Ships[1].Seg[1].X, 36);
    EXPECT_EQ(game::Ships[1].Speed, 0);

    // Up just after "Go!": the head enters column 24 and turns up there.
    std::snprintf(script, sizeof script, "%.3f key 38\n", go + 0.05);
    Unsteered(script);
    const auto& frames = pilot::Frames();
    const auto turned = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f.Dir == 1; });
    ASSERT_NE(turned, frames.end());
    EXPECT_EQ(turned->HeadX, 24);
    EXPECT_EQ(std::prev(turned)->HeadX, 23);
}

// The bottom line's strip of a page, y 463 to 472, against the same strip
// with Text alone drawn there on the margin's grey.
bool BottomLineReads(const platform::Surface& page, const std::string& text) {
    platform::Surface expected;
    platform::CreateSurface(expected, 640, 480, 0);
    support::GFXPage = expected;
    support::FillBox(support::GFXPage, 0, 440, 640, 480, 0x101010);
    support::DrawFontTextCentered(text, 1, 463, support::SRCPAINT, 0, 0, support::NotGiven);
    for (int32_t y = 463; y < 473; ++y)
        for (int32_t x = 0; x < 640; ++x)
            if (page.Pixel(x, y) != support::GFXPage.Pixel(x, y)) return false;
    return true;
}

TEST_F(SoloGame, TimeCountsTheCountdownSecondsAndReads0003AtGo) {
    Unsteered();
    EXPECT_TRUE(BottomLineReads(pilot::FirstPageAt(0), "TIME: {FONT:4}00:00"));
    EXPECT_TRUE(BottomLineReads(pilot::FirstPageAt(2), "TIME: {FONT:4}00:02"));
    EXPECT_TRUE(BottomLineReads(pilot::FirstPageAt(3), "TIME: {FONT:4}00:03"));
    // "Go!" shows while the ship moves: the first frame drawn at 3 has moved it.
    const auto go = FramesDrawnAt(3);
    ASSERT_FALSE(go.empty());
    EXPECT_EQ(FramesDrawnAt(2).back().HeadX, 23);
    EXPECT_EQ(go.front().HeadX, 23);
    EXPECT_GT(game::Ships[1].Seg[1].X, 23);
}

// Frames per second tick and per quarter tick, and the period between
// presents in play, for the solo and the turbo game.
struct Pace {
    bool Turbo;
    std::set<size_t> FramesPerSecond;
    std::set<size_t> FramesPerQuarter;
    double Period;
};

class GamePace : public SoloGame, public ::testing::WithParamInterface<Pace> {};

// Ticks come on the game clock, and frames on the loop's own counts.
TEST_P(GamePace, TicksOnGameClockFramesOwnCount) {
    const Pace& pace = GetParam();
    solo_run::Setup setup;
    setup.Turbo = pace.Turbo;
    pilot::Fly({3, false, false, false});  // a game long enough for several quarters of play
    solo_run::Run(setup);
    for (int32_t second = 1; second <= 5; ++second)
        EXPECT_TRUE(pace.FramesPerSecond.count(FramesDrawnAt(second).size()))
            << "second " << second << ": " << FramesDrawnAt(second).size() << " frames";

    // The speed-up countdown loses a quarter at each quarter tick, from "Go!" on.
    const auto& frames = pilot::Frames();
    std::vector<size_t> ticks;
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i].Speed > 0 && frames[i].SpeedUpCountdown == frames[i - 1].SpeedUpCountdown - 1) ticks.push_back(i);
    ASSERT_GE(ticks.size(), 8u);
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_TRUE(pace.FramesPerQuarter.count(ticks[i] - ticks[i - 1])) << ticks[i] - ticks[i - 1];

    // The game clock grows by the period in single precision.
    float clock = 0;
    for (size_t i = 0; i + 1 < frames.size() && frames[i + 1].Speed > 0; ++i) {
        EXPECT_EQ(frames[i].GameClock, clock);
        clock = static_cast<float>(clock + (pace.Turbo ? 0.02f : 0.03f));
    }

    // Between two presents of the countdown lies the period (the virtual wait
    // ends within a message pass of it).
    const auto presents = EventLog().Lines("present");
    std::vector<double> periods;
    for (size_t i = 1; i < frames.size() && frames[i].GameSeconds < 3; ++i)
        periods.push_back(presents[frames[i].Present - 1].Time - presents[frames[i - 1].Present - 1].Time);
    ASSERT_GE(periods.size(), 60u);
    for (double period : periods) EXPECT_NEAR(period, pace.Period, 0.0015);
}

INSTANTIATE_TEST_SUITE_P(SoloAndTurbo, GamePace,
                         ::testing::Values(Pace{false, {34}, {9}, 0.03}, Pace{true, {50, 51}, {13}, 0.02}),
                         [](const auto& info) { return std::string(info.param.Turbo ? "Turbo" : "Solo"); });

// Escape in the countdown opens the pause menu; CONTINUE, or Escape in the
// menu, goes on with the same frame: the game runs exactly as it would have
// without the pause. The music loop timer runs only while the menu is open.
class PauseAndGoOn : public SoloGame, public ::testing::WithParamInterface<int16_t> {};

// After the pause the game goes on from the frame it stopped in.
TEST_P(PauseAndGoOn, ResumesWhereStopped) {
    Unsteered();
    const std::vector<std::string> unpaused = FrameStates();
    const double escape = EventLog().FirstTime("sound vqdat\\sfx\\countA.dat") - 0.5;  // the digit 3 shows

    bool timerInMenu = false, timerAfter = true;
    float clockInMenu = -1;
    char script[100];
    std::snprintf(script, sizeof script, "%.3f key 27\n%.3f key %d\n", escape, escape + 1.5, GetParam());
    solo_run::Setup setup;
    setup.Script = script;
    setup.Prepare = [&] {
        platform::virt::RequestTimedCall(escape + 1.0, [&] {
            timerInMenu = platform::IsTimerEnabled(platform::Timer::MusicLoop);
            clockInMenu = play::GameClock;
        });
        platform::virt::RequestTimedCall(escape + 2.0,
                                         [&] { timerAfter = platform::IsTimerEnabled(platform::Timer::MusicLoop); });
    };
    EXPECT_EQ(solo_run::Run(setup), "activate returned");
    const auto selects = EventLog().Lines("sound vqdat\\sfx\\select.dat");
    ASSERT_FALSE(selects.empty());
    EXPECT_NEAR(selects.front().Time, escape, 0.04);  // the menu opens in the next frame
    EXPECT_TRUE(timerInMenu);
    EXPECT_FALSE(timerAfter);
    EXPECT_EQ(FrameStates(), unpaused);

    // The frame that opened the menu is presented after the menu's own frames.
    const auto& frames = pilot::Frames();
    const auto paused = std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.GameClock == clockInMenu; });
    ASSERT_NE(paused, frames.end());
    ASSERT_NE(paused, frames.begin());
    EXPECT_GT(paused->Present - std::prev(paused)->Present, 30);
}

INSTANTIATE_TEST_SUITE_P(ContinueOrEscape, PauseAndGoOn, ::testing::Values(13, 27),
                         [](const auto& info) { return std::string(info.param == 13 ? "Continue" : "Escape"); });

// QUIT in play without points ends the game without the score flow.
TEST_F(SoloGame, QuitWithoutPointsSkipsTheScoreFlow) {
    Unsteered();
    const double escape = EventLog().FirstTime("sound vqdat\\sfx\\countB.dat") + 0.5;  // the ship on its way
    char script[100];
    std::snprintf(script, sizeof script, "%.3f key 27\n%.3f key 40\n%.3f key 13\n", escape, escape + 1.0, escape + 1.5);
    EXPECT_EQ(Unsteered(script), "activate returned");
    const auto nukes = EventLog().Lines("sound vqdat\\sfx\\nuke.dat");
    ASSERT_EQ(nukes.size(), 1u);
    EXPECT_GT(nukes[0].Time, escape + 1.5);
    EXPECT_TRUE(MusicFadedOutAfter(nukes[0].Time));
    EXPECT_EQ(game::Ships[1].Speed, 2);  // not crashed
    EXPECT_GT(game::Ships[1].Seg[1].X, 23);
    EXPECT_EQ(game::Ships[1].Score, 0);
    EXPECT_TRUE(HandedScores().empty());
}

TEST_F(SoloGame, QuitWithPointsHandsThemToTheScoreFlow) {
    pilot::Fly({1, false, false, true});
    EXPECT_EQ(Unsteered(), "activate returned");
    EXPECT_EQ(EventLog().Lines("sound vqdat\\sfx\\eat.dat").size(), 1u);
    EXPECT_GT(game::Ships[1].Speed, 0);  // quit, not crashed
    ASSERT_GT(game::Ships[1].Score, 0);
    EXPECT_EQ(HandedScores(), std::vector<double>{game::Ships[1].Score});
}

// A standard MIDI file of one track that ends after Seconds (at 120 beats a minute).
void WriteShortTrack(const std::string& path, double seconds) {
    const int ticks = static_cast<int>(seconds * 2 * 96);
    std::string track = {0x00, char(0xFF), 0x51, 0x03, 0x07, char(0xA1), 0x20};  // tempo: 500,000 us a beat
    std::string delta;  // variable-length quantity
    for (int v = ticks, first = 1; first || v > 0; v >>= 7, first = 0)
        delta.insert(delta.begin(), static_cast<char>((v & 0x7F) | (first ? 0 : 0x80)));
    track += delta + std::string{char(0xFF), 0x2F, 0x00};
    std::ofstream file(path, std::ios::binary);
    file << std::string("MThd\0\0\0\6\0\0\0\1\0\x60", 14) << "MTrk";
    const auto size = static_cast<uint32_t>(track.size());
    file << char(size >> 24) << char(size >> 16) << char(size >> 8) << char(size) << track;
}

// A game track that ends is followed in the next frame by a new one, but not
// within 10 frames of the last start; while the pause menu is open the loop
// timer starts the track again.
struct ShortTrack {
    double Seconds;
    double Gap;  // from one start to the next
};

class GameMusic : public SoloGame, public ::testing::WithParamInterface<ShortTrack> {};

// In a game a new random track follows the one that ended.
TEST_P(GameMusic, ARandomTrackFollowsItsEnd) {
    solo_run::Setup setup;
    setup.Prepare = [] {
        for (const char* n : {"1", "2", "3"}) WriteShortTrack(std::string("vqdat/thm/") + n + ".dat", GetParam().Seconds);
    };
    Unsteered();  // for the time of the countdown
    const double escape = EventLog().FirstTime("sound vqdat\\sfx\\countA.dat") + 0.5;
    char script[100];
    std::snprintf(script, sizeof script, "%.3f key 27\n%.3f key 13\n", escape, escape + 2);
    setup.Script = script;
    solo_run::Run(setup);
    const auto plays = EventLog().Lines("music play");
    std::vector<testing_support::LogLine> once, looped;
    for (const auto& play : plays) (play.What.find("looping=0 timer=1") != std::string::npos ? once : looped).push_back(play);
    ASSERT_GE(once.size(), 6u);
    ASSERT_FALSE(looped.empty());  // the loop timer, in the menu
    EXPECT_GT(looped.front().Time, escape);
    EXPECT_LT(looped.back().Time, escape + 2.1);
    for (size_t i = 1; i < once.size(); ++i) {
        const double gap = once[i].Time - once[i - 1].Time;
        if (once[i].Time > escape && once[i - 1].Time < looped.back().Time) continue;  // the menu came between
        EXPECT_GE(gap, GetParam().Gap) << once[i].What << " at " << once[i].Time;
        EXPECT_LT(gap, GetParam().Gap + 0.035) << once[i].What << " at " << once[i].Time;
    }
    std::set<std::string> tracks;
    for (const auto& play : once) tracks.insert(play.What);
    EXPECT_GE(tracks.size(), 2u);  // chosen at random
}

// A track of half a second is followed one frame after its end; one of a tenth
// waits out the 10 frames of grace after its start.
INSTANTIATE_TEST_SUITE_P(Tracks, GameMusic, ::testing::Values(ShortTrack{0.5, 0.5}, ShortTrack{0.1, 11 * 0.03}),
                         [](const auto& info) { return std::string(info.param.Seconds > 0.2 ? "HalfSecond" : "TenthOfASecond"); });

// While the game runs, the runner's state dump shows its seconds, its clock and
// its message queue; once it has returned, they are gone.
TEST_F(SoloGame, TheStateDumpShowsTheRunningGamesClock) {
    Unsteered();
    const auto counts = EventLog().Lines("sound vqdat\\sfx\\countA.dat");
    ASSERT_EQ(counts.size(), 2u);
    const double second1 = (counts[0].Time + counts[1].Time) / 2;  // between the first two ticks
    std::string during, after;
    solo_run::Setup setup;
    setup.Prepare = [&] { platform::virt::RequestTimedCall(second1, [&] { during = tools::GameStateJson(); }); };
    setup.AfterGame = [&] { after = tools::GameStateJson(); };
    EXPECT_EQ(solo_run::Run(setup), "activate returned");
    EXPECT_NE(during.find("\"GameSeconds\": 1,"), std::string::npos) << during;
    EXPECT_NE(during.find("\"MessageQueue\": \"\""), std::string::npos) << during;
    EXPECT_EQ(after.find("GameSeconds"), std::string::npos);
}

}  // namespace
