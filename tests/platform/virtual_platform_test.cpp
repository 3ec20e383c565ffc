// The virtual machine: its clocks, scripted input and the timers.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/peer_script.h"
#include "platform/tcp_client.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/window.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace platform;

// Shared log that the handlers append to; it is global and outlives each test, so every test that
// reads it clears it first.
std::vector<std::string> events;
void KeyDown(int16_t k) { events.push_back("down " + std::to_string(k)); }
void KeyPress(int16_t c) { events.push_back("char " + std::to_string(c)); }
void Mouse(int16_t b) { events.push_back("mouse " + std::to_string(b)); }
void Focus() { events.push_back("focus tick"); }

// The virtual clock moves only inside ProcessMessages, so this spins passes until Now() reaches t,
// which may overshoot t by up to one step.
void PumpUntil(double t) {
    while (virt::Now() < t) ProcessMessages();
}

// The script has ten lines: a full-line comment, a blank line and a trailing "# back" comment are
// skipped, which leaves eight events.
TEST(VirtualScript, ReadsEveryKindOfLineAndRefusesBadOnes) {
    std::vector<virt::InputEvent> parsed;
    std::string error;
    ASSERT_TRUE(virt::ParseScript("# a comment\n\n1 key 13\n1.5 hold 40 0.6\n2 char 65\n2.5 click right\n"
                                  "3 focus lost\n3.1 focus gained\n4 minimise\n5 restore  # back\n",
                                  parsed, error))
        << error;
    ASSERT_EQ(parsed.size(), 8u);
    EXPECT_EQ(parsed[1].Kind, virt::InputKind::Hold);
    EXPECT_DOUBLE_EQ(parsed[1].Seconds, 0.6);
    // parsed[3] is "2.5 click right", so the right button is stored as Value 2.
    EXPECT_EQ(parsed[3].Value, 2);
    // Each line must be refused: a time that is not a number, a missing value, key code 300, an
    // unknown button, an unknown focus word, an unknown verb, a negative time, an extra field and
    // a hold of 0 seconds.
    for (const char* bad : {"x key 13", "1 key", "1 key 300", "1 click up", "1 focus maybe", "1 jump", "-1 key 13",
                            "1 key 13 14", "1 hold 13 0"}) {
        // A fresh vector for each line, so a bad line is judged on its own.
        std::vector<virt::InputEvent> none;
        EXPECT_FALSE(virt::ParseScript(bad, none, error)) << bad;
    }
}

TEST(VirtualScript, InputArrivesOnTimeWithRepeatAndControlKeys) {
    testing_support::FreshMachine();
    events.clear();
    std::vector<virt::InputEvent> parsed;
    std::string error;
    // Key 13 yields both a down and a char event, while "char 97" yields only a char, which
    // matches the expected list below.
    ASSERT_TRUE(virt::ParseScript("0.010 key 13\n0.020 hold 40 0.6\n0.020 char 97\n0.7 click middle\n", parsed, error));
    for (const auto& e : parsed) virt::Schedule(e);
    WindowHandlers handlers;
    handlers.KeyDown = &KeyDown;
    handlers.KeyPress = &KeyPress;
    handlers.MouseDown = &Mouse;
    // Activate drives the clock itself, checking the held key in the middle of the run and pumping
    // to 1 s so the click at 0.7 s is delivered.
    handlers.Activate = [] {
        PumpUntil(0.3);
        EXPECT_LT(GetKeyState(40), -5);  // held
        PumpUntil(0.65);
        EXPECT_EQ(GetKeyState(40), 0);  // released after 0.6 s
        PumpUntil(1);
    };
    RunMainWindow(handlers);
    // Three extra "down 40" repeats come between the first press of 40 and its release, and no
    // char event comes with any of them.
    const std::vector<std::string> expected = {"down 13", "char 13", "down 40", "char 97",
                                               "down 40", "down 40", "down 40", "mouse 4"};
    EXPECT_EQ(events, expected);  // repeats from 0.5 s after the press at 1/30 s
}

TEST(VirtualClock, AdvancesOnlyWhileMessagesAreProcessed) {
    virt::Options options;
    // One hundredth of a second before the 86,400 seconds of a day end, so 0.05 s of passes
    // carries the time of day past midnight.
    options.TimeOfDay = 86399.99;
    // Sixteen counts below 2^32, so the 32-bit tick count wraps around within the 0.05 s pumped
    // below.
    options.StartTickCount = 0xFFFFFFF0u;
    testing_support::FreshMachine(options);
    const int64_t before = QueryPerformanceCounter();
    // Reading the counter twice with no message pass in between must give the same value.
    EXPECT_EQ(QueryPerformanceCounter(), before);
    ProcessMessages();
    // A single pass advances the counter by exactly virt::StepCounts.
    EXPECT_EQ(QueryPerformanceCounter() - before, virt::StepCounts);
    PumpUntil(0.05);
    EXPECT_LT(TimeOfDay(), 1.0f);               // past midnight
    EXPECT_LT(GetTickCount(), 0x00000100u);      // the tick count wrapped
}

