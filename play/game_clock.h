// The running game's own clock, shared by the solo and the versus loop: game
// time that grows by the nominal period after every frame (menus, flashes and
// slow frames do not advance it), the second and quarter-second ticks on it,
// the countdown's digit size, the music's grace and the starfield's mode.
// The loops pace their frames on a pair of counts of their own, so that the
// modal screens they open in the middle of a frame leave the pacing alone.
#pragma once

#include <cstdint>

namespace play {

extern float GameClock;        // seconds of game time
extern float LastSecondTick;   // GameClock at the last second tick
extern float LastQuarterTick;  // GameClock at the last quarter-second tick
extern int32_t GameSeconds;    // second ticks since the start; shown as TIME
extern int16_t CountZoom;      // the countdown digit's size
extern int16_t MusicGrace;     // frames before the music is looked at again
extern int16_t StarMode;       // the starfield's motion mode of this game, 1 to 10

extern int64_t GameFrameStartCount;  // the loop's own pacing counts
extern int64_t GameFrameEndCount;

// Everything above back to 0, as a new game starts.
void ResetGameClock();

// A quarter second of game time has passed since the last quarter tick
// (the strict test on LastQuarterTick + 0.25 in single precision): the tick
// moves on to GameClock and the answer is true.
bool QuarterTickDue();

// The same for a whole second; a due tick also counts GameSeconds up by 1.
bool SecondTickDue();

// Before the first frame: the frame start count.
void BeginGameFrames();

// After each presented frame: waits out the rest of Period on the loop's own
// counts, then GameClock grows by Period (single precision).
void EndGameFrame(float Period);

}  // namespace play
