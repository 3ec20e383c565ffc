// The high-resolution time base, the frame pacing rule and Wait, the routine
// that lets time pass while the window's messages keep flowing.
#pragma once

#include <cstdint>

namespace support {

extern int64_t PerfFrequency;    // counts per second
extern int64_t PerfOverhead;     // the cost of one counter read
extern int64_t FrameStartCount;  // counter at the start of a modal screen's frame
extern int64_t FrameEndCount;    // counter at the end of a modal screen's frame

void InitTimer();
void Wait(float Seconds);

// The pacing rule of every measured frame loop, on a pair of counts:
// BeginFrames before the first frame, then EndFrame(period) after each
// presented frame (reads the end count, waits out the rest, reads the start count).
void BeginFrames(int64_t& startCount);
void EndFrame(int64_t& startCount, int64_t& endCount, double period);
// The same on the shared pair of the modal screens.
inline void BeginFrames() { BeginFrames(FrameStartCount); }
inline void EndFrame(double period) { EndFrame(FrameStartCount, FrameEndCount, period); }

}  // namespace support
