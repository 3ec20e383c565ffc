// The "Game Over" tally: the total's rounding, the count frame by frame with
// its sounds, the lines where they stand, and the ending on a fresh Enter.
#include <gtest/gtest.h>

#include "game/arena.h"
#include "game/turbo_game.h"
#include "online/final_tally.h"
#include "support/frame_timing.h"
#include "support/number_text.h"
#include "tests/online/online_machine.h"
#include "tests/online/score_frames.h"
#include "tests/screens/screen_machine.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using screen_machine::InputEvent;
using screen_machine::Key;
using support::NumberText;
using testing_support::EventLog;

const std::string Move = "sound vqdat\\sfx\\move.dat";

struct TotalCase {
    double Score;
    int16_t Bonus;
    int16_t Turbo;
    int32_t Total;
};

TEST(FinalTally, TheTotalIsRoundedHalfToEven) {
    for (const TotalCase& c : {TotalCase{1000, 20, -1, 1550}, TotalCase{1001, 0, -1, 1351}, TotalCase{50, 5, 0, 52},
                               TotalCase{30, 5, 0, 32}, TotalCase{150, 12, -1, 220}, TotalCase{7, 0, 0, 7},
                               // Near the largest total: just under it, and past it (where it stops).
                               TotalCase{1590728627, 0, -1, 2147483646}, TotalCase{1590728628, 0, -1, 2147483647},
                               TotalCase{2147483647, 0, 0, 2147483647}, TotalCase{2147483647, 1, 0, 2147483647},
                               TotalCase{2147483647, 100, -1, 2147483647}, TotalCase{1073741823, 100, 0, 2147483646},
                               TotalCase{1073741824, 100, 0, 2147483647}}) {
        game::DifficultyBonus = c.Bonus;
        game::TurboGame = c.Turbo;
        EXPECT_EQ(online::TalliedTotal(c.Score), c.Total) << c.Score << " +" << c.Bonus << "% turbo " << c.Turbo;
    }
}

// Runs the tally of one score from 0.1 s on; returns the total it gives back.
double RunTally(double score, int16_t bonus, int16_t turbo, const std::vector<InputEvent>& input) {
    game::DifficultyBonus = bonus;
    game::TurboGame = turbo;
    double result = score;
    score_frames::KeepFirstFrames(8);
    online_machine::Run(
        "",
        [&] {
            support::Wait(0.1f);
            online::ShowFinalScore(result);
        },
        input, 10);
    return result;
}

struct CountCase {
    const char* Name;
    double Score;
    int16_t Bonus;
    int16_t Turbo;
    std::vector<int32_t> Shown;  // the number each frame presents, the total last
};

class TallyCount : public ::testing::TestWithParam<CountCase> {};

// Each frame of the tally shows the count before it moves on, and the total with its pieces.
TEST_P(TallyCount, ShowsCountThenTotal) {
    const CountCase& c = GetParam();
    const double total = RunTally(c.Score, c.Bonus, c.Turbo, {Key(1, 13)});
    EXPECT_EQ(total, c.Shown.back());

    const auto& frames = score_frames::Frames();
    ASSERT_GE(frames.size(), c.Shown.size());
    const bool turbo = c.Turbo != 0;
    for (size_t i = 0; i < c.Shown.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const platform::Surface& page = frames[i];
        EXPECT_TRUE(score_frames::Shows(page, 230, 259, score_frames::Centred(NumberText(c.Shown[i]), 3, 230, 30, 30)));
        EXPECT_TRUE(score_frames::Shows(page, 0, 40, score_frames::Bars(score_frames::Centred("Game Over", 1, 5, 30, 30))));
        EXPECT_TRUE(score_frames::Shows(page, 200, 219, score_frames::Centred("Your Score", 1, 200, 20, 20)));
        if (i + 1 < c.Shown.size()) {
            EXPECT_TRUE(score_frames::OnlyStars(page, 145, 184));  // no pieces of the sum while counting
            continue;
        }
        const std::string score = "SCORE: {FONT:3}" + NumberText(c.Score);
        const std::string bonus = "DIFFICULTY BONUS: {FONT:5}+" + NumberText(c.Bonus) + "%";
        EXPECT_TRUE(score_frames::Shows(page, 145, 184, [&](int32_t dc) {
            score_frames::Centred(score, 1, turbo ? 145 : 160, 10, 10)(dc);
            score_frames::Centred(bonus, 1, turbo ? 160 : 175, 10, 10)(dc);
            if (turbo) score_frames::Centred("TURBO BONUS: {FONT:5}+35%", 1, 175, 10, 10)(dc);
        }));
    }
    // A move sound for every counting frame, then the power-up and score sounds;
    // the fresh Enter ends it with the select sound and the white flash.
    std::vector<std::string> sounds(c.Shown.size() - 2, Move);
    sounds.insert(sounds.end(), {"sound vqdat\\sfx\\pup.dat", "sound vqdat\\sfx\\score.dat",
                                 "sound vqdat\\sfx\\select.dat"});
    EXPECT_EQ(EventLog().Sounds(), sounds);
    EXPECT_EQ(platform::virt::LastPresented().Pixel(320, 240), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TallyCount,
    ::testing::Values(CountCase{"Five", 5, 20, 0, {0, 5, 6}},
                      // The last step is capped at the score; no bonus leaves the total as it was.
                      CountCase{"SevenWithoutBonus", 7, 0, 0, {0, 5, 7, 7}},
                      // Turbo: the lines move up to make room for the turbo bonus; 12 + 12 / 100 x 47 = 17.64.
                      CountCase{"TurboTwelve", 12, 12, -1, {0, 5, 10, 12, 18}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct EndingCase {
    const char* Name;
    double Score;
    std::vector<InputEvent> Input;
    size_t MoveSounds;  // the counting frames: 15 a frame while Enter is held, else 5
    double EndsAt;      // the select sound, within 0.03 s
};

class TallyEnding : public ::testing::TestWithParam<EndingCase> {};

// Only a fresh press of Enter after the count ends the tally.
TEST_P(TallyEnding, FreshEnterEnds) {
    const EndingCase& c = GetParam();
    RunTally(c.Score, 0, 0, c.Input);
    EXPECT_EQ(EventLog().Events(Move).size(), c.MoveSounds);
    EXPECT_NEAR(EventLog().FirstTime("sound vqdat\\sfx\\select.dat"), c.EndsAt, 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TallyEnding,
    ::testing::Values(
        // Held through the end of the count: released at 1.5 s, pressed again at 2.
        EndingCase{"HeldThroughTheEnd", 300, {InputEvent{0.05, screen_machine::InputKind::Hold, 13, 1.5}, Key(2, 13)}, 20, 2},
        EndingCase{"PressedDuringTheCount", 300, {Key(0.2, 13), Key(2, 13)}, 60, 2},
        EndingCase{"OtherKeysDoNothing", 10, {Key(0.5, 27), Key(0.7, 32), screen_machine::Click(0.9, 1), Key(2, 13)}, 2,
                   2}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
