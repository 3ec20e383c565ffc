// Drawing a whole coilship, with the second picture of every segment that
// hangs over an arena edge.
#pragma once

#include <cstdint>

namespace game {

// Every segment of Ships[Player] whose Active is -1, head first, at its cell
// and offsets rounded to whole pixels, see-through in Ghost Drive. A segment
// hanging over an edge (a negative offset in column or row 1, a positive one
// in column 36 or row 25) is drawn again on the far side.
void DrawCoilship(int16_t Player);

}  // namespace game
