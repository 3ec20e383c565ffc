// The start-up version check on the virtual peer: the exact request, which
// replies show the update notice, the silent failures and their times, and
// the notice's keys and PLAY ANYWAY?.
#include <gtest/gtest.h>

#include <filesystem>

#include "online/exchange.h"
#include "online/socket_events.h"
#include "online/version_check.h"
#include "platform/virtual/virtual_platform.h"
#include "screens/input_capture.h"
#include "screens/save_file.h"
#include "support/display.h"
#include "tests/fuzz/version_question_run.h"
#include "tests/online/online_machine.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using screen_machine::Key;
using testing_support::EventLog;

const std::string Select = "sound vqdat\\sfx\\select.dat";

TEST(VersionCheck, SendsExactlyTheVersionRequest) {
    online_machine::Run("connection\naccept 0\nblock 0 [Version:v2.6.2]\n", [] { online::CheckForUpdates(); });
    EXPECT_EQ(EventLog().Events("send"),
              std::vector<std::string>{"send VersionSocket GET /checkversion HTTP/1.1\\r\\nHost: " +
                                       online::ScoreServerHost +
                                       ":80\\r\\nAccept: text/plain\\r\\nUser-Agent: VORQUILL/2.6.2\\r\\n\\r\\n"});
    EXPECT_EQ(EventLog().Events("connect"),
              std::vector<std::string>{"connect VersionSocket " + online::ScoreServerHost + ":80"});
}

struct ReplyCase {
    const char* Name;
    const char* Peer;
    bool Notice;
    double ClosedAt;  // seconds after the check began, within 0.03
};

class VersionReplies : public ::testing::TestWithParam<ReplyCase> {};

// Version replies show the notice only for another version, and fail silently.
TEST_P(VersionReplies, ShowNotice) {
    const ReplyCase& c = GetParam();
    const std::string ended = online_machine::Run(c.Peer, [] { online::CheckForUpdates(); }, {Key(20, 27), Key(21, 27)}, 60);
    const bool shown = !EventLog().Sounds().empty();
    EXPECT_EQ(shown, c.Notice);
    EXPECT_EQ(ended, "activate returned");
    EXPECT_NEAR(EventLog().FirstTime("close VersionSocket"), c.ClosedAt, 0.03);
    if (!shown) {
        EXPECT_TRUE(EventLog().Events("present").empty());  // nothing drawn: the start-up screen stays
        EXPECT_EQ(online::VersionErrNumber, 0);
    }
}

#define CASE(name, peer, notice, closedAt) ReplyCase{name, "connection\naccept 0\n" peer, notice, closedAt}
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionReplies,
    ::testing::Values(
        CASE("Same", "block 100 [Version:v2.6.2]\n", false, 0.11),
        CASE("SameWithTextAround", "block 100 HTTP/1.1 200 OK\\r\\n\\r\\nnews [Version:v2.6.2] ] [Version:v9]\n", false,
             0.11),
        CASE("SameAmongAnyBytes", "block 100 \\x00\\xff\\x80[Version:v2.6.2]\\x00\\x1b\n", false, 0.11),
        CASE("HeaderThenBody", "block 50 HTTP/1.1 200 OK\\r\\n\\r\\n\nblock 100 [Version:v2.6.3]\n", true, 0.11),
        CASE("Newer", "block 100 [Version:v2.6.3]\n", true, 0.11),
        CASE("Older", "block 100 [Version:v2.6.1]\n", true, 0.11),
        CASE("NoRevision", "block 100 [Version:v2.6]\n", true, 0.11),
        CASE("BlankAfterTheColon", "block 100 [Version: v2.6.2]\n", true, 0.11),
        CASE("NoClosingBracket", "block 100 [Version:v2.6.2\n", true, 0.11),
        // Without the marker in one block the wait runs to its limit.
        CASE("LowerCaseMarker", "block 100 [version:v2.6.2]\n", false, 15.01),
        CASE("MarkerSplitOverTwoBlocks", "block 100 [Versi\nblock 110 on:v2.6.3]\n", false, 15.01),
        CASE("ErrorWhileWaiting", "error 100 10053\nblock 200 [Version:v2.6.3]\n", false, 0.11),
        CASE("ResetWhileWaiting", "reset 100\n", false, 0.11),
        CASE("NoReply", "", false, 15.01)),
    [](const auto& info) { return std::string(info.param.Name); });
