// The post-game score flow on the scripted score server: the local top ten
// and its name, the exact requests, retries with the same values, every
// reply marker, the password dialogue, the world table after a submission,
// the seven exits with or without the fade and the announcements.
#include <gtest/gtest.h>

#include <regex>

#include "game/arena.h"
#include "game/turbo_game.h"
#include "online/exchange.h"
#include "online/score_flow.h"
#include "online/score_table_rows.h"
#include "online/socket_events.h"
#include "screens/choice_menu.h"
#include "screens/saved_data.h"
#include "screens/scoreboard.h"
#include "support/font_text.h"
#include "support/music.h"
#include "tests/online/online_machine.h"
#include "tests/online/score_frames.h"
#include "tests/screens/screen_machine.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using screen_machine::InputEvent;
using testing_support::EventLog;

constexpr int32_t Enter = 13, Escape = 27, Up = 38, Down = 40;

// The player's input, one step after another.
struct Player {
    std::vector<InputEvent> Events;
    double At = 0;
    std::vector<double> Looks;  // times to take a snapshot: just before a step

    // A key `wait` seconds after the last step.
    Player& Press(int32_t key, double wait = 1) {
        At += wait;
        Events.push_back(screen_machine::Key(At, key));
        return *this;
    }
    // A text typed a character every 0.1 s, then Enter.
    Player& Type(const std::string& text, double wait = 1) {
        At += wait;
        for (const char c : text) {
            Events.push_back(screen_machine::Char(At, c));
            At += 0.1;
        }
        Events.push_back(screen_machine::Key(At, Enter));
        return *this;
    }
    // A snapshot of what is shown just before the next step.
    Player& Look(double wait = 1) {
        Looks.push_back(At + wait - 0.05);
        return *this;
    }
};

// The local table: entry 1 holds top points under "Old", the rest `others`.
void SetTable(double top, double others) {
    for (int16_t entry = 1; entry <= screens::HighScoreCount; ++entry)
        screens::SaveData.HighScores[entry] = {entry == 1 ? "Old" : "Nyrax", entry == 1 ? top : others};
}

// Runs the flow for a game score with no bonus; returns how it ended.
std::string RunFlow(double score, const std::string& peer, const Player& player, int16_t turbo = 0) {
    game::DifficultyBonus = 0;
    game::TurboGame = turbo;
    return online_machine::Run(peer, [score] { online::RecordFinalScore(score); }, player.Events, player.At + 8,
                               player.Looks);
}

size_t Count(const std::string& event) { return EventLog().Events(event).size(); }

std::vector<std::string> Requests() {
    std::vector<std::string> lines;
    for (const std::string& sent : EventLog().Events("send Socket "))
        lines.push_back(sent.substr(12, sent.find("\\r\\n") - 12));
    return lines;
}

// A submission's request line with its check and clock values left open.
struct Sent {
    std::string Name, Score, Check, Clock, Turbo, Password;
};
Sent Parse(const std::string& line) {
    static const std::regex form(
        "GET /vorquill_highscores\\.php\\?n=([A-Za-z0-9%]*)&s=([0-9]+)&c=([0-9]+)&i=([0-9.]+)&t=([yn])&p=([^ ]*) "
        "HTTP/1\\.1");
    std::smatch m;
    if (!std::regex_match(line, m, form)) {
        ADD_FAILURE() << "not a submission: " << line;
        return {};
    }
    return {m[1], m[2], m[3], m[4], m[5], m[6]};
}

// The check value names a position of the total and the digit standing there.
bool CheckFits(const Sent& sent) {
    const size_t k = std::stoul(sent.Check.substr(0, sent.Check.size() - 1));
    return k >= 1 && k <= sent.Score.size() && sent.Score[k - 1] == sent.Check.back();
}

const std::string Received = "connection\naccept 0\nblock 100 [SCORES_RECEIVED]\n";
std::string WorldTable(const std::string& rows) { return "connection\naccept 0\nblock 100 [SCORES]<" + rows + ">\n"; }

// A score table frame's rows as drawn, the marked one given.
score_frames::Reference TableRows(const std::vector<std::pair<std::string, double>>& rows, int16_t marked) {
    return [rows, marked](int32_t dc) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].second > 0)
                score_frames::Centred(online::TableRowText(rows[i].first, rows[i].second, i + 1 == size_t(marked)), 1,
                                      80 + 30 * static_cast<int32_t>(i), 20, 20)(dc);
    };
}

