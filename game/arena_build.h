// The build-in that opens every game: over the still starfield and the
// waiting ships the new arena's walls appear as a square growing from the
// bottom-left corner, while the difficulty bonus blinks; then a white flash.
#pragma once

#include <cstdint>

namespace game {

// Runs the build-in in 0.01 s frames until its 50 steps of a little over
// 50 ms have passed; reads no key. TwoPlayers (not 0) shows ship 2 too.
void ShowArenaBuild(int16_t TwoPlayers);

// Draws one frame of the build-in at Step (0 to 50) into the back page: the
// frame box, the stars 40 pixels down, ship 1 (and ship 2 with TwoPlayers),
// the walls of columns 1 to Step - 1 and rows 27 - Step to 25, the margins
// and, in every other fifth of a second, the bonus text.
void DrawArenaBuildFrame(int16_t Step, int16_t TwoPlayers);

}  // namespace game
