/*
 * Draws the field's food and power-up and the food's worth label onto the GFX page. Both items
 * first go through DrawFadeBox, so a fade step of 1 to 5 replaces the sprite with a grey box
 * whatever the item's Active is. Only after that does Active decide whether the sprite is drawn.
 */
#include "game/item_drawing.h"

#include <string>

#include "game/field_items.h"
#include "game/game_records.h"
#include "game/tile_sprites.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "support/number_text.h"

namespace game {

namespace {

// The box of a growing or shrinking item; true when one was drawn.
bool DrawFadeBox(const FieldItem& item) {
    // The box reaches Fade pixels either side of the cell's centre, 8 pixels in from its corner.
    // Its grey deepens with the step: Fade 3 reaches 3 pixels out, in 0x666666.
    if (item.Fade < 1 || item.Fade > 5) return false;
    const auto cx = static_cast<int16_t>(CellLeft(item.X) + 8), cy = static_cast<int16_t>(CellTop(item.Y) + 8);
    support::FillBox(support::GFXPage, static_cast<int16_t>(cx - item.Fade), static_cast<int16_t>(cy - item.Fade),
                     static_cast<int16_t>(cx + item.Fade), static_cast<int16_t>(cy + item.Fade), item.Fade * 0x222222);
    return true;
}

}  // namespace

void DrawFood() {
    // Kind 1 draws tile 0 of the sheet, kind 12 tile 11.
    if (DrawFadeBox(Food) || Food.Active == 0) return;
    DrawTileSprite(static_cast<int16_t>(Food.Kind - 1), CellLeft(Food.X), CellTop(Food.Y));
}

void DrawPowerUp() {
    if (DrawFadeBox(PowerUp) || PowerUp.Active == 0) return;
    const auto x0 = static_cast<int16_t>(CellLeft(PowerUp.X)), y0 = static_cast<int16_t>(CellTop(PowerUp.Y));
    // Frames 1 to 4 use picture row 0, 5 to 8 row 1, and so on. Pictures lie 17 pixels apart on
    // the sheet.
    const int32_t row = (PowerUp.Frame + 3) / 4 - 1;
    platform::BitBlt(support::GFXPage, x0, y0, 16, 16, support::PUpPics, 17 * (PowerUp.Kind - 1), 17 * row,
                     support::SRCCOPY);
    // The outline colour grows by 16 per frame in bits 16 to 23: frame 1 gives 0, frame 9 gives
    // 128 there.
    const int32_t blue = (16 * (PowerUp.Frame - 1)) << 16;
    support::DrawBox(support::GFXPage, x0, y0, static_cast<int16_t>(x0 + 15), static_cast<int16_t>(y0 + 15), blue);
    support::DrawBox(support::GFXPage, static_cast<int16_t>(x0 - 1), static_cast<int16_t>(y0 - 1),
                     static_cast<int16_t>(x0 + 16), static_cast<int16_t>(y0 + 16), blue);
}

void DrawFoodLabel(int16_t Player) {
    // Only fade steps 0 and 6 count as fully shown.
    if (Food.Active == 0 || (Food.Fade != 0 && Food.Fade != 6) || Food.Kind == 1) return;
    const Ship& ship = Ships[Player];
    std::string label = support::NumberText(FoodLengthPoints(Player));
    // Under a multiplier the speed factor is shown doubled and in font 6.
    if (ship.MultiplierTime > 0)
        label += "{FONT:6}*" + support::NumberText(2 * ship.Speed);
    else
        label += "{FONT:5}*" + support::NumberText(ship.Speed);
    const auto x0 = static_cast<int16_t>(CellLeft(Food.X)), y0 = static_cast<int16_t>(CellTop(Food.Y));
    // Rows 1 to 12 put the label 18 pixels below the cell's top, just under the 16-pixel tile.
    // Lower rows put it 12 pixels above.
    const int32_t top = Food.Y <= 12 ? y0 + 18 : y0 - 12;
    support::DrawFontTextCentered(label, 4, top, support::SRCPAINT, support::SRCAND, x0, x0 + 16);
}

}  // namespace game
