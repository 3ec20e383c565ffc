// The intro on the virtual platform: its length and its sound and music cues
// frame by frame, the pages it presents (stars, fly-bys, splash, typed story,
// credits), and Enter or Escape ending it after any frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/starfield.h"
#include "platform/surface.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "screens/input_capture.h"
#include "shell/intro.h"
#include "shell/main_window.h"
#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "support/music.h"
#include "support/rounding.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"
#include "tools/png/png_file.h"

namespace {

using platform::Surface;
using platform::virt::InputEvent;
using platform::virt::InputKind;
using support::SRCAND;
using support::SRCPAINT;
using testing_support::EventLog;

// ---- Frames and presents -------------------------------------------------

// The story pages' lengths, carriage returns included.
constexpr int PageLengths[10 + 1] = {0, 75, 155, 22, 53, 54, 206, 32, 118, 32, 47};

int PhaseFrames(int phase) {
    switch (phase) {
        case 0: return 1;
        case 1:
        case 3: return 44;
        case 2:
        case 4: return 40;
        case 15: return 25;
        case 16: return 100;
        default: return PageLengths[phase - 4] + 49;
    }
}

// The intro's frames counted from 1: the n-th frame of a phase.
int Frame(int phase, int n) {
    int before = 0;
    for (int p = 0; p < phase; ++p) before += PhaseFrames(p);
    return before + n;
}

constexpr int LastFrame = 1578;

// The number of frame f's own present: the frames up to it plus the white
// flashes presented inside frame 1 and inside the last frame of phase 2.
int PresentOfFrame(int f) { return f + 1 + (f >= Frame(2, 40) ? 1 : 0); }

// ---- Running the intro ---------------------------------------------------

// Stars 26 to 200 get values the intro must leave alone; drawn, they would show
// as white dots all over the page.
support::Star OuterStar(int i) {
    support::Star star;
    star.X = static_cast<float>(i + 60);
    star.Y = static_cast<float>(30 + i % 170);
    star.Speed = 15;
    star.Angle = static_cast<int16_t>(i);
    star.Radius = static_cast<int16_t>(i + 1);
    return star;
}

bool SameStar(const support::Star& a, const support::Star& b) {
    return a.X == b.X && a.Y == b.Y && a.Speed == b.Speed && a.Angle == b.Angle && a.Radius == b.Radius;
}

// What the intro left when it returned.
struct IntroOutcome {
    bool Returned = false;
    int32_t KeyCode = 0;
    std::string MusicFile;
    int16_t MusicPlaying = 0;
    bool LoopTimerOn = false;
    support::Star Stars[support::StarCount + 1];
};

int32_t keyBeforeIntro = 0;
IntroOutcome outcome;

// Font 2 draws lower-case letters with the capitals' glyphs; a blue mark
// carrying each character's code in its cell makes every character look its
// own, so that the pages compared below show the exact texts, case included.
void MarkFontTwoCharacters() {
    platform::Surface& strip = support::FontBMP[1];
    for (uint32_t c = 32; c <= 123; ++c) {
        const int32_t x = 11 * static_cast<int32_t>(c - 32) + static_cast<int32_t>(c % 10);
        platform::SetPixel(strip, x, 9, strip.Pixel(x, 9) | c << 16);
    }
}

void IntroActivate() {
    MarkFontTwoCharacters();
    for (int i = 26; i <= support::StarCount; ++i) support::Stars[i] = OuterStar(i);
    screens::LastKeyCode = keyBeforeIntro;
    platform::virt::AddLogLine("intro starts");
    shell::PlayIntro();
    platform::virt::AddLogLine("intro returned");
    outcome.Returned = true;
    outcome.KeyCode = screens::LastKeyCode;
    outcome.MusicFile = support::MusicFile;
    outcome.MusicPlaying = support::IsMusicPlaying();
    outcome.LoopTimerOn = platform::IsTimerEnabled(platform::Timer::MusicLoop);
    for (int i = 0; i <= support::StarCount; ++i) outcome.Stars[i] = support::Stars[i];
}

// Runs the intro in the window as the program does, set up by the window's
// own load handler, with key, mouse and music-loop handlers; snapshots of the
// presented page are taken at the given times.
void RunIntro(const std::vector<InputEvent>& input, const std::vector<double>& snapshots = {}, double until = 0,
              int32_t keyBefore = 0) {
    platform::virt::Options options;
    options.Until = until;
    testing_support::FreshMachine(options);
    for (const InputEvent& event : input) platform::virt::Schedule(event);
    for (double t : snapshots) platform::virt::RequestSnapshot(t);
    keyBeforeIntro = keyBefore;
    outcome = IntroOutcome{};
    screens::LastKeyTime = 0;  // the key guard starts afresh with the machine
    platform::WindowHandlers handlers;
    handlers.Load = &shell::Form_Load;
    handlers.Activate = &IntroActivate;
    handlers.KeyDown = &screens::Form_KeyDown;
    handlers.MouseDown = &screens::Form_MouseDown;
    handlers.MusicLoopTimer = &shell::MusicLoopTimer_Timer;
    platform::RunMainWindow(handlers);
}

// The times of the presents of a run, numbered from 1.
std::vector<double> PresentTimes() {
    std::vector<double> times{0};
    for (double t : EventLog().Times("present ")) times.push_back(t);
    return times;
}

// A moment in the middle of the wait that follows frame f's present.
double DuringFrame(const std::vector<double>& presentTimes, int f) { return presentTimes[PresentOfFrame(f)] + 0.02; }

// ---- Pages ---------------------------------------------------------------

// The page as a frame should show it: black, stars 1 to 25 as solid 2 x 2 dots
// at their doubled positions in their grey, then the phase's drawing, then the bars.
Surface ExpectedPage(const support::Star* stars, const std::function<void()>& draw) {
    support::ClearScreen(0, -1, 0);
    for (int i = 1; i <= 25; ++i) {
        const int32_t x = support::RoundHalfEven(2.0 * stars[i].X), y = support::RoundHalfEven(2.0 * stars[i].Y);
        const uint32_t grey = 0x111111u * static_cast<uint32_t>(stars[i].Speed);
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx) platform::SetPixel(support::GFXPage, x + dx, y + dy, grey);
    }
    draw();
    screens::DrawScreenBars();
    return support::GFXPage;
}

