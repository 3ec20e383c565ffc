// The bitmap-font text engine: glyphs copied from the six font strips, with
// inline {NAME:VALUE} tags that switch the font, the glyph size, bold and the
// raster operations from their place in the text on. The same walk measures
// a text when both raster operations are 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace support {

// The glyph cell size of one font, in pixels.
struct FontCell {
    int32_t Width = 0;
    int32_t Height = 0;
};

// Fonts 1 to 10 (index 0 unused); only fonts 1 to 6 have a strip.
inline constexpr int32_t FontCount = 10;
extern FontCell FontCells[FontCount + 1];

// The state in which the last DrawFontText call ended.
extern int32_t TextFont;         // the font in effect at the end
extern int32_t TextGlyphWidth;   // of the last character or WIDTH/RESCALE tag; kept when the call met neither
extern int32_t TextGlyphHeight;  // of the last character or HEIGHT/RESCALE tag; kept likewise
extern int32_t TextLineHeight;   // the tallest glyph height of the call, 0 for a call without any
extern int16_t TextBold;         // -1 bold, 0 not
extern int32_t TextMaskRop;      // the mask pass's raster operation at the end
extern int32_t TextPaintRop;     // the glyph pass's raster operation at the end

// The fonts' cells as the window's load handler sets them: fonts 1 to 6 are 10 x 10.
void InitFontCells();
// The cell of a font; an empty cell for a number outside 1 to 10.
FontCell CellOf(int32_t font);

// The index of the "}" that closes the tag opened by the "{" at Open: the
// first "}" after it, or npos when none follows and the tag is unclosed.
inline size_t TagEnd(const std::string& Text, size_t Open) { return Text.find('}', Open); }

// Draws Text at (X, Y) into TargetDC (0 = the back page) and returns its width:
// the pen's final x less X. PaintRop and MaskRop are the glyph and mask
// passes' raster operations (0 skips a pass); a call with both 0 only
// measures and draws nothing, whatever its tags say. Bold is -1 for bold;
// a glyph size of 0 is the cell of Font.
int32_t DrawFontText(const std::string& Text, int32_t Font, int32_t X, int32_t Y, int32_t PaintRop, int32_t MaskRop,
                     int32_t TargetDC = 0, int16_t Bold = 0, int32_t GlyphWidth = 0, int32_t GlyphHeight = 0);

// DrawFontText with the caller deciding whether anything may be drawn: a
// layout's measuring pass draws nothing even where tags switch the passes on.
int32_t DrawFontTextOrMeasure(const std::string& Text, int32_t Font, int32_t X, int32_t Y, int32_t PaintRop,
                              int32_t MaskRop, int32_t TargetDC, int16_t Bold, int32_t GlyphWidth,
                              int32_t GlyphHeight, bool MeasureOnly);

// Text without its tags: every "{" with a "}" somewhere after it is dropped up
// to and including that "}"; an unclosed "{" stays with everything after it.
std::string StripMarkup(const std::string& Text);
// The number of characters of StripMarkup(Text).
int32_t PlainTextLength(const std::string& Text);

}  // namespace support
