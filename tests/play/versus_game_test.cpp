// The versus game played whole on the virtual window: two ships steered by
// keys pressed where their heads are, matches to a winner, a tie and a quit,
// checked on the game's state and its dump, the log and the frames, with the
// boxes and the announcement closed by a key as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/game_records.h"
#include "game/pools.h"
#include "game/power_ups.h"
#include "platform/virtual/virtual_platform.h"
#include "play/game_clock.h"
#include "screens/modal_screens.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "tests/play/pilot.h"
#include "tests/play/solo_run.h"
#include "tests/screens/screen_machine.h"
#include "tests/test_support/event_log.h"
#include "tools/headless/state_dump.h"

namespace {

using game::Ships;
using testing_support::EventLog;

constexpr int16_t P1Up = 38, P1Right = 39;  // player 1's arrows that the turns take
constexpr int16_t P2Down = 83, P2Left = 65;  // player 2's S and A
constexpr int16_t Space = 32;

// Every box the match showed and its announcement, each closed with Space a
// little after it showed, as a player would. A box is the first page after
// the 16 steps of the fade that follow the destruction sound; the
// announcement follows the score sound.
class Referee {
public:
    void Watch() {
        pilot::EachPass([this] { Look(); });
    }
    const std::vector<platform::Surface>& Boxes() const { return boxes_; }
    const platform::Surface& Announcement() const { return announcement_; }
    // The pages presented after the last destruction sound: the fade's 16,
    // then the box or, after a quit, the white and the black flash.
    const std::vector<platform::Surface>& AfterLastNuke() const { return afterNuke_; }

private:
    void Look() {
        const auto& log = platform::virt::Log();
        for (; seen_ < log.size(); ++seen_) {
            const std::string event = testing_support::ParseLogLine(log[seen_]).What;
            if (event == "sound vqdat\\sfx\\nuke.dat") {
                presentsToBox_ = 17;
                afterNuke_.clear();
            } else if (event == "sound vqdat\\sfx\\score.dat") {
                presentsToAnnouncement_ = 3;
                presentsToBox_ = 0;
            } else if (event.rfind("present ", 0) == 0) {
                if (presentsToBox_ > 0 || (!afterNuke_.empty() && afterNuke_.size() < 18))
                    afterNuke_.push_back(platform::virt::LastPresented());
                if (presentsToBox_ > 0 && --presentsToBox_ == 0) {
                    // After a quit from the pause menu the fade is followed by the flashes instead.
                    if (platform::virt::LastPresented().Pixel(0, 0) != 0xFFFFFFu) {
                        boxes_.push_back(platform::virt::LastPresented());
                        pilot::Press(Space, 0.05);
                    }
                }
                if (presentsToAnnouncement_ > 0 && --presentsToAnnouncement_ == 0) {
                    announcement_ = platform::virt::LastPresented();
                    pilot::Press(Space, 0.05);
                }
            }
        }
    }

