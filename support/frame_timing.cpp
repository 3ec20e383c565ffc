/*
 * Paces frames on the high-resolution counter. InitTimer stores the counter frequency and the cost
 * of one read. EndFrame measures a frame in counts less that cost, turns it into seconds with the
 * frequency, and hands the rest of the period to Wait, which spins while pumping window messages.
 * InitTimer has to run before anything uses PerfFrequency.
 */
#include "support/frame_timing.h"

#include "platform/clock.h"
#include "platform/window.h"
#include "support/rounding.h"

namespace support {

int64_t PerfFrequency = 0;
int64_t PerfOverhead = 0;
int64_t FrameStartCount = 0;
int64_t FrameEndCount = 0;

void InitTimer() {
    PerfFrequency = platform::QueryPerformanceFrequency();
    const int64_t first = platform::QueryPerformanceCounter();
    const int64_t second = platform::QueryPerformanceCounter();
    // Two reads back to back: their difference is what one read adds to a measured span.
    PerfOverhead = second - first;
}

void Wait(float Seconds) {
    // A wait that begins while the window is minimised idles until it is restored.
    while (platform::IsMinimised()) platform::ProcessMessages();
    if (!(Seconds > 0)) {  // zero, negative or not a number
        platform::ProcessMessages();
        return;
    }
    const int64_t start = platform::QueryPerformanceCounter();
    // At 10,000,000 counts per second, 0.016 s gives a span of 160,000 counts.
    const int64_t span = RoundHalfEven<int64_t>(static_cast<double>(PerfFrequency) * Seconds);
    for (;;) {
        platform::ProcessMessages();
        const int64_t now = platform::QueryPerformanceCounter();
        if (now > start + span || now < start) return;  // done, or the counter went backwards
    }
}

void BeginFrames(int64_t& startCount) { startCount = platform::QueryPerformanceCounter(); }

void EndFrame(int64_t& startCount, int64_t& endCount, double period) {
    endCount = platform::QueryPerformanceCounter();
    const double elapsed = static_cast<double>(endCount - startCount - PerfOverhead) / static_cast<double>(PerfFrequency);
    // A frame that ran past its period gives a negative wait, which only pumps messages once.
    Wait(static_cast<float>(period - elapsed));
    startCount = platform::QueryPerformanceCounter();
}

}  // namespace support
