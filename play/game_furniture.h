// The frame around the arena that both games draw over their play field.
#pragma once

namespace play {

// The four dark margins (which cover whatever the play field drew outside the
// arena) and the light grey frame from (32, 40) to (608, 440).
void DrawGameFurniture();

}  // namespace play