    size_t seen_ = 0;
    int presentsToBox_ = 0;
    int presentsToAnnouncement_ = 0;
    std::vector<platform::Surface> boxes_;
    std::vector<platform::Surface> afterNuke_;
    platform::Surface announcement_;
};

const std::vector<std::string> BoxTextsKnown = {"BOTH PLAYERS DESTROYED!", "PLAYER 1 DESTROYED!",
                                                "PLAYER 2 DESTROYED!"};

// The boxes of those texts as ShowMessageBox shows them over a black page,
// each in a machine of its own (before the match's, whose log the tests read).
const std::vector<platform::Surface>& KnownBoxes() {
    static std::vector<platform::Surface> boxes;
    if (boxes.empty())
        for (const auto& text : BoxTextsKnown) {
            screen_machine::Run([&] { screens::ShowMessageBox(text, 2, -1); }, {screen_machine::Key(0.2, Space)}, 1, {},
                                {0.1});
            boxes.push_back(screen_machine::SnapshotPage(0));
        }
    return boxes;
}

// Which boxes were shown, by their texts.
std::vector<std::string> BoxTexts(const std::vector<platform::Surface>& shown) {
    std::vector<std::string> found;
    for (const auto& page : shown) {
        std::string which = "(no box)";
        for (size_t i = 0; i < BoxTextsKnown.size(); ++i)
            if (page.Pixels == KnownBoxes()[i].Pixels) which = BoxTextsKnown[i];
        found.push_back(which);
    }
    return found;
}

// Every pixel of Text, as the announcement draws it (font 1, 20 x 20 glyphs,
// centred, its top at y 230), shows on the page.
bool AnnouncementShows(const platform::Surface& page, const std::string& text) {
    if (page.Pixels.empty()) return false;
    support::FillBox(support::GFXPage, 0, 0, 640, 480, 0);
    support::DrawFontTextCentered(text, 1, 230, support::SRCPAINT, support::SRCAND, 0, support::NotGiven, 0, 0, 20, 20);
    int32_t lit = 0;
    for (size_t i = 0; i < page.Pixels.size(); ++i) {
        if (support::GFXPage.Pixels[i] == 0) continue;
        if (page.Pixels[i] != support::GFXPage.Pixels[i]) return false;
        ++lit;
    }
    return lit > 0;
}

// A key pressed for a player when his head stands on a cell, so that he turns
// at the next cell (the head takes its key when it enters a cell); pressed
// once a round.
struct Turn {
    int16_t Player;
    int16_t X, Y;
    int16_t Key;
};

// What a test arranges before a frame, when its condition first holds in a round.
struct Arrangement {
    std::function<bool()> When;
    std::function<void()> Do;
};

class VersusGame : public ::testing::Test {
protected:
    void SetUp() override {
        KnownBoxes();
        pilot::Fly({});
    }

    // Plays a match; the turns are made in every round, the arrangements once a
    // round when their time comes, the arena opened up (only its border left)
    // at the first frame when Open.
    std::string Play(const std::vector<Turn>& turns, const std::vector<Arrangement>& arrangements = {},
                     bool open = true, const std::string& script = "", uint64_t seed = 1, double until = 300) {
        referee_.Watch();
        pilot::Watch([=, this] { Direct(turns, arrangements, open); });
        rounds_ = 0;
        firstFrame_ = true;
        solo_run::Setup setup;
        setup.Versus = true;
        setup.Seed = seed;
        setup.Until = until;
        setup.Script = script;
        return solo_run::Run(setup);
    }

    // The round now played, from 1.
    int Round() const { return rounds_; }
    // The frame just presented was drawn with GameSeconds at Seconds (no tick
    // nor round reset came between the last frame's end and its drawing).
    bool DrawnAt(int32_t seconds) const { return previous_ == seconds && play::GameSeconds == seconds; }

    Referee referee_;

private:
    void Direct(const std::vector<Turn>& turns, const std::vector<Arrangement>& arrangements, bool open) {
        if (firstFrame_ && open)
            for (int16_t x = 2; x <= 35; ++x)
                for (int16_t y = 2; y <= 24; ++y) game::ArenaMap[x][y] = 0;
        if (firstFrame_ || (play::GameSeconds < 0 && lastSeconds_ >= 3)) {
            ++rounds_;
            pressed_.clear();
            done_.clear();
        }
        firstFrame_ = false;
        previous_ = lastSeconds_;
        lastSeconds_ = play::GameSeconds;
        for (size_t i = 0; i < arrangements.size(); ++i)
            if (!done_.count(i) && arrangements[i].When()) {
                arrangements[i].Do();
                done_.insert(i);
            }
        if (play::GameSeconds < 3) return;
        for (size_t i = 0; i < turns.size(); ++i) {
            const auto& head = Ships[turns[i].Player].Seg[1];
            if (head.X == turns[i].X && head.Y == turns[i].Y && !pressed_.count(i)) {
                pilot::Press(turns[i].Key);
                pressed_.insert(i);
            }
        }
    }