#undef CASE

// Without a connection the check goes on silently, after its limit or at once.
TEST(VersionCheck, NoConnectionGoesOnSilently) {
    for (const auto& [peer, closedAt] : {std::pair{"connection\nnever\n", 15.01}, std::pair{"connection\nrefuse 10061\n", 0.01},
                                         std::pair{"", 0.01}}) {
        online_machine::Run(peer, [] { online::CheckForUpdates(); });
        EXPECT_NEAR(EventLog().FirstTime("close VersionSocket"), closedAt, 0.02) << peer;
        EXPECT_TRUE(EventLog().Events("send").empty());
        EXPECT_TRUE(EventLog().Sounds().empty());
        EXPECT_EQ(online::VersionErrNumber, 0);
    }
}

// An endless peer without the marker costs one block and the check ends at the limit.
TEST(VersionCheck, AnEndlessPeerCostsOneBlockAndEndsAtTheLimit) {
    std::string peer = "connection\naccept 0\n";
    for (int ms = 0; ms < 20000; ms += 5) peer += "block " + std::to_string(ms) + " " + std::string(1000, 'x') + "\\x00\n";
    online_machine::Run(peer, [] { online::CheckForUpdates(); });
    EXPECT_EQ(online::VersionReply.size(), 1001u);  // the last block alone, never the reply so far
    EXPECT_NEAR(EventLog().FirstTime("close VersionSocket"), 15.01, 0.02);
    EXPECT_TRUE(EventLog().Sounds().empty());
}

struct QuestionEnd {
    online::ExchangeOutcome Outcome{};
    std::string Reply;
    int32_t ErrNumber = 0;
    std::vector<std::string> Log;
};

QuestionEnd Ask(const std::string& peer, bool skipQuietPasses) {
    const auto connections = online_machine::Peer(peer);
    const fuzz_input::QuestionEnd end = fuzz_input::AskVersionQuestion(connections.at(0), 0, skipQuietPasses);
    return {end.Outcome, online::VersionReply, online::VersionErrNumber, platform::virt::Log()};
}

// The question only polls the tick count, so with the quiet passes skipped (as
// its fuzz target runs it) it ends exactly as pass by pass: the same outcome,
// reply, error number and log, at and around both limits too.
TEST(VersionCheck, EndsTheSameWithQuietPassesSkipped) {
    const std::string headers = "block 0 HTTP/1.1 200 OK\\r\\n\\r\\n\n";
    for (const std::string& peer : std::vector<std::string>{
             "connection\naccept 120\n" + headers + "block 30 [Version:v2.6.3]\n",
             "connection\naccept 0\nblock 15000 [Version:v2.6.3]\n",  // the last tick in time
             "connection\naccept 0\nblock 15001 [Version:v2.6.3]\n",  // the first too late
             "connection\naccept 15000\nblock 0 [Version:v2.6.2]\n",
             "connection\naccept 15001\nblock 0 [Version:v2.6.2]\n",
             "connection\naccept 7\n" + headers + "block 12 [Versi\nblock 13 on:v2.6.3]\n",
             "connection\naccept 0\nerror 100 10053\nblock 200 [Version:v2.6.3]\n",
             "connection\naccept 3\n" + headers + "reset 40\n",
             "connection\nnever\n",
         }) {
        const QuestionEnd everyPass = Ask(peer, false);
        const QuestionEnd skipping = Ask(peer, true);
        EXPECT_EQ(skipping.Outcome, everyPass.Outcome) << peer;
        EXPECT_EQ(skipping.Reply, everyPass.Reply) << peer;
        EXPECT_EQ(skipping.ErrNumber, everyPass.ErrNumber) << peer;
        EXPECT_EQ(skipping.Log, everyPass.Log) << peer;
    }
}