// The same without stars, for pages compared over whatever stars lie under them.
Surface ExpectedPageWithoutStars(const std::function<void()>& draw) {
    support::Star none[26];
    for (support::Star& star : none) star.X = 400, star.Y = -20;  // off the page
    return ExpectedPage(none, draw);
}

// Whether actual is expected with some star grey ORed in.
bool ExpectedOverAStar(uint32_t actual, uint32_t expected) {
    for (uint32_t speed = 1; speed <= 15; ++speed)
        if (actual == (expected | 0x111111u * speed)) return true;
    return false;
}

// Compares two pages; with overStars, a pixel may also carry a star's grey ORed
// under the expected colour. Writes both pages as PNGs when they differ.
::testing::AssertionResult SamePage(const Surface& actual, const Surface& expected, const std::string& name,
                                    bool overStars = false) {
    if (actual.Width != expected.Width || actual.Height != expected.Height)
        return ::testing::AssertionFailure() << name << ": page size " << actual.Width << "x" << actual.Height;
    int differences = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < actual.Height; ++y) {
        for (int x = 0; x < actual.Width; ++x) {
            const uint32_t a = actual.Pixel(x, y), e = expected.Pixel(x, y);
            const bool same = a == e || (overStars && ExpectedOverAStar(a, e));
            if (!same && differences++ == 0) firstX = x, firstY = y;
        }
    }
    if (differences == 0) return ::testing::AssertionSuccess();
    // Kept for a look after the run, beside the build's own files rather than
    // in the temporary folder, which the tests leave empty.
    static const std::string folder = [] {
        const std::filesystem::path kept = std::filesystem::current_path() / "test-failures" / "intro";
        std::filesystem::create_directories(kept);
        return kept.string();
    }();
    const std::string path = folder + "/" + name;
    tools::WritePng(path + "_actual.png", actual);
    tools::WritePng(path + "_expected.png", expected);
    return ::testing::AssertionFailure() << name << ": " << differences << " pixels differ, the first at (" << firstX
                                         << ", " << firstY << "); see " << path << "_actual.png";
}