TEST(VirtualClock, TheSameSeedGivesTheSameNumbers) {
    virt::Options options;
    options.Seed = 42;
    testing_support::FreshMachine(options);
    // No message pass runs between the two calls, so the clock reads the same both times and the
    // seed-42 machine restarts the same sequence.
    RandomizeFromClock();
    const float first[3] = {Rnd(), Rnd(), Rnd()};
    RandomizeFromClock();
    for (float f : first) {
        EXPECT_EQ(Rnd(), f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
}

// The timer is on from about 0 to 1.0001 s, so it ticks at 0.2, 0.4, 0.6, 0.8 and 1.0 s, five
// times; the extra 0.0001 s lets the tick at 1.0 s arrive before the timer is turned off, and it
// stays silent until 2 s.
TEST(VirtualTimers, TickEvery200MillisecondsWhileOn) {
    testing_support::FreshMachine();
    events.clear();
    WindowHandlers handlers;
    handlers.FocusCheckTimer = &Focus;
    handlers.Activate = [] {
        EnableTimer(Timer::FocusCheck, true);
        PumpUntil(1.0001);
        EnableTimer(Timer::FocusCheck, false);
        PumpUntil(2);
    };
    RunMainWindow(handlers);
    EXPECT_EQ(events.size(), 5u);
}

// Everything that falls due at a time of its own: scripted keys (a held one
// with its repeats and release), a timer, the peer's connection, blocks,
// error and reset, a snapshot, a timed call and the end. A program that notes
// each event with the time and tick count sees them all at the same moments
// whether the quiet passes are skipped or not, in far fewer passes.
TEST(VirtualClock, SkippingQuietPassesMissesNothing) {
    std::string error;
    std::vector<PeerConnection> peer;
    ASSERT_TRUE(ParsePeerScript("connection\naccept 12\nblock 0 a\nblock 0 b\nerror 7 10053\nblock 1500 c\nreset 1800\n",
                                peer, error))
        << error;
    std::vector<virt::InputEvent> input;
    ASSERT_TRUE(virt::ParseScript("0.0105 key 13\n0.3 hold 40 0.6\n1.23456 click left\n", input, error)) << error;
    // Static so the capture-free handler lambdas can count passes.
    static int64_t passes;
    // Indexed by the skip flag: [0] is the run that processes every pass, [1] the run that skips
    // the quiet ones.
    std::vector<std::string> seen[2];
    for (const bool skip : {false, true}) {
        virt::Options options;
        options.SkipQuietPasses = skip;
        // The run ends at 2.5 s; the loop in Activate has no exit of its own.
        options.Until = 2.5;
        testing_support::FreshMachine(options);
        virt::SetPeerScript(peer);
        for (const auto& e : input) virt::Schedule(e);
        virt::RequestSnapshot(0.75);
        // The call falls due between two 0.1 ms passes, so both runs must place it at the same
        // pass.
        virt::RequestTimedCall(1.0000501, [] { events.push_back("call"); });
        events.clear();
        passes = 0;
        WindowHandlers handlers;
        handlers.KeyDown = &KeyDown;
        handlers.MouseDown = &Mouse;
        handlers.FocusCheckTimer = &Focus;
        handlers.SocketDataArrival = [](int16_t socket, int32_t) {
            std::string text;
            GetData(socket, text);
            events.push_back("block " + text);
        };
        handlers.SocketError = [](int16_t, int16_t number) { events.push_back("error " + std::to_string(number)); };
        handlers.Activate = [] {
            EnableTimer(Timer::FocusCheck, true);
            ConnectSocket(Socket);
            bool sent = false;
            int16_t state = SocketState(Socket);
            bool held = false;
            // Each event logged during a pass is prefixed with the counter and the tick count, so
            // the two runs must agree on the exact moment of every event, not only on their order.
            for (uint32_t tick = GetTickCount();;) {
                const size_t before = events.size();
                ProcessMessages();
                ++passes;
                if (!sent && SocketState(Socket) == SocketConnected) {
                    SendData(Socket, "request");
                    sent = true;
                }
                // The assignment inside the condition keeps state current, so each change is
                // logged once.
                if (SocketState(Socket) != state) events.push_back("state " + std::to_string(state = SocketState(Socket)));
                if ((GetKeyState(40) != 0) != held) events.push_back((held = !held) ? "held 40" : "released 40");
                if (GetTickCount() != tick) tick = GetTickCount();
                for (size_t i = before; i < events.size(); ++i)
                    events[i] = std::to_string(QueryPerformanceCounter()) + " " + std::to_string(tick) + " " + events[i];
            }
        };
        RunMainWindow(handlers);
        seen[skip] = events;
        // The snapshot's time and the final counter are appended too, so they must also match
        // between the runs.
        seen[skip].push_back("snapshot " + std::to_string(virt::Snapshots()[0].Taken) + " ended " +
                             std::to_string(QueryPerformanceCounter()));
        // 25,000 passes of 0.1 ms, or a few more than the 2,500 ticks
        EXPECT_EQ(passes < 2'600, skip) << passes;
    }
    EXPECT_EQ(seen[1], seen[0]);
    // Twenty-eight stamped events plus the snapshot line.
    EXPECT_EQ(seen[0].size(), 29u);
}

}  // namespace
