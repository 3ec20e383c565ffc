/*
 * Draws the border of the 640 x 480 screen into GFXPage: four filled margins and an outline around
 * the 576 x 400 arena.
 */
#include "play/game_furniture.h"

#include "support/display.h"

namespace play {

void DrawGameFurniture() {
    using support::GFXPage;
    support::FillBox(GFXPage, 0, 0, 640, 40, 0x101010);
    support::FillBox(GFXPage, 0, 440, 640, 480, 0x101010);
    support::FillBox(GFXPage, 0, 40, 32, 480, 0x101010);
    support::FillBox(GFXPage, 608, 40, 640, 480, 0x101010);
    // The outline comes last, on the inner edges of the margins.
    support::DrawBox(GFXPage, 32, 40, 608, 440, 0xDDDDDD);
}

}  // namespace play
