/*
 * Holds the running game's clock in globals and advances it. EndGameFrame adds the nominal period
 * after the pacing wait, and each tick test compares the clock with the time of its own last tick.
 */
#include "play/game_clock.h"

#include "support/frame_timing.h"

namespace play {

float GameClock = 0;
float LastSecondTick = 0;
float LastQuarterTick = 0;
int32_t GameSeconds = 0;
int16_t CountZoom = 0;
int16_t MusicGrace = 0;
int16_t StarMode = 0;
int64_t GameFrameStartCount = 0;
int64_t GameFrameEndCount = 0;

void ResetGameClock() {
    GameClock = 0;
    LastSecondTick = 0;
    LastQuarterTick = 0;
    GameSeconds = 0;
    CountZoom = 0;
    MusicGrace = 0;
    StarMode = 0;
    GameFrameStartCount = 0;
    GameFrameEndCount = 0;
}

namespace {

// The strict test of a tick: Span of game time after Last, in single precision.
bool TickDue(float& Last, float Span) {
    // The cast forces the sum to single precision before the strict test, so a clock exactly at
    // Last + Span is not yet due. With a 0.03 s period a quarter tick comes at about 0.27 s, after
    // 9 frames.
    if (!(static_cast<float>(Last + Span) < GameClock)) return false;
    // The tick moves to GameClock, not to Last + Span, so the overshoot is dropped and each next
    // tick counts from here.
    Last = GameClock;
    return true;
}

}  // namespace

bool QuarterTickDue() { return TickDue(LastQuarterTick, 0.25f); }

bool SecondTickDue() {
    if (!TickDue(LastSecondTick, 1.0f)) return false;
    ++GameSeconds;
    return true;
}

void BeginGameFrames() { support::BeginFrames(GameFrameStartCount); }

void EndGameFrame(float Period) {
    support::EndFrame(GameFrameStartCount, GameFrameEndCount, Period);
    // Only after the wait, so a frame's rules and drawing see the clock as it stood at the frame's
    // start.
    GameClock = static_cast<float>(GameClock + Period);
}

}  // namespace play
