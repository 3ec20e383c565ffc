// The arena's solid cells, drawn over the ships.
#pragma once

namespace play {

// Every wall cell as the wall block and every debris cell as the body piece of
// the Tiles sheet, masked, row by row from the top.
void DrawWallsAndDebris();

}  // namespace play
