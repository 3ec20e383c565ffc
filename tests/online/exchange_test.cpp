// The exchange with the score server on the virtual peer: what ends each
// wait, the limits measured on the tick count (strictly more than the limit,
// read again after the wait, across a wrap of the counter), the request text
// and the waiting frame.
#include <gtest/gtest.h>

#include "online/exchange.h"
#include "online/socket_events.h"
#include "online/version_check.h"
#include "online/waiting_frame.h"
#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/window.h"
#include "tests/online/online_machine.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using online::ExchangeOutcome;
using testing_support::EventLog;

// The exchange of the submission and the world tables: Socket, 10000 ms
// limits, waiting frames, the first block that holds anything but blanks.
online::Exchange SocketExchange() {
    online::Exchange exchange;
    exchange.Socket = platform::Socket;
    exchange.RequestLine = "GET /vorquill_highscores.php?&table=topplayers HTTP/1.1";
    exchange.ConnectLimit = 10000;
    exchange.ReplyLimit = 10000;
    exchange.WaitingStep = &online::WaitingFrame;
    exchange.ConnectingText = "CONNECTING...";
    exchange.WaitingText = "WAITING...";
    exchange.ReplyWaitEnds = &online::HoldsAnythingButBlanks;
    return exchange;
}

struct SocketCase {
    const char* Name;
    const char* Peer;
    ExchangeOutcome Outcome;
    const char* Reply;      // SocketReply after the exchange
    int32_t ErrNumber;      // SocketErrNumber after the exchange (the user resets it)
    double Seconds;         // from connect to close, within 0.05 s
};

class SocketExchanges : public ::testing::TestWithParam<SocketCase> {};

