// The score table screen: reading the world tables' replies, the rows' layout,
// the local and world tables as they are drawn with the one marked row, the
// fetch with its failures and time-outs, and the keys that close it.
#include <gtest/gtest.h>

#include "game/game_records.h"
#include "online/exchange.h"
#include "online/score_table.h"
#include "online/score_table_reply.h"
#include "online/score_table_rows.h"
#include "online/socket_events.h"
#include "screens/input_capture.h"
#include "screens/saved_data.h"
#include "screens/scoreboard.h"
#include "support/display.h"
#include "support/font_text.h"
#include "support/layout_text.h"
#include "tests/online/online_machine.h"
#include "tests/online/score_frames.h"
#include "tests/screens/screen_machine.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using online::TableRowList;
using screen_machine::InputEvent;
using screen_machine::Key;
using testing_support::EventLog;

const std::string Select = "sound vqdat\\sfx\\select.dat";
const std::string Back = "sound vqdat\\sfx\\back.dat";

// ---- Reading a reply ----

struct Row {
    std::string Name;
    double Score;
};

struct ReadCase {
    const char* Name;
    const char* Reply;
    bool Readable;
    std::vector<Row> Rows;  // rows 1 to n; the rest must be empty
};

class ReplyReading : public ::testing::TestWithParam<ReadCase> {};

// A reply is read as ten rows between the brackets, or the block is unreadable.
TEST_P(ReplyReading, ReadsTenRows) {
    const ReadCase& c = GetParam();
    TableRowList rows;
    ASSERT_EQ(online::ReadTableRows(c.Reply, rows), c.Readable);
    if (!c.Readable) return;
    for (int16_t row = 1; row <= online::TableRowCount; ++row) {
        const Row want = row <= static_cast<int16_t>(c.Rows.size()) ? c.Rows[row - 1] : Row{"", 0};
        EXPECT_EQ(rows[row].Name, want.Name) << "row " << row;
        EXPECT_EQ(rows[row].Score, want.Score) << "row " << row;
    }
}

