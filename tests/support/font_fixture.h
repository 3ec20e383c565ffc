// A small synthetic font for the text tests: every cell shows where it landed
// and which passes ran.
//
// Glyph picture of index k: column 0 is red (255 in font 1, 128 in font 3) with
// k + 1 in the blue channel, column 1 is pure green, the rest black. Mask:
// columns 0 and 1 black, the rest white. The separator row and column are
// magenta, so a copy from the wrong place shows. On a white page a plain glyph
// leaves [marker, green, white...]; a bold one leaves [marker, green | marker,
// green, white...] only when both mask passes run before both glyph passes.
#pragma once

#include <cstdint>

#include "platform/surface.h"
#include "support/display.h"
#include "support/font_text.h"

namespace font_fixture {

inline constexpr uint32_t White = 0xFFFFFF;
inline constexpr uint32_t Green = 0x00FF00;
inline constexpr uint32_t Magenta = 0xFF00FF;

inline uint32_t Marker(int font, int glyph) {
    return (font == 3 ? 0x80u : 0xFFu) | (static_cast<uint32_t>(glyph + 1) << 16);
}
inline uint32_t MarkerOf(char c, int font = 1) { return Marker(font, static_cast<unsigned char>(c) - 32); }

inline void MakeStrip(platform::Surface& strip, int font, int cells) {
    platform::CreateSurface(strip, cells * 11, 22, Magenta);
    for (int k = 0; k < cells; ++k) {
        const int x0 = k * 11;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                strip.Pixels[y * strip.Width + x0 + x] = x == 0 ? Marker(font, k) : x == 1 ? Green : 0;
                strip.Pixels[(y + 11) * strip.Width + x0 + x] = x < 2 ? 0 : White;
            }
    }
}

// Font 1 (95 cells, codes 32 to 126) and font 3 (30 cells, codes 32 to 61),
// the cells of the load handler, a white 640 x 480 back page and a 480-pixel display.
inline void Install() {
    support::InitFontCells();
    MakeStrip(support::FontBMP[0], 1, 95);
    MakeStrip(support::FontBMP[2], 3, 30);
    platform::CreateSurface(support::GFXPage, 640, 480, White);
    support::ScreenWidth = 640;
    support::ScreenHeight = 480;
    support::DisplayHeight = 480;
}

}  // namespace font_fixture
