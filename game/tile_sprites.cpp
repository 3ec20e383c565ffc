/*
 * Draws one 16 x 16 Tiles sprite onto the back page, with sprite rows 16 pixels apart.
 */
#include "game/tile_sprites.h"

#include "platform/surface.h"
#include "support/display.h"

namespace game {

void DrawTileSprite(int16_t TileRow, int32_t Left, int32_t Top, int16_t Masked) {
    const int32_t sourceY = 16 * TileRow;
    // The AND mask clears the sprite's shape first, so the OR paint does not mix with the pixels
    // beneath.
    if (Masked != 0) platform::BitBlt(support::GFXPage, Left, Top, 16, 16, support::Tiles, 16, sourceY, platform::SRCAND);
    platform::BitBlt(support::GFXPage, Left, Top, 16, 16, support::Tiles, 0, sourceY, platform::SRCPAINT);
}

}  // namespace game