// Socket exchanges end as their peer makes them.
TEST_P(SocketExchanges, EndAsPeerMakes) {
    const SocketCase& c = GetParam();
    ExchangeOutcome outcome{};
    online_machine::Run(c.Peer, [&] { outcome = online::RunExchange(SocketExchange()); });
    EXPECT_EQ(outcome, c.Outcome);
    EXPECT_EQ(online::SocketReply, c.Reply);
    EXPECT_EQ(online::SocketErrNumber, c.ErrNumber);
    EXPECT_NEAR(EventLog().FirstTime("close Socket") - EventLog().FirstTime("connect Socket"), c.Seconds, 0.05);
    EXPECT_EQ(EventLog().Events("close").size(), 1u);  // closed once, on every path
    EXPECT_EQ(EventLog().Events("send").size(), c.Outcome == ExchangeOutcome::ConnectFailure ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SocketExchanges,
    ::testing::Values(
        // The first non-blank block ends the wait: a marker in a later block is never seen.
        SocketCase{"HeaderThenBody", "connection\naccept 100\nblock 0 HTTP/1.1 200 OK\\r\\n\\r\\n\nblock 100 [SCORES]<A:1>\n",
                   ExchangeOutcome::ReplyInTime, "HTTP/1.1 200 OK\r\n\r\n", 0, 0.12},
        SocketCase{"BlanksOnlyWaitOn", "connection\naccept 0\nblock 0    \nblock 500 [SCORES]\n",
                   ExchangeOutcome::ReplyInTime, "[SCORES]", 0, 0.52},
        SocketCase{"ALineEndEndsTheWait", "connection\naccept 0\nblock 0 \\r\\n\nblock 100 [SCORES]\n",
                   ExchangeOutcome::ReplyInTime, "\r\n", 0, 0.02},
        SocketCase{"Refused", "connection\nrefuse 10061\n", ExchangeOutcome::ConnectFailure, "", 0, 0.02},
        SocketCase{"HostNotFound", "", ExchangeOutcome::ConnectFailure, "", 0, 0.02},
        SocketCase{"NeverConnects", "connection\nnever\n", ExchangeOutcome::ConnectFailure, "", 0, 10.02},
        SocketCase{"ErrorWhileWaiting", "connection\naccept 0\nerror 300 10053\nblock 400 [SCORES]\n",
                   ExchangeOutcome::ReplyFailed, "", 10053, 0.32},
        SocketCase{"ResetAfterBlanks", "connection\naccept 0\nblock 0   \nreset 200\n", ExchangeOutcome::ReplyFailed,
                   "  ", 10054, 0.22},
        // An error number of 0 or below is no error: the wait goes on to its limit.
        SocketCase{"ErrorsOfZeroOrLess", "connection\naccept 0\nerror 10 -2\nerror 20 0\n", ExchangeOutcome::ReplyFailed,
                   "", 0, 10.02},
        SocketCase{"NoReply", "connection\naccept 0\n", ExchangeOutcome::ReplyFailed, "", 0, 10.02},
        // A peer that drips: its first byte ends the wait.
        SocketCase{"Drip", "connection\naccept 0\nblock 100 [\nblock 200 S\nblock 300 C\n", ExchangeOutcome::ReplyInTime,
                   "[", 0, 0.12}),
    [](const auto& info) { return std::string(info.param.Name); });

// Waiting steps that end at given ticks after the exchange's start, so that a
// test can place the tests of the loop exactly; after the list, 1 s each.
uint32_t startTick = 0;
std::vector<uint32_t> stepEnds;
size_t steps = 0;
void StepToNextEnd(const std::string&) {
    const uint32_t end = steps < stepEnds.size() ? stepEnds[steps] : stepEnds.back() + 1000 * (steps - stepEnds.size() + 1);
    ++steps;
    while (platform::GetTickCount() - startTick < end) platform::ProcessMessages();
}

struct TimedCase {
    const char* Name;
    const char* Peer;
    std::vector<uint32_t> Steps;
    ExchangeOutcome Outcome;
};

class LimitsOnTheTick : public ::testing::TestWithParam<TimedCase> {};

// The limits on the tick count are read again after the wait, and only more than the limit is late.
TEST_P(LimitsOnTheTick, OnlyPastIsLate) {
    const TimedCase& c = GetParam();
    ExchangeOutcome outcome{};
    online_machine::Run(c.Peer, [&] {
        while (platform::QueryPerformanceCounter() % 10'000 != 0) platform::ProcessMessages();  // on a whole ms
        startTick = platform::GetTickCount();
        stepEnds = c.Steps;
        steps = 0;
        online::Exchange exchange = SocketExchange();
        exchange.WaitingStep = &StepToNextEnd;
        outcome = online::RunExchange(exchange);
    });
    EXPECT_EQ(outcome, c.Outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitsOnTheTick,
    ::testing::Values(
        // Connected at 9,990 ms but seen at 10,010: too late; seen at 10,000: in time.
        TimedCase{"ConnectSeenLate", "connection\naccept 9990\nblock 0 [SCORES]\n", {9989, 10010},
                  ExchangeOutcome::ConnectFailure},
        TimedCase{"ConnectSeenAtTheLimit", "connection\naccept 9990\nblock 0 [SCORES]\n", {9989, 10000, 10001},
                  ExchangeOutcome::ReplyInTime},
        // The request leaves at 1 ms: a whole reply at 10,006 seen at 10,012 is late.
        TimedCase{"ReplySeenLate", "connection\naccept 0\nblock 10005 [SCORES]\n", {1, 10000, 10012},
                  ExchangeOutcome::ReplyFailed},
        TimedCase{"ReplySeenAtTheLimit", "connection\naccept 0\nblock 9999 [SCORES]\n", {1, 10001},
                  ExchangeOutcome::ReplyInTime}),
    [](const auto& info) { return std::string(info.param.Name); });

// The version check's question, which draws nothing, on a machine whose
// tick count starts a few seconds before it wraps.
ExchangeOutcome VersionExchangeNearTheWrap(const std::string& peer) {
    platform::virt::Options options;
    options.StartTickCount = 0xFFFFFFFFu - 5000;
    options.Until = 100;
    testing_support::FreshMachine(options);
    platform::virt::SetPeerScript(online_machine::Peer(peer));
    online::VersionReply.clear();  // as when the window is created
    online::VersionErrNumber = 0;
    static ExchangeOutcome outcome;
    platform::WindowHandlers handlers;
    handlers.SocketDataArrival = &online::SocketDataArrival;
    handlers.SocketError = &online::SocketError;
    handlers.Activate = [] { outcome = online::RunExchange(online::VersionQuestion()); };
    platform::RunMainWindow(handlers);
    return outcome;
}

TEST(ExchangeAcrossTheWrap, NeitherEndsEarlyNorWaitsForEver) {
    // The connect phase, then the reply phase, each straddling the wrap at 5 s.
    EXPECT_EQ(VersionExchangeNearTheWrap("connection\nnever\n"), ExchangeOutcome::ConnectFailure);
    EXPECT_NEAR(EventLog().FirstTime("close"), 15.0, 0.02);
    EXPECT_EQ(VersionExchangeNearTheWrap("connection\naccept 3000\nblock 14000 [Version:v2.6.2]\n"),
              ExchangeOutcome::ReplyInTime);
    EXPECT_NEAR(EventLog().FirstTime("close"), 17.0, 0.02);
    EXPECT_EQ(VersionExchangeNearTheWrap("connection\naccept 3000\n"), ExchangeOutcome::ReplyFailed);
    EXPECT_NEAR(EventLog().FirstTime("close") - EventLog().FirstTime("send"), 15.0, 0.02);
}

// The request has its line and the three headers in order, each ended by CR LF, then the empty line.
TEST(RequestText, RequestLineThreeHeadersCrLfsAndEmptyLine) {
    EXPECT_EQ(online::RequestText("GET /checkversion HTTP/1.1"),
              "GET /checkversion HTTP/1.1\r\nHost: " + online::ScoreServerHost +
                  ":80\r\nAccept: text/plain\r\nUser-Agent: VORQUILL/2.6.2\r\n\r\n");
}

// The waiting frame shows the stars, the bars and the status about fifty times a second.
TEST(WaitingFrame, ShowsStarsBarsAndStatus50TimesASecond) {
    online_machine::Run("connection\nnever\n", [] { online::RunExchange(SocketExchange()); }, {}, 60, {5.0});
    const platform::Surface& page = screen_machine::SnapshotPage(0);
    EXPECT_EQ(page.Pixel(5, 5), 0x101010u);      // the top bar
    EXPECT_EQ(page.Pixel(5, 440), 0x999999u);    // the bottom bar's edge
    EXPECT_GT(screen_machine::LitPixelsOutsideRows(page, {{0, 40}, {440, 479}}), 0);
    EXPECT_GT(screen_machine::LitPixelsOutsideRows(page, {{0, 40}, {440, 479}, {0, 234}, {246, 479}}), 50);  // the text
    const auto presents = EventLog().Events("present");
    // 0.02 s a frame plus its drawing, which takes no virtual time: 10 s of waiting is just under 500 frames.
    EXPECT_GE(presents.size(), 480u);
    EXPECT_LE(presents.size(), 500u);
}

}  // namespace
