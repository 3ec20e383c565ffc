// The texts that the rules queue for the player (a power-up taken, a speed-up)
// shown one at a time in the middle of the arena, each for 128 frames.
#pragma once

#include <cstdint>
#include <string>

namespace play {

extern std::string CurrentMessage;  // the text being shown; empty when none
extern int16_t MessageTimer;        // 640 when a text is taken, 5 less each frame it is shown

// Both back to nothing shown, as a new game starts.
void ClearMessageDisplay();

// Once a frame, from the fourth second on: the current text blinks every
// 0.25 s in bold green at y 225 and runs down its timer, leaving the display
// empty at 0; with none shown, the first text of MessageQueue is taken (and
// shown from the next frame on).
void RunMessageDisplay();

}  // namespace play
