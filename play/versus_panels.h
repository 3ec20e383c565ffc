// The screen of the versus game around its arena: the frame, both players'
// lengths and speeds and the round's time in the bottom margin, their lives
// in the top one, the centre text, and for each player a side margin with the
// speed-up gauge and the running timers.
#pragma once

namespace play {

// Drawn over the play field of each frame, after the food label.
void DrawVersusPanels();

}  // namespace play