// The update notice ends on Enter or Escape only, and one recorded before it ends it after its first frame.
TEST(UpdateNotice, EndsOnEnterOrEscapeAnEarlyOneAfterAFrame) {
    struct Case {
        int32_t RecordedBefore;  // LastKeyCode when the check begins
        std::vector<screen_machine::InputEvent> Keys;
        double Ends;  // the notice's second select sound
    };
    static int32_t before = 0;
    for (const Case& c : {Case{13, {Key(1, 27)}, -1}, Case{27, {Key(1, 27)}, -1}, Case{65, {Key(2, 27), Key(3, 27)}, 2},
                          Case{0, {Key(1, 65), Key(2, 32), Key(3, 13), Key(5, 27)}, 3}}) {
        before = c.RecordedBefore;
        online_machine::Run("connection\naccept 0\nblock 0 [Version:v2.6.3]\n",
                            [] {
                                screens::LastKeyCode = before;
                                online::CheckForUpdates();
                            },
                            c.Keys);
        const auto selects = EventLog().Times(Select);  // the notice's start and its end
        ASSERT_GE(selects.size(), 2u);
        if (c.Ends < 0) {
            int frames = 0;  // one frame of the notice
            for (double t : EventLog().Times("present "))
                if (t >= selects[0] && t < selects[1]) ++frames;
            EXPECT_EQ(frames, 1);
            EXPECT_NEAR(selects[1] - selects[0], 0.04, 0.005);
        } else {
            EXPECT_NEAR(selects[1], c.Ends, 0.05);
        }
    }
}

TEST(UpdateNotice, ShowsItsTextCentredFromY220WithTheHostInBold) {
    EXPECT_EQ(online::UpdateNoticeText(),
              "A new version of the game is available to download from {BOLD:TRUE}" + online::ScoreServerHost +
                  "{BOLD:FALSE}\r\rYou will need to download the latest version in order to submit your scores "
                  "online!");
    online_machine::Run("connection\naccept 0\nblock 0 [Version:v2.6.3]\n", [] { online::CheckForUpdates(); },
                        {Key(2, 27), Key(3, 27)}, 60, {1.0});
    const platform::Surface& page = screen_machine::SnapshotPage(0);
    // Nothing above y 220 or left of x 100 or right of x 540.
    EXPECT_EQ(screen_machine::LitPixelsOutsideRows(page, {{220, 479}}), 0);
    int32_t lit = 0, outside = 0;
    for (int32_t y = 220; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
            if (page.Pixel(x, y) != 0) (x >= 100 && x < 540 ? lit : outside)++;
    EXPECT_GT(lit, 1000);
    EXPECT_EQ(outside, 0);
}

struct MenuCase {
    const char* Name;
    std::vector<screen_machine::InputEvent> Keys;  // after the notice's Enter at 1 s
    bool Quits;
};

class PlayAnyway : public ::testing::TestWithParam<MenuCase> {
protected:
    testing_support::DataFolderCopy folder_;
};

// NO quits with the save and the desktop, while YES and Escape go on after the flashes.
TEST_P(PlayAnyway, NoQuitsSavingYesAndEscapeGoOn) {
    const MenuCase& c = GetParam();
    std::vector<screen_machine::InputEvent> input = {Key(1, 13)};
    input.insert(input.end(), c.Keys.begin(), c.Keys.end());
    const std::string ended = online_machine::Run(
        "connection\naccept 0\nblock 0 [Version:v2.6.3]\n",
        [] {
            support::DesktopWidth = 1920;  // as the load handler reads them
            support::DesktopHeight = 1080;
            screens::LoadSaveData();
            online::CheckForUpdates();
        },
        input, 60, {});
    EXPECT_EQ(ended, c.Quits ? "quit" : "activate returned");
    const auto writes = EventLog().Events("file write");
    const auto displays = EventLog().Events("display");
    if (c.Quits) {
        EXPECT_EQ(writes, std::vector<std::string>{"file write vqdat\\sav\\Save.dat 288"});
        EXPECT_EQ(displays.back(), "display 1920x1080");
    } else {
        EXPECT_TRUE(writes.empty());
        EXPECT_EQ(displays.back(), "display 640x480");
        // The white flash, the black page, then 1 s.
        const std::vector<double> presents = EventLog().Times("present ");
        const double lastPresent = presents.empty() ? -1 : presents.back();
        EXPECT_NEAR(platform::virt::Now() - lastPresent, 1.04, 0.02);
        EXPECT_EQ(platform::virt::LastPresented().Pixel(320, 240), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayAnyway,
                         ::testing::Values(MenuCase{"EnterOnNo", {Key(2, 13)}, true},
                                           MenuCase{"Yes", {Key(2, 38), Key(2.5, 13)}, false},
                                           MenuCase{"Escape", {Key(2, 27)}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