bool AllBlack(const Surface& page) {
    for (uint32_t pixel : page.Pixels)
        if (pixel != 0) return false;
    return !page.Pixels.empty();
}

void StoryText(const std::string& text, int32_t top) {
    support::DrawFontTextWrapped(text, 180, top, 300, 2, 0, 0, SRCPAINT, 0, 0, 1.5f, 0, 0);
}

void LogoSplash() { platform::BitBlt(support::GFXPage, 0, 0, 640, 480, support::Screens, 0, 480, SRCPAINT); }

// The giant ship: the head (its Tiles row given) at headX and ten body pieces
// (row 16) each step further, every piece 16 x 16 stretched to 240 x 240 at
// y 120, its mask ANDed and its picture ORed.
void GiantShip(int32_t headX, int32_t headRow, int32_t step) {
    for (int piece = 0; piece <= 10; ++piece) {
        const int32_t x = headX + step * piece, sourceY = 16 * (piece == 0 ? headRow : 16);
        platform::StretchBlt(support::GFXPage, x, 120, 240, 240, support::Tiles, 16, sourceY, 16, 16, SRCAND);
        platform::StretchBlt(support::GFXPage, x, 120, 240, 240, support::Tiles, 0, sourceY, 16, 16, SRCPAINT);
    }
}

void Credits() {
    support::DrawFontTextCentered("Drelmont Presents", 2, 225, SRCPAINT, SRCAND, 0, support::NotGiven, 0, -1, 20, 20);
    support::DrawFontTextCentered("With Special Thanks To Tovikan, Selvaine,", 2, 255, SRCPAINT, SRCAND, 0);
    support::DrawFontTextCentered("And Brannoch For Pewtrix...", 2, 270, SRCPAINT, SRCAND, 0);
}

// The ten pages in full, as they stand once typed.
const char* const FullPages[10 + 1] = {
    "",
    "There is no war so cold as\rthat fought in the depths of\rinterstellar space.",
    "The arms race lasted many\rhundreds of years, sporadic\routbursts of pitched battle\rbetween the stars "
    "scattering\rthe airless void with the\rdetritus of death.",
    "And then, it was over.",
    "But a new hazard had arisen\rin the wake of the war...",
    "The heavens were littered\rwith the debris of conflict.",
    "Ruined hulks and yawning,\rderelict space-stations\rdrifted haphazardly along\rdangerously "
    "unpredictable\rorbits above living worlds,\rwhile star-killing\rsuperweapons slept uneasily\rin the cold "
    "reaches of space.",
    "And so we created the\rcoilships.",
    "Massive self-aware robotic\rvessels wove through the\rskies, consuming and\rprocessing the waste of "
    "a\rfruitless conflict.",
    "And as they fed, so they\rgrew...",
    "And alone in the darkness,\rthey began to think.",
};
// Each page's block starts 7 pixels higher for each of its lines.
constexpr int32_t PageLines[10 + 1] = {0, 3, 6, 1, 2, 2, 8, 2, 5, 2, 2};

// One full run without any key, its log and presents kept for the tests below.
struct WholeRun {
    std::vector<std::string> Log;
    std::vector<double> Presents;
    IntroOutcome Outcome;
    bool EndedBlack = false;
};

const WholeRun& WholeIntro() {
    static const WholeRun run = [] {
        RunIntro({});
        return WholeRun{platform::virt::Log(), PresentTimes(), outcome, AllBlack(platform::virt::LastPresented())};
    }();
    return run;
}

// ---- The whole intro -----------------------------------------------------

