// Wait and the frame pacing rule, in virtual time (10,000,000 counts a second,
// 1,000 counts a message pass).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "support/frame_timing.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace support;

class FrameTiming : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshMachine();
        InitTimer();
    }
};

TEST_F(FrameTiming, InitTimerReadsTheFrequencyAndTheCostOfARead) {
    EXPECT_EQ(PerfFrequency, 10'000'000);
    EXPECT_EQ(PerfOverhead, 0);  // the virtual counter does not move between two reads
}

TEST_F(FrameTiming, AWaitOfNothingProcessesMessagesOnce) {
    for (float seconds : {0.0f, -1.0f, NAN}) {
        const int64_t before = platform::QueryPerformanceCounter();
        Wait(seconds);
        EXPECT_EQ(platform::QueryPerformanceCounter() - before, platform::virt::StepCounts) << seconds;
    }
}

TEST_F(FrameTiming, AWaitReturnsAtTheFirstReadPastItsSpan) {
    const int64_t start = platform::QueryPerformanceCounter();
    Wait(0.03f);
    // 300,000 counts; the first read past start + 300,000 is at + 301,000.
    EXPECT_EQ(platform::QueryPerformanceCounter() - start, 301'000);
}

TEST_F(FrameTiming, ALateFrameIsFollowedAtOnceAndNeverMadeUp) {
    int64_t start = 0, end = 0;
    BeginFrames(start);
    // A frame that took 0.05 s of a 0.03 s period:
    for (int i = 0; i < 500; ++i) platform::ProcessMessages();
    const int64_t lateEnd = platform::QueryPerformanceCounter();
    EndFrame(start, end, 0.03);
    EXPECT_EQ(start - lateEnd, platform::virt::StepCounts);  // one pass of messages, no wait
    // The next, quick frame gets the whole period again.
    const int64_t next = start;
    EndFrame(start, end, 0.03);
    EXPECT_EQ(start - next, 301'000);
}

TEST_F(FrameTiming, AWaitBegunWhileMinimisedEndsAfterTheRestore) {
    platform::virt::Schedule({0.5, platform::virt::InputKind::Minimise, 0, 0});
    platform::virt::Schedule({3.0, platform::virt::InputKind::Restore, 0, 0});
    testing_support::RunAsWindow([] {
        Wait(0.6f);  // the minimise arrives inside this wait; it still ends on time
        EXPECT_NEAR(platform::virt::Now(), 0.6, 0.001);
        EXPECT_TRUE(platform::IsMinimised());
        Wait(1.0f);
        EXPECT_NEAR(platform::virt::Now(), 4.0, 0.001);
    });
}

}  // namespace