// A game not above the tenth entry asks no name, and NO fades out without a connection.
TEST(ScoreFlow, NotInTheTopTenNoNameAndNoFadesOffline) {
    SetTable(100, 100);  // entry 10 holds exactly the total: it does not enter
    Player p;
    p.Press(Enter).Look().Press(Enter).Press(Escape);  // the tally, the local table, NO
    EXPECT_EQ(RunFlow(100, "", p), "activate returned");
    for (int16_t entry = 2; entry <= 10; ++entry) EXPECT_EQ(screens::SaveData.HighScores[entry].Name, "Nyrax");
    EXPECT_EQ(Count("connect"), 0u);
    EXPECT_EQ(Count("music volume 0"), 1u);  // the fade
    EXPECT_EQ(EventLog().Events("music play"),
              std::vector<std::string>{"music play vqdat\\thm\\4.dat looping=1 timer=1"});
    // With no name given, the lowest row holding the total is marked: the old entry 10.
    std::vector<std::pair<std::string, double>> rows(10, {"Nyrax", 100});
    rows[0].first = "Old";
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(0), 80, 379, TableRows(rows, 10)));
}

// A top-ten game named Pilot7 is entered, marked, submitted and marked in the world table.
TEST(ScoreFlow, Pilot7IsEnteredSubmittedAndMarkedInBoth) {
    SetTable(0, 0);
    Player p;
    p.Press(Enter).Type("Pilot7").Look().Press(Enter).Press(Enter);  // tally, name, local table, YES
    const double yes = p.At;
    p.Look().Press(Enter).Look().Press(Enter);  // "Score submitted!", the world table
    RunFlow(100, Received + WorldTable("Ace:900|Bo:100|Pilot7:100|:0|:0|:0|:0|:0|:0|:0"), p);

    EXPECT_EQ(screens::SaveData.HighScores[1].Name, "Pilot7");
    EXPECT_EQ(screens::SaveData.HighScores[1].Score, 100);
    EXPECT_EQ(screens::SaveData.HighScores[2].Name, "Old");
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    const Sent sent = Parse(requests[0]);
    EXPECT_EQ(sent.Name, "Pilot7");
    EXPECT_EQ(sent.Score, "100");
    EXPECT_TRUE(CheckFits(sent)) << sent.Check;
    EXPECT_EQ(sent.Turbo, "n");
    EXPECT_EQ(sent.Password, "");
    EXPECT_NEAR(std::stod(sent.Clock), 43200 + yes, 0.05);  // the time of day at YES
    EXPECT_EQ(requests[1], "GET /vorquill_highscores.php?&table=topplayers HTTP/1.1");

    // The new row marked in the local table, "Score submitted!", then the
    // player's row marked in the world table (the lowest of its score with its name).
    std::vector<std::pair<std::string, double>> local = {{"Pilot7", 100}, {"Old", 0}};
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(0), 80, 379, TableRows(local, 1)));
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(1), 200, 280, score_frames::MessageBox("Score submitted!")));
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(2), 80, 379,
                                    TableRows({{"Ace", 900}, {"Bo", 100}, {"Pilot7", 100}}, 3)));
    EXPECT_EQ(Count("sound vqdat\\sfx\\score.dat"), 2u);  // the tally's and the submission's
    EXPECT_EQ(Count("music volume 0"), 1u);
}

// Escape at the name prompt leaves the table, and the name asked after YES goes only to the server.
TEST(ScoreFlow, NameEscapedKeepsTableLaterNameGoesOnline) {
    SetTable(0, 0);
    Player p;
    p.Press(Enter).Press(Escape).Press(Enter).Press(Enter)  // tally, no name, local table, YES
        .Type("star pilot").Press(Enter).Press(Enter);      // the name again, the box, the world table
    RunFlow(100, Received + WorldTable("Star Pilot:100|:0|:0|:0|:0|:0|:0|:0|:0|:0"), p, -1);
    for (int16_t entry = 2; entry <= 10; ++entry) EXPECT_EQ(screens::SaveData.HighScores[entry].Score, 0);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Parse(requests[0]).Name, "Star%20Pilot");
    EXPECT_EQ(Parse(requests[0]).Turbo, "y");
    EXPECT_EQ(std::count(requests[0].begin(), requests[0].end(), ' '), 2);
    EXPECT_TRUE(requests[0].find("&p= HTTP/1.1") != std::string::npos);
}