    int rounds_ = 0;
    bool firstFrame_ = true;
    int32_t lastSeconds_ = 0;
    int32_t previous_ = 0;
    std::set<size_t> pressed_, done_;
};

// The head of Player has just entered (X, Y), in play.
std::function<bool()> HeadEnters(int16_t player, int16_t x, int16_t y) {
    return [=] {
        const auto& head = Ships[player].Seg[1];
        return play::GameSeconds >= 3 && head.X == x && head.Y == y && head.OffX == 0 && head.OffY == 0;
    };
}

std::function<bool()> AtGo() {
    return [] { return play::GameSeconds == 3; };
}

// A power-up fully grown on a cell.
void PlacePowerUp(int16_t kind, int16_t x, int16_t y) { game::PowerUp = {kind, x, y, -1, 6, 1, 15}; }

// The head icons in a player's part of the top margin.
int LivesShown(const platform::Surface& page, int16_t player) {
    int shown = 0;
    for (int i = 1; i <= 5; ++i) {
        const int32_t left = player == 1 ? 16 + 24 * i : 608 - 24 * i;
        bool lit = false;
        for (int32_t y = 16; y < 32 && !lit; ++y)
            for (int32_t x = left; x < left + 16 && !lit; ++x) lit = page.Pixel(x, y) != 0x101010u;
        shown += lit;
    }
    return shown;
}

// The virtual time of present number N.
double TimeOfPresent(int32_t n) { return EventLog().TimeOfExactly("present " + std::to_string(n)); }

// How many frames were presented between the first Later event and the last
// Earlier event before it; -1 when there is no such pair.
int PresentsBetween(const std::string& earlier, const std::string& later) {
    int presents = -1;
    for (const std::string& event : EventLog().Events()) {
        if (event == earlier) presents = 0;
        else if (event == later) return presents;
        else if (presents >= 0 && event.rfind("present ", 0) == 0) ++presents;
    }
    return -1;
}

// Unsteered, both ships fly straight on along their start rows and reach the
// border walls in the same frame, round after round: five boxes "BOTH PLAYERS
// DESTROYED!" and a tied game.
TEST_F(VersusGame, BothShipsLostInEveryRoundEndInATie) {
    std::string atRoundTwo;
    int16_t rowsBefore[game::ArenaColumns + 1][game::ArenaRows + 1] = {};
    std::vector<pilot::Frame> frames;
    std::map<int32_t, platform::Surface> roundTwoPages;
    const std::vector<Arrangement> arrangements = {
        // Before the first crash: a wall and debris on the start rows, a block and
        // debris elsewhere, all away from the ships' ways.
        {[this] { return Round() == 1 && play::GameSeconds == 3; },
         [&] {
             game::ArenaMap[3][7] = 2, game::ArenaMap[33][19] = 1;
             game::ArenaMap[5][10] = 1, game::ArenaMap[6][10] = 2;
             std::copy(&game::ArenaMap[0][0], &game::ArenaMap[0][0] + sizeof rowsBefore / sizeof(int16_t),
                       &rowsBefore[0][0]);
         }},
        {[this] { return Round() == 2; }, [&] { atRoundTwo = tools::GameStateJson(); }},
        {[this] { return Round() == 2 && DrawnAt(-1); }, [&] { roundTwoPages[-1] = platform::virt::LastPresented(); }},
        {[this] { return Round() == 2 && DrawnAt(0); }, [&] { roundTwoPages[0] = platform::virt::LastPresented(); }},
    };
    ASSERT_EQ(Play({}, arrangements, false), "activate returned");
    EXPECT_EQ(solo_run::VersusResult(), 0);
    EXPECT_EQ(Ships[1].Lives, 0);
    EXPECT_EQ(Ships[2].Lives, 0);
    EXPECT_EQ(BoxTexts(referee_.Boxes()), std::vector<std::string>(5, "BOTH PLAYERS DESTROYED!"));
    EXPECT_TRUE(AnnouncementShows(referee_.Announcement(), "Tied Game!"));
    EXPECT_FALSE(AnnouncementShows(referee_.Announcement(), "Player 1 Victory!"));

    // The first round counts "3" in silence, then "2", "1" and "Go!" with their
    // sounds; every later round counts "2", "1" and "Go!" after two silent seconds.
    const auto sounds = EventLog().Lines("sound");
    std::vector<std::string> counts;
    for (const auto& sound : sounds)
        if (sound.What.find("count") != std::string::npos || sound.What.find("nuke") != std::string::npos)
            counts.push_back(sound.What.substr(sound.What.rfind('\\') + 1));
    std::vector<std::string> want;
    for (int round = 0; round < 5; ++round)
        want.insert(want.end(), {"countA.dat", "countA.dat", "countB.dat", "nuke.dat"});
    EXPECT_EQ(counts, want);
    EXPECT_EQ(sounds.front().What, "sound vqdat\\sfx\\build.dat");

    // The round's seconds: 0 to 3 in the first round, from -1 in the later ones.
    std::vector<int32_t> seconds;
    for (const auto& frame : pilot::Frames())
        if (seconds.empty() || seconds.back() != frame.GameSeconds) seconds.push_back(frame.GameSeconds);
    const auto second = std::find(seconds.begin(), seconds.end(), -1);
    ASSERT_GE(seconds.end() - second, 5);
    EXPECT_EQ(std::vector<int32_t>(seconds.begin(), seconds.begin() + 4), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(std::vector<int32_t>(second, second + 5), (std::vector<int32_t>{-1, 0, 1, 2, 3}));
    EXPECT_EQ(std::count(seconds.begin(), seconds.end(), -1), 4);

    // The round reset: the ships back on their rows with 20 segments at speed 2,
    // a life less each; the start rows free again inside the border, every
    // other cell as the last round left it.
    ASSERT_FALSE(atRoundTwo.empty());
    const auto count = [&](const std::string& part) {
        size_t n = 0;
        for (size_t at = atRoundTwo.find(part); at != std::string::npos; at = atRoundTwo.find(part, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("{\"Lives\": 4, "), 2u) << atRoundTwo;
    EXPECT_EQ(count("\"Speed\": 2, \"GhostTime\": 0, \"WeaponTime\": 0, "), 2u) << atRoundTwo;
    EXPECT_NE(atRoundTwo.find("[1, 12, 19, 0, 0, 3, 0],\n        [2, 13, 19, 0, 0, 3, 0]"), std::string::npos);
    EXPECT_NE(atRoundTwo.find("[20, 6, 7, 0, 0, 4, 0]\n      ]}"), std::string::npos);
    EXPECT_NE(atRoundTwo.find("\"GameSeconds\": -1"), std::string::npos);
    const size_t arena = atRoundTwo.find("\"arena\"");
    std::vector<std::string> rows;
    for (size_t at = atRoundTwo.find('"', arena + 8); rows.size() < 25; at = atRoundTwo.find('"', at + 38))
        rows.push_back(atRoundTwo.substr(at + 1, 36));
    EXPECT_EQ(rows[6], std::string("1") + std::string(34, '0') + "1");
    EXPECT_EQ(rows[18], std::string("1") + std::string(34, '0') + "1");
    for (int16_t y = 1; y <= 25; ++y) {
        if (y == 7 || y == 19) continue;
        for (int16_t x = 1; x <= 36; ++x)
            ASSERT_EQ(rows[y - 1][x - 1] - '0', rowsBefore[x][y]) << x << "," << y;
    }
    EXPECT_EQ(rows[9][4], '1');
    EXPECT_EQ(rows[9][5], '2');

    // While the round's seconds are -1 the time reads as at 0: 00:00.
    ASSERT_EQ(roundTwoPages.size(), 2u);
    for (int32_t y = 456; y < 470; ++y)
        for (int32_t x = 200; x < 440; ++x)
            ASSERT_EQ(roundTwoPages[-1].Pixel(x, y), roundTwoPages[0].Pixel(x, y)) << x << "," << y;
}

// Player 2 turns down the arena's right-hand inner ring in every round and
// lives on, while player 1 flies into the left-hand border: six boxes
// "PLAYER 1 DESTROYED!", as an Extra Life at full lives changes nothing and one
// after the first loss gives the life back; then "Player 2 Victory!".
TEST_F(VersusGame, PlayerTwoWinsOneTakingExtraLives) {
    std::vector<int> lives;  // player 1's icons as the frames show them
    std::string queued;
    const std::vector<Arrangement> arrangements = {
        {[this] { return Round() <= 2 && play::GameSeconds == 3; },
         [] { PlacePowerUp(game::ExtraLifePowerUp, 10, 19); }},
        {HeadEnters(1, 9, 19), [&] {
             lives.push_back(LivesShown(platform::virt::LastPresented(), 1));
             queued += tools::GameStateJson().substr(tools::GameStateJson().find("\"MessageQueue\""));
         }},
        {HeadEnters(1, 8, 19), [&] { lives.push_back(Ships[1].Lives); }},
    };
    ASSERT_EQ(Play({{2, 34, 7, P2Down}}, arrangements), "activate returned");
    EXPECT_EQ(solo_run::VersusResult(), 2);
    EXPECT_EQ(BoxTexts(referee_.Boxes()), std::vector<std::string>(6, "PLAYER 1 DESTROYED!"));
    EXPECT_TRUE(AnnouncementShows(referee_.Announcement(), "Player 2 Victory!"));
    EXPECT_FALSE(AnnouncementShows(referee_.Announcement(), "Player 1 Victory!"));
    EXPECT_EQ(Ships[1].Lives, 0);
    EXPECT_EQ(Ships[2].Lives, 5);
    // Per round: the icons shown after the power-up was taken, then the lives.
    EXPECT_EQ(lives, (std::vector<int>{5, 5, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}));
    EXPECT_EQ(queued.find("\"MessageQueue\": \"P1 Extra Life!|\""), 0u) << queued;
    // The text was taken from the queue after "Go!", in the fourth second.
    const auto& frames = pilot::Frames();
    const auto shown = std::find_if(frames.begin(), frames.end(),
                                    [](const pilot::Frame& f) { return f.CurrentMessage == "P1 Extra Life!"; });
    ASSERT_NE(shown, frames.end());
    EXPECT_EQ(shown->DrawnSeconds, 4);
}

// QUIT from the pause menu ends the match as a tie. An Escape pressed during
// the build-in opens the menu before the first frame is drawn; CONTINUE goes on.
TEST_F(VersusGame, QuitFromThePauseMenuIsATie) {
    const std::string script = "1.0 key 27\n4.5 key 13\n9.0 key 27\n10.0 key 40\n10.5 key 13\n";
    ASSERT_EQ(Play({}, {}, true, script), "activate returned");
    EXPECT_EQ(solo_run::VersusResult(), 0);
    EXPECT_TRUE(AnnouncementShows(referee_.Announcement(), "Tied Game!"));
    EXPECT_TRUE(referee_.Boxes().empty());
    EXPECT_EQ(Ships[1].Lives, 5);
    EXPECT_EQ(Ships[2].Lives, 5);

    const auto selects = EventLog().Lines("sound vqdat\\sfx\\select.dat");
    ASSERT_FALSE(pilot::Frames().empty());
    ASSERT_GE(selects.size(), 2u);
    EXPECT_LT(selects[0].Time, TimeOfPresent(pilot::Frames().front().Present));  // the menu before the first frame
    EXPECT_GT(pilot::Frames().back().GameSeconds, 3);                              // played on after CONTINUE

    // The destruction sound and the fade, the white and the black flash, then
    // the two sounds and the announcement.
    const auto sounds = EventLog().Lines("sound");
    std::vector<std::string> tail;
    for (const auto& sound : sounds)
        if (sound.Time > 10.5) tail.push_back(sound.What.substr(sound.What.rfind('\\') + 1));
    EXPECT_EQ(tail, (std::vector<std::string>{"select.dat", "nuke.dat", "pup.dat", "score.dat", "select.dat"}));
    const auto& pages = referee_.AfterLastNuke();
    ASSERT_GE(pages.size(), 18u);
    EXPECT_EQ(pages[16].Pixels, std::vector<uint32_t>(640 * 480, 0xFFFFFFu));
    EXPECT_EQ(pages[17].Pixels, std::vector<uint32_t>(640 * 480, 0u));
    bool faded = false;
    for (const auto& event : EventLog().Lines("music"))
        if (event.Time > 10.5 && event.What == "music volume 0") faded = true;
    EXPECT_TRUE(faded);
}

// The two heads meet in row 13, a cell apart: ship 1 drives into ship 2's
// head, and ship 2, moving in the same frame, into ship 1's second segment.
TEST_F(VersusGame, HeadsMeetingDestroyBothShipsInOneFrame) {
    const std::vector<Turn> turns = {{1, 9, 19, P1Up}, {1, 8, 14, P1Right}, {2, 28, 7, P2Down}, {2, 29, 12, P2Left}};
    const std::vector<Arrangement> last = {{AtGo(), [] { Ships[1].Lives = Ships[2].Lives = 1; }}};
    ASSERT_EQ(Play(turns, last), "activate returned");
    EXPECT_EQ(BoxTexts(referee_.Boxes()), std::vector<std::string>{"BOTH PLAYERS DESTROYED!"});
    EXPECT_EQ(solo_run::VersusResult(), 0);
    EXPECT_TRUE(AnnouncementShows(referee_.Announcement(), "Tied Game!"));
    EXPECT_EQ(Ships[1].Seg[1].X, 19);
    EXPECT_EQ(Ships[2].Seg[1].X, 18);
    EXPECT_EQ(Ships[1].Seg[1].Y, 13);
    EXPECT_EQ(Ships[2].Seg[1].Y, 13);
}

// Ship 2 comes down column 10 onto ship 1's way and both heads enter the
// food's cell in the same frame: ship 1 first, unharmed, then ship 2 into
// ship 1's head, lost; both eat the food, each putting off its own speed-up.
TEST_F(VersusGame, BothHeadsOnTheFoodBothEatItEvenAsOneShipIsLost) {
    double score = -1;  // a match leaves the ships' scores as they were
    const std::vector<Arrangement> arrangements = {
        {AtGo(), [&score] {
             score = Ships[1].Score;
             Ships[2].Lives = 1;
             game::Ship& other = Ships[2];
             for (int16_t i = 1; i <= game::MaxSegments; ++i) other.Seg[i].Active = 0;
             for (int16_t i = 1; i <= 6; ++i) other.Seg[i] = {10, static_cast<int16_t>(18 - i), 0, 0, -1, 2, 0};
             game::Food = {5, 10, 19, -1, 6, 1, 20};
             Ships[1].SpeedUpCountdown = Ships[2].SpeedUpCountdown = 100;
         }},
    };
    ASSERT_EQ(Play({}, arrangements), "activate returned");
    EXPECT_EQ(BoxTexts(referee_.Boxes()), std::vector<std::string>{"PLAYER 2 DESTROYED!"});
    EXPECT_EQ(solo_run::VersusResult(), 1);
    EXPECT_TRUE(AnnouncementShows(referee_.Announcement(), "Player 1 Victory!"));
    EXPECT_EQ(EventLog().Lines("sound vqdat\\sfx\\eat.dat").size(), 2u);
    EXPECT_EQ(game::ShipLength(1), 21);
    EXPECT_EQ(game::ShipLength(2), 7);
    EXPECT_EQ(Ships[1].SpeedUpCountdown, Ships[2].SpeedUpCountdown);
    EXPECT_GE(Ships[1].SpeedUpCountdown, 110);  // 100, less a quarter or two, and 15
    EXPECT_EQ(Ships[1].Score, score);
    EXPECT_EQ(Ships[1].Speed, 2);
    EXPECT_EQ(Ships[2].Speed, 0);
}

// Player 1 turns up and right along row 16; player 2 turns down the column
// ahead of it and left along row 22, so that its body stands across row 16
// when ship 1 gets there. Without Ghost Drive ship 1 is lost on that body;
// with Ghost Drive on ship 2 alone (taken from a power-up) ship 1 passes
// through, uncut, and is lost only on the border wall beyond.
class IntoTheBody : public VersusGame, public ::testing::WithParamInterface<bool> {};

TEST_P(IntoTheBody, ShipOneLostUnlessAGhost) {
    const bool ghost = GetParam();
    const std::vector<Turn> turns = {{1, 12, 19, P1Up}, {1, 11, 17, P1Right}, {2, 29, 7, P2Down}, {2, 30, 21, P2Left}};
    platform::Surface panels;
    const std::vector<Arrangement> arrangements = {
        {AtGo(), [ghost] {
             Ships[1].Lives = 1;
             if (ghost) PlacePowerUp(game::GhostDrivePowerUp, 27, 7);
         }},
        {HeadEnters(1, 20, 16), [&] { panels = platform::virt::LastPresented(); }},
    };
    ASSERT_EQ(Play(turns, arrangements), "activate returned");
    EXPECT_EQ(BoxTexts(referee_.Boxes()), std::vector<std::string>{"PLAYER 1 DESTROYED!"});
    EXPECT_EQ(solo_run::VersusResult(), 2);
    const auto& head = Ships[1].Seg[1];
    EXPECT_EQ(head.Y, 16);
    EXPECT_EQ(head.X, ghost ? 36 : 30);
    EXPECT_EQ(game::ArenaMap[head.X][head.Y] > 0, ghost);
    EXPECT_EQ(game::ShipLength(1), 20);
    EXPECT_EQ(game::ShipLength(2), 20);
    EXPECT_EQ(Ships[2].GhostTime > 0, ghost);
    // Ghost Drive's timer stands in player 2's margin, none in player 1's.
    ASSERT_FALSE(panels.Pixels.empty());
    const auto lit = [&](int32_t left) {
        for (int32_t y = 370; y < 386; ++y)
            for (int32_t x = left; x < left + 16; ++x)
                if (panels.Pixel(x, y) != 0x101010u) return true;
        return false;
    };
    EXPECT_EQ(lit(618), ghost);
    EXPECT_FALSE(lit(8));
}

INSTANTIATE_TEST_SUITE_P(GhostDrive, IntoTheBody, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "OnShipTwo" : "Off"); });

// A block grows in on ship 1's way and lands in the frame the head enters its
// cell: the ship eats it there, and the wall test of the next frame destroys
// it. The round reset frees the start row again.
TEST_F(VersusGame, BlockUnderAHeadIsEatenThenCrashesIt) {
    std::string eaten, reset;
    const std::vector<Arrangement> arrangements = {
        {AtGo(), [] { Ships[1].Lives = 1; }},
        {[] { return play::GameSeconds >= 3 && Ships[1].Seg[1].X == 9 && Ships[1].Seg[1].OffX == -2; },
         [] { game::Food = {1, 8, 19, -1, 0, 1, 20}; }},
        {[] { return game::ShipLength(1) == 21; }, [&] { eaten = tools::GameStateJson(); }},
    };
    ASSERT_EQ(Play({}, arrangements), "activate returned");
    EXPECT_EQ(BoxTexts(referee_.Boxes()), std::vector<std::string>{"PLAYER 1 DESTROYED!"});
    EXPECT_EQ(PresentsBetween("sound vqdat\\sfx\\eat.dat", "sound vqdat\\sfx\\nuke.dat"), 1);
    ASSERT_FALSE(eaten.empty());
    const std::string row19 = "\"1" + std::string(6, '0') + "1" + std::string(27, '0') + "1\"";  // the block on column 8
    EXPECT_NE(eaten.find(row19), std::string::npos) << eaten;
    EXPECT_EQ(Ships[1].Seg[1].X, 8);
}

// A shot flying at ship 1's head destroys the ship, which the destruction
// check of the next frame takes up. The round ended while "Go!" still shrank:
// the next round's countdown starts from no digit all the same.
TEST_F(VersusGame, ShotOnAHeadAndNoStrayDigitNextRound) {
    std::vector<int16_t> zooms, lives;
    const std::vector<Arrangement> arrangements = {
        {[this] { return Round() == 1 && play::GameSeconds == 3; },
         [] { game::Shots[1] = {5, 19, 0, 0, 4, -1}; }},
        {[this] { return Round() == 2; }, [&] {
             zooms.push_back(play::CountZoom);
             lives = {Ships[1].Lives, Ships[2].Lives};
         }},
        {[this] { return Round() == 2 && play::GameSeconds == 0; }, [&] { zooms.push_back(play::CountZoom); }},
    };
    ASSERT_EQ(Play({}, arrangements), "activate returned");
    ASSERT_GE(referee_.Boxes().size(), 1u);
    EXPECT_EQ(BoxTexts({referee_.Boxes()[0]}), std::vector<std::string>{"PLAYER 1 DESTROYED!"});
    EXPECT_EQ(PresentsBetween("sound vqdat\\sfx\\blast.dat", "sound vqdat\\sfx\\nuke.dat"), 1);
    EXPECT_EQ(zooms, (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(lives, (std::vector<int16_t>{4, 5}));
}

// A ship's own shot: fired at a second tick into the cell ahead of its head,
// it hits the head when the head enters that cell before the shot has left
// it, which a ship at speed 2 does when it is within 2 pixels of the cell.
// Player 1 takes a Weapon and flies up column 10 while player 2 goes down the
// right-hand inner ring, its ship a frame ahead of where it started (so that
// its crossings fall on the odd frames between the ticks); one of the five
// shots, a second apart, catches the head so: it is destroyed by its own shot.
TEST_F(VersusGame, AShipIsDestroyedByItsOwnShot) {
    const std::vector<Turn> turns = {{1, 11, 19, P1Up}, {2, 34, 7, P2Down}};
    const std::vector<Arrangement> arrangements = {
        {AtGo(), [] {
             Ships[1].Lives = 1;
             for (int16_t i = 1; i <= 20; ++i) Ships[1].Seg[i].OffX = -2;
             PlacePowerUp(game::WeaponPowerUp, 11, 19);
         }},
    };
    ASSERT_EQ(Play(turns, arrangements), "activate returned");
    EXPECT_EQ(BoxTexts(referee_.Boxes()), std::vector<std::string>{"PLAYER 1 DESTROYED!"});
    EXPECT_EQ(solo_run::VersusResult(), 2);
    const auto& head = Ships[1].Seg[1];
    EXPECT_EQ(head.Active, 0);  // shot, not crashed
    EXPECT_EQ(head.X, 10);
    EXPECT_EQ(game::ArenaMap[head.X][head.Y], 0);
    EXPECT_EQ(PresentsBetween("sound vqdat\\sfx\\blast.dat", "sound vqdat\\sfx\\nuke.dat"), 1);
    EXPECT_LT(Ships[1].WeaponTime, 5);
}

}  // namespace
