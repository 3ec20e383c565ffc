// The back page of a game screen drawn on its own, for the panels' tests.
#pragma once

#include <cstdint>

namespace panel_page {

inline constexpr uint32_t Margin = 0x101010;

// A fresh machine at TimeOfDay with the pictures and the fonts loaded, a black
// 640 x 480 page, the game's clock at its fifth second, no food and no messages.
void Fresh(double TimeOfDay = 43200);

uint32_t At(int32_t x, int32_t y);

// Whether any pixel of the box (corners included) differs from Colour.
bool AnyOtherThan(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);

// Whether the icon of PUpPics column Column, in the row the clock gives now,
// lies ORed onto the margin at (x, y).
bool IconAt(int16_t column, int32_t x, int32_t y);

}  // namespace panel_page