// Retries and another name send the same total, check and clock.
TEST(ScoreFlow, RetriesSendTheSameTotalCheckAndClock) {
    SetTable(0, 0);
    Player p;
    p.Press(Enter).Type("Ace").Press(Enter).Press(Enter)  // tally, name, local table, YES
        .Look().Press(Enter).Press(Up).Press(Enter)        // "Error connecting to server!", RETRY? YES
        .Look().Press(Enter).Press(Up).Press(Enter)        // "Error communicating with server!", RETRY? YES
        .Press(Enter).Press(Down).Press(Enter).Type("Bea") // a password is needed: USE ANOTHER NAME
        .Press(Enter).Press(Enter);                        // submitted, the world table
    RunFlow(123, "connection\nrefuse 10061\nconnection\naccept 0\nblock 100 nothing here\n"
                   "connection\naccept 0\nblock 100 [USERNAME_REQUIRES_PASSWORD]\n" + Received +
                       WorldTable("Bea:123|:0|:0|:0|:0|:0|:0|:0|:0|:0"),
            p);
    EXPECT_EQ(Count("connect Socket"), 5u);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 4u);  // the refused connection sent nothing
    const Sent first = Parse(requests[0]);
    EXPECT_TRUE(CheckFits(first));
    for (size_t i = 1; i < 3; ++i) {
        const Sent again = Parse(requests[i]);
        EXPECT_EQ(again.Score, first.Score);
        EXPECT_EQ(again.Check, first.Check);
        EXPECT_EQ(again.Clock, first.Clock);
    }
    EXPECT_EQ(Parse(requests[1]).Name, "Ace");
    EXPECT_EQ(Parse(requests[2]).Name, "Bea");
    EXPECT_EQ(screens::SaveData.HighScores[1].Name, "Ace");  // the table keeps its entry's name
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(0), 200, 280,
                                    score_frames::MessageBox("Error connecting to server!")));
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(1), 200, 280,
                                    score_frames::MessageBox("Error communicating with server!")));
    EXPECT_TRUE(online::SocketReply.empty());
    EXPECT_EQ(online::SocketErrNumber, 0);
}

struct PasswordCase {
    const char* Name;
    const char* Reply;
    const char* Message;
    const char* FirstItem;
};

class PasswordDialogue : public ::testing::TestWithParam<PasswordCase> {};

