// The 16 x 16 sprites of the Tiles sheet: one a row, the picture at x 0 and
// its mask at x 16. Row 0 is the wall block, row 16 the debris and body piece.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int16_t WallTileRow = 0;
inline constexpr int16_t BodyTileRow = 16;

// Copies sprite TileRow to the back page at (Left, Top): the mask with SRCAND
// (left out when Masked is 0), then the picture with SRCPAINT.
void DrawTileSprite(int16_t TileRow, int32_t Left, int32_t Top, int16_t Masked = -1);

}  // namespace game
