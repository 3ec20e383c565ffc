// The screen of the solo and turbo game around its arena: the frame, the
// score, length, speed and time, the centre text, the speed-up gauge and the
// timers of the running power-ups.
#pragma once

namespace play {

// Drawn over the play field of each frame, after the food label.
void DrawSoloPanels();

}  // namespace play