// The password dialogue asks with its message, comes back after Escape and sends the password unseen.
TEST_P(PasswordDialogue, AsksAndSendsUnseen) {
    const PasswordCase& c = GetParam();
    SetTable(0, 0);
    Player p;
    p.Press(Enter).Type("Ace").Press(Enter).Press(Enter)  // tally, name, local table, YES
        .Look().Press(Enter).Press(Enter).Press(Escape)    // the message, item 1, Escape at the password
        .Look().Press(Enter).Press(Enter).Type("hush9")    // the same message, item 1, the password
        .Press(Enter).Press(Enter);                        // submitted, the world table
    RunFlow(100, std::string("connection\naccept 0\nblock 100 ") + c.Reply + "\n" + Received + WorldTable("Ace:100"), p);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Parse(requests[0]).Password, "");
    EXPECT_EQ(Parse(requests[1]).Password, "<hidden>");
    EXPECT_EQ(Parse(requests[1]).Check, Parse(requests[0]).Check);
    for (const std::string& line : platform::virt::Log()) EXPECT_EQ(line.find("ush9"), std::string::npos) << line;
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(0), 200, 280, score_frames::MessageBox(c.Message)));
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(1), 200, 280, score_frames::MessageBox(c.Message)));
    EXPECT_EQ(screens::MenuOptions.Item[1], std::string("<") + c.FirstItem + ">");
    EXPECT_EQ(screens::MenuOptions.Item[2], "USE ANOTHER NAME");
    EXPECT_EQ(screens::MenuOptions.Item[3], "QUIT");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordDialogue,
    ::testing::Values(PasswordCase{"BothMarkers", "[USERNAME_REQUIRES_PASSWORD][BAD_PASSWORD]",
                                   "Your password was not accepted for this username!", "RE-ENTER PASSWORD"},
                      PasswordCase{"PasswordNeeded", "[USERNAME_REQUIRES_PASSWORD]",
                                   "A password is needed to submit scores with this username!", "ENTER PASSWORD"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The seven ways the flow ends, each after a game that opens the versus game
// (9,900 points in the table and 100 more entered).
struct ExitCase {
    const char* Name;
    std::string Peer;
    Player Steps;  // after the tally, the name and the local table
    bool Fade;
    bool Announced;
};

Player AfterTable() { return Player().Press(Enter).Type("Ace").Press(Enter); }

class FlowExits : public ::testing::TestWithParam<ExitCase> {};

// The score flow's exits fade and announce only where they should.
TEST_P(FlowExits, FadeAndAnnounce) {
    const ExitCase& c = GetParam();
    SetTable(9900, 0);
    EXPECT_EQ(RunFlow(100, c.Peer, c.Steps), "activate returned");
    EXPECT_EQ(Count("music volume 0") == 1, c.Fade);
    EXPECT_EQ(Count("sound vqdat\\sfx\\driveby.dat") == 1, c.Announced);
    // Without the fade, the table theme still plays for the main menu to replace.
    if (!c.Fade) {
        EXPECT_EQ(support::MusicFile, "vqdat\\thm\\4.dat");
    }
    // Opened all the same: the main menu shows it open.
    EXPECT_EQ(screens::IsVersusUnlocked(), -1);
    EXPECT_TRUE(online::SocketReply.empty());
    EXPECT_EQ(online::SocketErrNumber, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlowExits,
    ::testing::Values(
        ExitCase{"NoAtTheOffer", "", AfterTable().Press(Escape).Press(Enter, 2.5), true, true},
        ExitCase{"Submitted", Received + WorldTable("Ace:100"),
                 AfterTable().Press(Enter).Press(Enter).Press(Enter).Press(Enter, 2.5), true, true},
        ExitCase{"ConnectFailureThenNo", "connection\nrefuse 10061\n", AfterTable().Press(Enter).Press(Enter).Press(Enter),
                 false, false},
        ExitCase{"WrongVersion", "connection\naccept 0\nblock 100 [WRONG_VERSION]\n",
                 AfterTable().Press(Enter).Press(Enter), false, false},
        ExitCase{"PasswordMenuQuit", "connection\naccept 0\nblock 100 [BAD_PASSWORD]\n",
                 AfterTable().Press(Enter).Press(Enter).Press(Up).Press(Enter), false, false},
        ExitCase{"PasswordMenuEscape", "connection\naccept 0\nblock 100 [BAD_PASSWORD]\n",
                 AfterTable().Press(Enter).Press(Enter).Press(Escape), false, false},
        ExitCase{"OtherFailureThenEscape", "connection\naccept 0\nblock 100 HTTP/1.1 500 Oops\\r\\n\\r\\n\n",
                 AfterTable().Press(Enter).Press(Enter).Press(Escape), false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ScoreFlow, YesWithoutANameFadesOutWithoutConnecting) {
    SetTable(9900, 9900);
    Player p;
    p.Press(Enter).Press(Enter).Press(Enter).Press(Escape);  // tally, local table, YES, no name
    EXPECT_EQ(RunFlow(100, Received, p), "activate returned");
    EXPECT_EQ(Count("connect"), 0u);
    EXPECT_EQ(Count("music volume 0"), 1u);
}

struct ReplyCase {
    const char* Name;
    const char* Peer;
    const char* Message;  // the box that follows
    size_t Connects;      // the submission's, and the world table's after a success
    double Wait = 1;      // from YES to the box
};

class SubmissionReplies : public ::testing::TestWithParam<ReplyCase> {};

// Submission replies count only when the marker stands in the block that ends the wait.
TEST_P(SubmissionReplies, Count) {
    const ReplyCase& c = GetParam();
    SetTable(0, 0);
    Player p;
    p.Press(Enter).Type("Ace").Press(Enter).Press(Enter).Look(c.Wait).Press(Enter, c.Wait).Press(Escape).Press(Escape);
    RunFlow(100, c.Peer, p);
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(0), 200, 280, score_frames::MessageBox(c.Message)));
    EXPECT_EQ(Count("connect Socket"), c.Connects);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubmissionReplies,
    ::testing::Values(
        ReplyCase{"SuccessAndWrongVersion",
                  "connection\naccept 0\nblock 100 [WRONG_VERSION][SCORES_RECEIVED]\n", "Score submitted!", 2},
        ReplyCase{"MarkerInALaterBlock",
                  "connection\naccept 0\nblock 100 HTTP/1.1 200 OK\\r\\n\\r\\n\nblock 200 [SCORES_RECEIVED]\n",
                  "Error communicating with server!", 1},
        ReplyCase{"WrongVersion", "connection\naccept 0\nblock 100 [WRONG_VERSION]\n",
                  "A newer version of the game is available. Please update in order to access this service!", 1},
        ReplyCase{"NeverAnswered", "connection\naccept 0\n", "Error communicating with server!", 1, 11}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ScoreFlow, AGameThatOpensBothGamesAnnouncesVersusFirst) {
    SetTable(9999, 0);
    Player p;
    // The count runs at 15 a frame with Enter held; then a fresh Enter.
    p.Events.push_back({0.1, screen_machine::InputKind::Hold, Enter, 7.5});
    p.At = 8;
    p.Press(Enter).Type("Ace").Press(Enter).Press(Escape)  // tally, name, local table, NO
        .Look(2.5).Press(Enter, 2.5).Look().Press(Enter);  // the two announcements
    RunFlow(10001, "", p);
    EXPECT_EQ(screens::IsTurboUnlocked(), -1);
    EXPECT_EQ(Count("sound vqdat\\sfx\\driveby.dat"), 2u);
    const auto announcement = [](const std::string& text) {
        return score_frames::Bars(score_frames::Centred(text, 1, 230, 20, 20));
    };
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(0), 0, 479, announcement("Versus Game Unlocked!")));
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(1), 0, 479, announcement("Turbo Game Unlocked!")));
}

}  // namespace