struct Cue {
    int PresentsBefore;
    std::string Event;
    bool operator==(const Cue&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cue& cue) {
    return out << "{" << cue.PresentsBefore << ", " << cue.Event << "}";
}

TEST(IntroWhole, SoundAndMusicCuesComeInTheirFramesAndInOrder) {
    const WholeRun& run = WholeIntro();
    std::vector<Cue> cues;
    int presents = 0;
    bool started = false;
    for (const std::string& event : EventLog(run.Log).Events()) {
        if (event == "intro starts") started = true;
        if (!started) continue;
        if (event.starts_with("present ")) ++presents;
        if (event.starts_with("sound ") || event.starts_with("music ")) cues.push_back({presents, event});
    }

    // A cue of frame f comes after the presents before frame f's own.
    auto in = [](int phase, int n) { return PresentOfFrame(Frame(phase, n)) - 1; };
    std::vector<Cue> expected = {
        {in(0, 1), "sound vqdat\\sfx\\driveby.dat"},  // after the first white flash
        {in(1, 44), "sound vqdat\\sfx\\score.dat"},
        {in(2, 40), "sound vqdat\\sfx\\driveby.dat"},  // after the second white flash
        {in(3, 6), "sound vqdat\\sfx\\eat.dat"},
        {in(4, 40), "music stop"},  // PlayMusic stops whatever played first
        {in(4, 40), "music play vqdat\\thm\\4.dat looping=1 timer=1"},
    };
    for (int n = 1; n <= 25; ++n) expected.push_back({in(15, n), "music volume " + std::to_string(50 - n)});
    for (int n = 1; n <= 25; ++n) expected.push_back({in(16, n), "music volume " + std::to_string(25 - n)});
    expected.push_back({in(16, 26), "music stop"});
    const int all = PresentOfFrame(LastFrame) + 1;  // the black flash last
    expected.push_back({all, "music stop"});
    expected.push_back({all, "music volume 50"});
    EXPECT_EQ(cues, expected);
    EXPECT_EQ(static_cast<int>(run.Presents.size()) - 1, all);
}

TEST(IntroWhole, KeepsItsFrameRateAndHoldsTheBlackPageAtTheEnd) {
    const WholeRun& run = WholeIntro();
    const std::vector<double>& presents = run.Presents;
    ASSERT_EQ(static_cast<int>(presents.size()) - 1, PresentOfFrame(LastFrame) + 1);

    // Every frame starts 0.04 s after the one before, give or take a few
    // message passes, except after the two frames that hold a white flash:
    // those overrun their period, and the next frame follows at once.
    const int flashFrames[] = {1, Frame(2, 40)};
    auto holdsFlash = [&](int f) { return f == flashFrames[0] || f == flashFrames[1]; };
    for (int f = 2; f <= LastFrame + 1; ++f) {
        const int firstPresent = f > LastFrame ? PresentOfFrame(LastFrame) + 1 : PresentOfFrame(f) - holdsFlash(f);
        const double step = presents[firstPresent] - presents[PresentOfFrame(f - 1)];
        if (holdsFlash(f - 1)) {
            EXPECT_LE(step, 0.0015) << "frame " << f;
        } else {
            EXPECT_GE(step, 0.039) << "frame " << f;
            EXPECT_LE(step, 0.0415) << "frame " << f;
        }
    }
    const EventLog log(run.Log);
    const double start = log.TimeOfExactly("intro starts"), end = log.TimeOfExactly("intro returned");
    EXPECT_NEAR(end - start, (LastFrame + 1) * 0.04, 0.4);
    EXPECT_GE(end - presents.back(), 0.0395);  // the black page held (times logged to the millisecond)
    ASSERT_TRUE(run.Outcome.Returned);
    EXPECT_TRUE(run.EndedBlack);
}

TEST(IntroWhole, LeavesNoMusicVolume50AndStars26To200AsTheyWere) {
    const IntroOutcome& outcome = WholeIntro().Outcome;
    ASSERT_TRUE(outcome.Returned);
    EXPECT_EQ(outcome.MusicFile, "");
    EXPECT_EQ(outcome.MusicPlaying, 0);
    EXPECT_FALSE(outcome.LoopTimerOn);
    for (int i = 26; i <= support::StarCount; ++i) EXPECT_TRUE(SameStar(outcome.Stars[i], OuterStar(i))) << "star " << i;
    // Stars 1 to 25 stayed in the intro's band.
    for (int i = 1; i <= 25; ++i) {
        EXPECT_GE(outcome.Stars[i].X, 0) << i;
        EXPECT_LE(outcome.Stars[i].X, 320) << i;
        EXPECT_GE(outcome.Stars[i].Y, 20) << i;
        EXPECT_LE(outcome.Stars[i].Y, 239) << i;
        EXPECT_GE(outcome.Stars[i].Speed, 1) << i;
        EXPECT_LE(outcome.Stars[i].Speed, 15) << i;
    }
}

TEST(IntroWhole, EveryStoryPageStandsCompleteInItsPlace) {
    const WholeRun& run = WholeIntro();
    std::vector<double> times;
    for (int page = 1; page <= 10; ++page)
        times.push_back(DuringFrame(run.Presents, Frame(page + 4, PhaseFrames(page + 4))));  // its last frame
    RunIntro({}, times);
    const auto& snaps = platform::virt::Snapshots();
    for (int page = 1; page <= 10; ++page) {
        ASSERT_TRUE(snaps[page - 1].Taken);
        const Surface expected =
            ExpectedPageWithoutStars([&] { StoryText(FullPages[page], 240 - 7 * PageLines[page]); });
        EXPECT_TRUE(SamePage(snaps[page - 1].Page, expected, "intro_page_" + std::to_string(page), true));
    }
}

TEST(IntroWhole, EarlierKeysOtherKeysAndButtonsDoNotEndIt) {
    const double third = WholeIntro().Presents.back() / 3;
    RunIntro({{1.0, InputKind::Key, 32, 0},
              {third, InputKind::Key, 65, 0},
              {third * 2, InputKind::Click, 1, 0},
              {third * 2 + 1, InputKind::Click, 2, 0}},
             {}, 0, 13);
    ASSERT_TRUE(outcome.Returned);
    EXPECT_EQ(static_cast<int>(PresentTimes().size()) - 1, PresentOfFrame(LastFrame) + 1);
    EXPECT_EQ(outcome.KeyCode, 2);  // the right button, kept
}

TEST(IntroStars, TheFirst25DriftLeftAndComeBackAtTheRightEdge) {
    // The stars as each of frames 2 to 41 left them, from runs ended right after it.
    const std::vector<double>& presents = WholeIntro().Presents;
    std::vector<std::vector<support::Star>> frames;
    for (int f = 2; f <= 41; ++f) {
        RunIntro({{DuringFrame(presents, f), InputKind::Key, 27, 0}});
        ASSERT_TRUE(outcome.Returned);
        frames.emplace_back(outcome.Stars, outcome.Stars + 26);
    }
    int comebacks = 0;
    for (size_t k = 1; k < frames.size(); ++k) {
        for (int i = 1; i <= 25; ++i) {
            const support::Star &before = frames[k - 1][i], &now = frames[k][i];
            SCOPED_TRACE("frame " + std::to_string(k + 2) + ", star " + std::to_string(i));
            const double moved = before.X - std::max(1.0, before.Speed / 7.5);
            if (moved < 0) {
                ++comebacks;
                EXPECT_EQ(now.X, 320);
                EXPECT_EQ(now.Y, static_cast<int>(now.Y));
                EXPECT_GE(now.Y, 20);
                EXPECT_LE(now.Y, 239);
                EXPECT_GE(now.Speed, 1);
                EXPECT_LE(now.Speed, 15);
            } else {
                EXPECT_FLOAT_EQ(now.X, static_cast<float>(moved));  // a star at 0 stays for one frame
                EXPECT_EQ(now.Y, before.Y);
                EXPECT_EQ(now.Speed, before.Speed);
            }
        }
    }
    EXPECT_GT(comebacks, 0);
}

// ---- Single frames, and the end after them -------------------------------

struct FrameCase {
    const char* Name;
    int Phase;
    int N;        // the frame of the phase
    int32_t Key;  // Enter or Escape, pressed while that frame waits
    std::function<void()> Draw;
    bool MusicHadStarted;
};

std::vector<FrameCase> FrameCases() {
    return {
        // First flight: the head enters in the second frame, the splash appears in the tenth.
        {"first_flight_2", 1, 2, 13, [] { GiantShip(560, 14, 240); }, false},
        {"first_flight_9", 1, 9, 27, [] { GiantShip(0, 14, 240); }, false},
        {"first_flight_10", 1, 10, 13, [] { LogoSplash(); GiantShip(-80, 14, 240); }, false},
        {"splash_held", 2, 20, 27, [] { LogoSplash(); }, false},
        // Return flight: the splash is gone from the tenth frame.
        {"return_flight_1", 3, 1, 13, [] { LogoSplash(); GiantShip(-240, 15, -240); }, false},
        {"return_flight_9", 3, 9, 27, [] { LogoSplash(); GiantShip(400, 15, -240); }, false},
        {"return_flight_10", 3, 10, 13, [] { GiantShip(480, 15, -240); }, false},
        {"return_flight_40", 3, 40, 13, [] { GiantShip(2880, 15, -240); }, false},
        {"return_flight_44", 3, 44, 27, [] { GiantShip(3200, 15, -240); }, false},
        {"pause", 4, 1, 13, [] {}, false},
        // Typing: one character a frame, the carriage return a frame of its own.
        {"page_1_letter_1", 5, 1, 27, [] { StoryText("T", 219); }, true},
        {"page_1_first_line", 5, 26, 13, [] { StoryText("There is no war so cold as", 219); }, true},
        {"page_1_return", 5, 27, 27, [] { StoryText("There is no war so cold as", 219); }, true},
        {"page_1_second_line", 5, 28, 13, [] { StoryText("There is no war so cold as\rt", 219); }, true},
        {"page_3_five", 7, 5, 27, [] { StoryText("And t", 233); }, true},
        {"page_3_complete", 7, 22, 13, [] { StoryText("And then, it was over.", 233); }, true},
        {"page_3_last", 7, 71, 27, [] { StoryText("And then, it was over.", 233); }, true},
        {"page_6_half", 10, 100, 13, [] { StoryText(std::string(FullPages[6]).substr(0, 100), 184); }, true},
        {"fade", 15, 10, 27, [] {}, true},
        {"credits_1", 16, 1, 13, [] { Credits(); }, true},
        {"credits_100", 16, 100, 27, [] { Credits(); }, true},
    };
}

TEST(IntroFrames, EachPhaseDrawsItsFrameAndEnterOrEscapeEndsIt) {
    const std::vector<double>& presents = WholeIntro().Presents;
    for (const FrameCase& c : FrameCases()) {
        SCOPED_TRACE(c.Name);
        const int f = Frame(c.Phase, c.N);
        const double t = DuringFrame(presents, f);
        RunIntro({{t, InputKind::Key, c.Key, 0}}, {t});
        ASSERT_TRUE(outcome.Returned);

        // The frame as drawn, with the stars where the intro left them.
        const Surface expected = ExpectedPage(outcome.Stars, c.Draw);
        EXPECT_TRUE(SamePage(platform::virt::Snapshots()[0].Page, expected, std::string("intro_") + c.Name));

        // After the key: the frame's own present was the last of the intro's
        // frames; then only the black flash, the music stopped and volume 50.
        std::vector<std::string> after;
        int presentsBefore = 0;
        for (const auto& line : EventLog().Lines()) {
            if (line.Time <= t) {
                presentsBefore += line.What.starts_with("present ") ? 1 : 0;
            } else if (!line.What.starts_with("exit")) {
                after.push_back(line.What);
            }
        }
        EXPECT_EQ(presentsBefore, PresentOfFrame(f));
        const std::string blackFlash = "present " + std::to_string(PresentOfFrame(f) + 1);
        EXPECT_EQ(after, (std::vector<std::string>{blackFlash, "music stop", "music volume 50", "intro returned"}));
        EXPECT_TRUE(AllBlack(platform::virt::LastPresented()));
        EXPECT_GE(EventLog().TimeOfExactly("intro returned") - EventLog().TimeOfExactly(blackFlash), 0.0395);
        EXPECT_EQ(outcome.KeyCode, c.Key);
        EXPECT_EQ(outcome.MusicFile, "");
        EXPECT_EQ(outcome.MusicPlaying, 0);
        EXPECT_FALSE(outcome.LoopTimerOn);
        EXPECT_EQ(EventLog().TimeOfExactly("music play vqdat\\thm\\4.dat looping=1 timer=1") >= 0, c.MusicHadStarted);
        for (int i = 26; i <= support::StarCount; ++i)
            EXPECT_TRUE(SameStar(outcome.Stars[i], OuterStar(i))) << "star " << i;
    }
}

}  // namespace