const std::vector<Row> AToJ = {{"A", 100}, {"B", 90}, {"C", 80}, {"D", 70}, {"E", 60},
                               {"F", 50},  {"G", 40}, {"H", 30}, {"I", 20}, {"J", 10}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyReading,
    ::testing::Values(
        ReadCase{"TenRows", "HTTP/1.1 200 OK\r\n\r\n[SCORES]<A:100|B:90|C:80|D:70|E:60|F:50|G:40|H:30|I:20|J:10>\r\n",
                 true, AToJ},
        ReadCase{"MoreThanTenRows", "[SCORES]<A:100|B:90|C:80|D:70|E:60|F:50|G:40|H:30|I:20|J:10|K:5|L:1>", true,
                 AToJ},
        // Blanks, tabs and line feeds are passed over anywhere in a number;
        // it stops at the first other character; no number reads 0.
        ReadCase{"NumberReading", "<a:1 5|b:12x|c:|d:x9|e: \t1\n2 |f:-7|g:2.5E2|h:1e3|i:+.5|j:3E|k:9>", true,
                 {{"a", 15}, {"b", 12}, {"c", 0}, {"d", 0}, {"e", 12}, {"f", -7}, {"g", 250}, {"h", 1000},
                  {"i", 0.5}, {"j", 3}}},
        // Names stay as they are: blanks kept, braces and any byte allowed.
        ReadCase{"NamesAsTheyStand", "<  lead:5|}{hide:4|\xff\x01:3|:2|a b :1>", true,
                 {{"  lead", 5}, {"}{hide", 4}, {"\xff\x01", 3}, {"", 2}, {"a b ", 1}}},
        // Without "<" the whole reply is the block.
        ReadCase{"NoOpeningBracket", "X:5|Y:6>", true, {{"X", 5}, {"Y", 6}}},
        // A short block: the rows it does not hold stay empty.
        ReadCase{"ShortBlock", "[SCORES]<A:100|B:90>", true, {{"A", 100}, {"B", 90}}},
        ReadCase{"EmptyBlock", "[SCORES]<>", false, {}},
        ReadCase{"NoClosingBracket", "[SCORES]<A:100|B:90", false, {}},
        ReadCase{"ABarWithNoRowAfterIt", "[SCORES]<A:100|B:90|>", false, {}},
        ReadCase{"ATooLargeScore", "[SCORES]<A:1E400|B:90>", false, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The score table's rows keep their columns and fit the page whatever their length.
TEST(ScoreTableRows, KeepColumnsAndFitThePageAtAnyLength) {
    EXPECT_EQ(online::TableRowText("A", 100, false), "  A" + std::string(20, ' ') + "100  ");
    EXPECT_EQ(online::TableRowText("Pilot7", 1550, true), "> Pilot7" + std::string(14, ' ') + "1550  ");
    // Too long together: the name loses its end, the row keeps 28 characters.
    EXPECT_EQ(online::TableRowText(std::string(30, 'N'), 123456, false), "  " + std::string(18, 'N') + "123456  ");
    EXPECT_EQ(online::TableRowText("Ann", 1.23456789012345e300, false), "  Ann1.23456789012345E+300  ");
    EXPECT_EQ(online::TableTotalText(550), "TOTAL:" + std::string(15, ' ') + "550");
    EXPECT_EQ(online::TableTotalText(1.23456789012345e300), "TOTAL:1.23456789012345E+300");
}

// ---- The screen ----

// A row as the table draws it: each character a glyph of its own, so that no
// brace is read as markup, the row centred on the page.
void PlainRow(const std::string& text, int32_t y, int32_t dc) {
    const int32_t left = 320 - 10 * static_cast<int32_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        support::DrawFontText(std::string(1, text[i]), 1, left + 20 * static_cast<int32_t>(i), y, platform::SRCPAINT,
                              platform::SRCAND, dc, 0, 20, 20);
}

// The rows a table frame should show, one of them marked or none, and the total line.
score_frames::Reference Rows(const TableRowList& rows, int16_t marked) {
    return [&rows, marked](int32_t dc) {
        double total = 0;
        for (int16_t row = 1; row <= online::TableRowCount; ++row) {
            if (rows[row].Score <= 0) continue;
            total += rows[row].Score;
            PlainRow(online::TableRowText(rows[row].Name, rows[row].Score, row == marked), 50 + 30 * row, dc);
        }
        if (total > 0) {
            support::FillBox(*platform::SurfaceFromDc(dc), 70, 380, 570, 381, 0x252525);
            score_frames::Centred(online::TableTotalText(total), 1, 390, 20, 20)(dc);
        }
    };
}

score_frames::Reference Title(const std::string& title) {
    return score_frames::Bars(score_frames::Centred(title, 1, 5, 20, 30));
}

struct LocalCase {
    const char* Name;
    std::vector<Row> Table;  // entries 1 to 10
    double HighlightScore;
    const char* HighlightName;
    int16_t Marked;  // 0: none
};

class LocalTable : public ::testing::TestWithParam<LocalCase> {};

// The local table shows the scored rows and marks the lowest row holding the score when its name agrees.
TEST_P(LocalTable, Marks) {
    const LocalCase& c = GetParam();
    for (int16_t entry = 1; entry <= screens::HighScoreCount; ++entry)
        screens::SaveData.HighScores[entry] = {c.Table[entry - 1].Name, c.Table[entry - 1].Score};
    online_machine::Run("", [&] { online::ShowScoreTable(c.HighlightScore, 0, c.HighlightName, "bestscores"); },
                        {Key(1, 13)}, 5, {0.5});
    TableRowList rows;
    for (int16_t entry = 1; entry <= screens::HighScoreCount; ++entry) rows[entry] = screens::SaveData.HighScores[entry];
    const platform::Surface& page = screen_machine::SnapshotPage(0);
    EXPECT_TRUE(score_frames::Shows(page, 0, 40, Title("YOUR BEST SCORES")));
    EXPECT_TRUE(score_frames::Shows(page, 41, 439, Rows(rows, c.Marked)));
    EXPECT_EQ(EventLog().Sounds(), std::vector<std::string>{Select});
}

const std::vector<Row> Fresh(10, Row{"NYRAX SOFTWARE", 0});
const std::vector<Row> TwoOfFiveHundred = {{"Ann", 900}, {"Bob", 800}, {"Cy", 700}, {"Di", 600}, {"Ed", 550},
                                           {"Flo", 500}, {"Gus", 500}, {"Hal", 0},   {"Ivy", -5}, {"Jo", 40}};

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalTable,
    ::testing::Values(LocalCase{"FreshTableShowsNoRowAndNoTotal", Fresh, 0, "", 0},
                      LocalCase{"TheGivenNameOnTheLowerRow", TwoOfFiveHundred, 500, "Gus", 7},
                      LocalCase{"NoRowWhenTheLowerRowsNameDiffers", TwoOfFiveHundred, 500, "Flo", 0},
                      LocalCase{"WithoutANameTheLowestRow", TwoOfFiveHundred, 500, "", 7},
                      LocalCase{"BlanksCountAsNoName", TwoOfFiveHundred, 500, "   ", 7},
                      LocalCase{"CaseMatters", TwoOfFiveHundred, 500, "gus", 0},
                      LocalCase{"ScoreZeroMarksNothing", TwoOfFiveHundred, 0, "", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

const char* const AToJReply = "[SCORES]<A:100|B:90|C:80|D:70|E:60|F:50|G:40|H:30|I:20|J:10>";

// A world table asks for its table and shows the rows in the server's order with their total.
TEST(WorldTable, ShowsTheServersRowsInOrderWithTotal) {
    game::Ships[1].Score = 1234;
    online_machine::Run(std::string("connection\naccept 50\nblock 100 ") + AToJReply + "\n",
                        [] { online::ShowScoreTable(0, -1, "", "besttotals"); }, {Key(2, 27)}, 5, {1.5});
    EXPECT_EQ(EventLog().Events("send"),
              std::vector<std::string>{"send Socket GET /vorquill_highscores.php?&table=besttotals HTTP/1.1\\r\\nHost: " +
                                       online::ScoreServerHost +
                                       ":80\\r\\nAccept: text/plain\\r\\nUser-Agent: VORQUILL/2.6.2\\r\\n\\r\\n"});
    TableRowList rows;
    ASSERT_TRUE(online::ReadTableRows(AToJReply, rows));
    const platform::Surface& page = screen_machine::SnapshotPage(0);
    EXPECT_TRUE(score_frames::Shows(page, 0, 40, Title("WORLD BEST TOTALS")));
    EXPECT_TRUE(score_frames::Shows(page, 41, 439, Rows(rows, 0)));  // TOTAL: 550
    EXPECT_TRUE(online::SocketReply.empty());
    EXPECT_EQ(game::Ships[1].Score, 0);  // the game state was rebuilt
    EXPECT_EQ(EventLog().Sounds(), std::vector<std::string>{Select});
}

// A world table marks the player's row and shows names with braces as they stand.
TEST(WorldTable, MarksThePlayerShowsBracedNamesAsTheyStand) {
    const char* reply = "[SCORES]<{BOLD}x}{x:700|Pilot7:1550|x:1550|Pilot7:1550|" 
                        "A very long name from afar:123456789|:0|:0|:0|:0|:0>";
    online_machine::Run(std::string("connection\naccept 0\nblock 0 ") + reply + "\n",
                        [] { online::ShowScoreTable(1550, -1, "Pilot7", "topplayers"); }, {Key(2, 32)}, 5, {1});
    TableRowList rows;
    ASSERT_TRUE(online::ReadTableRows(reply, rows));
    const platform::Surface& page = screen_machine::SnapshotPage(0);
    EXPECT_TRUE(score_frames::Shows(page, 0, 40, Title("WORLD TOP PLAYERS")));
    EXPECT_TRUE(score_frames::Shows(page, 41, 439, Rows(rows, 4)));
    EXPECT_EQ(online::TableRowText(rows[5].Name, rows[5].Score, false), "  A very long nam123456789  ");
}

struct FailureCase {
    const char* Name;
    const char* Peer;
    const char* Message;
    double MessageAt;  // the back sound, within 0.05 s
};

class WorldTableFailure : public ::testing::TestWithParam<FailureCase> {};

// A failed world table plays the back sound and shows its message without the table.
TEST_P(WorldTableFailure, Fails) {
    const FailureCase& c = GetParam();
    game::Ships[1].Score = 1234;
    const double snap = c.MessageAt + 0.5;
    online_machine::Run(c.Peer, [] { online::ShowScoreTable(0, -1, "", "latestscores"); },
                        {Key(c.MessageAt + 1, 13)}, c.MessageAt + 3, {snap});
    EXPECT_NEAR(EventLog().FirstTime(Back), c.MessageAt, 0.05);
    EXPECT_EQ(EventLog().Sounds(), (std::vector<std::string>{Back, Select}));  // the box closes with select
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(0), 200, 280, score_frames::MessageBox(c.Message)));
    EXPECT_TRUE(online::SocketReply.empty());
    EXPECT_EQ(online::SocketErrNumber, 0);
    EXPECT_EQ(game::Ships[1].Score, 1234);  // no table: the game state stays
    EXPECT_EQ(EventLog().Events("close Socket").size(), 1u);
}

const char* const Communication = "Error communicating with server!";
const char* const Newer = "A newer version of the game is available. Please update in order to access this service!";

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldTableFailure,
    ::testing::Values(
        FailureCase{"WrongVersion", "connection\naccept 0\nblock 100 [WRONG_VERSION]\n", Newer, 0.1},
        FailureCase{"NoMarker", "connection\naccept 0\nblock 100 <A:1|B:2>\n", Communication, 0.1},
        FailureCase{"MarkerInALaterBlock", "connection\naccept 0\nblock 100 HTTP/1.1 200 OK\\r\\n\nblock 200 [SCORES]<A:1>\n",
                    Communication, 0.1},
        FailureCase{"EmptyBlock", "connection\naccept 0\nblock 100 [SCORES]<>\n", Communication, 0.1},
        FailureCase{"UnreadableWithWrongVersion", "connection\naccept 0\nblock 100 [SCORES][WRONG_VERSION]<A:1\n", Newer,
                    0.1},
        FailureCase{"BlanksOnlyDoNotEndTheWait", "connection\naccept 0\nblock 100     \n", Communication, 10.02},
        FailureCase{"NeverAnswers", "connection\naccept 0\n", Communication, 10.02},
        FailureCase{"ResetWhileWaiting", "connection\naccept 0\nreset 300\n", Communication, 0.3},
        FailureCase{"NeverConnects", "connection\nnever\n", "Error connecting to server!", 10.02},
        FailureCase{"Refused", "connection\nrefuse 10061\n", "Error connecting to server!", 0.01}),
    [](const auto& info) { return std::string(info.param.Name); });

// A world table waits with its status texts and connects afresh after a failure.
TEST(WorldTable, WaitsWithStatusAndReconnectsAfterAFailure) {
    // The first fetch never connects; the second goes to a fresh connection.
    online_machine::Run(std::string("connection\nnever\nconnection\naccept 1000\nblock 3000 ") + AToJReply + "\n",
                        [] {
                            online::ShowScoreTable(0, -1, "", "topplayers");
                            online::ShowScoreTable(0, -1, "", "topplayers");
                        },
                        {Key(10.5, 13), Key(16, 13)}, 20, {5, 11.5, 13});
    EXPECT_EQ(EventLog().Events("connect Socket").size(), 2u);
    EXPECT_EQ(EventLog().Events("close Socket").size(), 2u);
    // The status text is drawn with its glyph pass alone.
    const auto glyphsOnly = [](const std::string& status) {
        return score_frames::Bars([status](int32_t dc) {
            support::DrawFontTextCentered(status, 1, 235, platform::SRCPAINT, 0, 0, support::NotGiven, dc);
        });
    };
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(0), 0, 479, glyphsOnly("CONNECTING..."), true));
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(1), 0, 479, glyphsOnly("CONNECTING..."), true));
    EXPECT_TRUE(score_frames::Shows(screen_machine::SnapshotPage(2), 0, 479, glyphsOnly("WAITING..."), true));
    EXPECT_EQ(EventLog().Sounds(), (std::vector<std::string>{Back, Select, Select}));
}

