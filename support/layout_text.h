// Centred lines and word-wrapped blocks of bitmap-font text.
#pragma once

#include <cstdint>
#include <string>

#include "support/dice_and_geometry.h"

namespace support {

// Draws one line centred between Left and Right (NotGiven: the page width):
// x = floor(Left + (Right - Left) / 2 - width / 2).
void DrawFontTextCentered(const std::string& Text, int32_t Font, int32_t Y, int32_t PaintRop, int32_t MaskRop,
                          int32_t Left, int32_t Right = NotGiven, int32_t TargetDC = 0, int16_t Bold = 0,
                          int32_t GlyphWidth = 0, int32_t GlyphHeight = 0);

// Breaks Text into lines no wider than WrapWidth (a carriage return forces a
// new line), draws them from Top down, left-aligned at Left or centred in
// Left..Left + WrapWidth, each LineSpacing times its height below the last,
// with the markup state carried from line to line. Returns the number of
// lines; with both raster operations 0 it draws nothing and only counts.
// The layout ends before the first line that would start below the display;
// the result is then the lines laid out so far.
int32_t DrawFontTextWrapped(const std::string& Text, int32_t Left, int32_t Top, int32_t WrapWidth, int32_t Font,
                            int16_t Centered, int16_t Bold, int32_t PaintRop, int32_t MaskRop, int32_t TargetDC = 0,
                            float LineSpacing = 1.5f, int32_t GlyphWidth = 0, int32_t GlyphHeight = 0);

}  // namespace support