// A closing key already waiting closes the table after its first frame; other keys leave it open.
TEST(ScoreTable, AWaitingCloseKeyClosesAfterAFrameOthersDont) {
    online_machine::Run("", [] {
        screens::LastKeyCode = 32;
        online::ShowScoreTable(0, 0, "", "bestscores");
    });
    EXPECT_EQ(platform::virt::PresentCount(), 1);
    EXPECT_EQ(screens::LastKeyCode, 0);

    online_machine::Run("", [] { online::ShowScoreTable(0, 0, "", "bestscores"); },
                        {Key(0.5, 65), Key(0.7, 40), screen_machine::Click(0.9, 1), Key(1.1, 9), Key(2, 27)}, 5);
    EXPECT_NEAR(EventLog().FirstTime(Select), 2, 0.02);
}

// A key during the wait does not stop it, but closes the table after its first frame.
TEST(WorldTable, AKeyInTheWaitClosesTheTableAfterAFrame) {
    online_machine::Run(std::string("connection\naccept 0\nblock 1000 ") + AToJReply + "\n",
                        [] { online::ShowScoreTable(0, -1, "", "bestscores"); }, {Key(0.3, 13)}, 5);
    const double closed = EventLog().FirstTime("close Socket");
    EXPECT_NEAR(closed, 1.0, 0.05);
    size_t tableFrames = 0;
    for (double t : EventLog().Times("present "))
        if (t >= closed) ++tableFrames;
    EXPECT_EQ(tableFrames, 1u);
    EXPECT_EQ(EventLog().Sounds(), std::vector<std::string>{Select});
}

}  // namespace
