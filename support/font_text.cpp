#include "support/font_text.h"

#include <algorithm>
#include <cmath>

#include "platform/surface.h"
#include "support/display.h"
#include "support/number_reading.h"
#include "support/rounding.h"
#include "support/text_routines.h"

namespace support {

FontCell FontCells[FontCount + 1];

int32_t TextFont = 0;
int32_t TextGlyphWidth = 0;
int32_t TextGlyphHeight = 0;
int32_t TextLineHeight = 0;
int16_t TextBold = 0;
int32_t TextMaskRop = 0;
int32_t TextPaintRop = 0;

namespace {

constexpr int32_t FontsWithStrips = 6;
constexpr int AtSignGlyph = 32;  // code 64: never drawn, still advances
// Glyphs of one call may cover at most this many times the target's area.
// Text that is meant to be read never overlaps itself, so it stays far below;
// a name with giant glyphs stepping back and forth would otherwise cost a page
// per glyph.
constexpr int64_t CoverageBudgetPages = 2;

// The drawing state of one call: starts from the arguments, tags change it.
struct PenState {
    int32_t Font;
    int32_t GlyphWidth;
    int32_t GlyphHeight;
    int16_t Bold;
    int32_t MaskRop;
    int32_t PaintRop;
};

const platform::Surface* StripOf(int32_t font) {
    return font >= 1 && font <= FontsWithStrips ? &FontBMP[font - 1] : nullptr;
}

// The whole number of a value, halves to even; false when it is not a finite
// number that fits 32 bits (such a tag is ignored).
bool WholeNumber(double value, int32_t& whole) {
    return TryWhole(std::nearbyint(value), whole);
}

void RaiseLineHeight(int32_t height) { TextLineHeight = std::max(TextLineHeight, height); }

// Applies the text between "{" and "}". A tag without ":" has no effect; the
// name and value are taken as they stand (blanks included) in upper case.
void ApplyTag(const std::string& tag, PenState& pen) {
    const size_t colon = tag.find(':');
    if (colon == std::string::npos) return;
    const std::string name = UpperText(tag.substr(0, colon));
    const std::string value = UpperText(tag.substr(colon + 1));
    // A blank after the colon leaves the tag without effect, numbers included.
    if (!value.empty() && value.front() == ' ') return;

    if (name == "BOLD") {
        if (value == "TRUE") pen.Bold = -1;
        if (value == "FALSE") pen.Bold = 0;
        return;
    }
    if (name == "RESCALE") {
        const double factor = ReadLeadingNumber(value);
        const FontCell cell = CellOf(pen.Font);
        int32_t width, height;
        if (!WholeNumber(cell.Width * factor, width) || !WholeNumber(cell.Height * factor, height)) return;
        pen.GlyphWidth = TextGlyphWidth = width;
        pen.GlyphHeight = TextGlyphHeight = height;
        RaiseLineHeight(height);
        return;
    }
    int32_t number;
    if (name == "FONT") {
        // Only fonts with a strip may be chosen; names from the score server may name any.
        if (WholeNumber(ReadLeadingNumber(value), number) && number >= 1 && number <= FontsWithStrips) pen.Font = number;
    } else if (name == "WIDTH") {
        if (WholeNumber(ReadLeadingNumber(value), number)) pen.GlyphWidth = TextGlyphWidth = number;
    } else if (name == "HEIGHT") {
        if (WholeNumber(ReadLeadingNumber(value), number)) {
            pen.GlyphHeight = TextGlyphHeight = number;
            RaiseLineHeight(number);
        }
    } else if (name == "MASKMETHOD") {
        if (WholeNumber(ReadLeadingNumber(value), number)) pen.MaskRop = number;
    } else if (name == "FONTMETHOD") {
        if (WholeNumber(ReadLeadingNumber(value), number)) pen.PaintRop = number;
    }
}

// Copies the cell of glyph index `glyph` of the current font to the pen's
// place: the mask pass (and its bold copy one pixel right), then the glyph
// pass (and its bold copy).
void DrawGlyph(platform::Surface& target, const PenState& pen, int glyph, int64_t penX, int32_t Y,
               int64_t& coverageLeft) {
    if (pen.MaskRop == 0 && pen.PaintRop == 0) return;
    if (glyph < 0 || glyph == AtSignGlyph) return;
    const int64_t width = pen.GlyphWidth, height = pen.GlyphHeight;
    if (Y < -height || Y > DisplayHeight) return;
    const platform::Surface* strip = StripOf(pen.Font);
    const FontCell cell = CellOf(pen.Font);
    if (!strip || cell.Width <= 0 || cell.Height <= 0) return;
    const int64_t cellX = int64_t{glyph} * (cell.Width + 1);
    if (cellX + cell.Width > strip->Width || 2 * int64_t{cell.Height} + 1 > strip->Height) return;
    // Nothing of a glyph that lies wholly off the target would land: copy nothing.
    if (width <= 0 || height <= 0 || penX >= target.Width || penX + width + 1 <= 0 || Y >= target.Height) return;
    const bool bold = pen.Bold == -1;
    const int64_t columns = std::min<int64_t>(penX + width + (bold ? 1 : 0), target.Width) - std::max<int64_t>(penX, 0);
    const int64_t rows = std::min<int64_t>(Y + height, target.Height) - std::max<int64_t>(Y, 0);
    const int64_t covered = columns * rows;
    if (covered > coverageLeft) return;
    coverageLeft -= covered;

    const int32_t x = static_cast<int32_t>(penX);
    const int32_t sx = static_cast<int32_t>(cellX);
    const bool oneToOne = width == cell.Width && height == cell.Height;
    auto copy = [&](int32_t dx, int32_t sy, int32_t rop) {
        if (oneToOne)
            platform::BitBlt(target, dx, Y, cell.Width, cell.Height, *strip, sx, sy, rop);
        else
            platform::StretchBlt(target, dx, Y, pen.GlyphWidth, pen.GlyphHeight, *strip, sx, sy, cell.Width,
                                 cell.Height, rop);
    };
    if (pen.MaskRop != 0) {
        copy(x, cell.Height + 1, pen.MaskRop);
        if (bold) copy(x + 1, cell.Height + 1, pen.MaskRop);
    }
    if (pen.PaintRop != 0) {
        copy(x, 0, pen.PaintRop);
        if (bold) copy(x + 1, 0, pen.PaintRop);
    }
}

}  // namespace

void InitFontCells() {
    for (int32_t font = 1; font <= FontsWithStrips; ++font) FontCells[font] = FontCell{10, 10};
}

FontCell CellOf(int32_t font) { return font >= 1 && font <= FontCount ? FontCells[font] : FontCell{}; }

int32_t DrawFontTextOrMeasure(const std::string& Text, int32_t Font, int32_t X, int32_t Y, int32_t PaintRop,
                              int32_t MaskRop, int32_t TargetDC, int16_t Bold, int32_t GlyphWidth,
                              int32_t GlyphHeight, bool MeasureOnly) {
    platform::Surface* target = MeasureOnly ? nullptr : TargetSurface(TargetDC);
    const FontCell cell = CellOf(Font);
    PenState pen{Font,    GlyphWidth != 0 ? GlyphWidth : cell.Width, GlyphHeight != 0 ? GlyphHeight : cell.Height,
                 Bold == -1 ? int16_t{-1} : int16_t{0}, MaskRop, PaintRop};
    TextLineHeight = 0;

    // Markup is active only when the text holds both a "{" and a "}".
    const bool markup = Text.find('}') != std::string::npos && Text.find('{') != std::string::npos;

    // The pen runs in 64 bits: no number of glyphs of any width can overflow it.
    int64_t penX = X;
    int64_t coverageLeft = target ? CoverageBudgetPages * target->Width * target->Height : 0;
    for (size_t i = 0; i < Text.size();) {
        if (markup && Text[i] == '{') {
            const size_t close = TagEnd(Text, i);
            if (close == std::string::npos) break;  // an unclosed "{" hides the rest of the text
            ApplyTag(Text.substr(i + 1, close - i - 1), pen);
            i = close + 1;
            continue;
        }
        // Bytes from 128 on lie past every font's last cell: a gap of one glyph.
        if (target) DrawGlyph(*target, pen, static_cast<unsigned char>(Text[i]) - 32, penX, Y, coverageLeft);
        penX += pen.GlyphWidth;
        RaiseLineHeight(pen.GlyphHeight);
        TextGlyphWidth = pen.GlyphWidth;
        TextGlyphHeight = pen.GlyphHeight;
        ++i;
    }

    TextBold = pen.Bold;
    TextFont = pen.Font;
    TextPaintRop = pen.PaintRop;
    TextMaskRop = pen.MaskRop;
    return Saturate<int32_t>(penX - X);
}

int32_t DrawFontText(const std::string& Text, int32_t Font, int32_t X, int32_t Y, int32_t PaintRop, int32_t MaskRop,
                     int32_t TargetDC, int16_t Bold, int32_t GlyphWidth, int32_t GlyphHeight) {
    return DrawFontTextOrMeasure(Text, Font, X, Y, PaintRop, MaskRop, TargetDC, Bold, GlyphWidth, GlyphHeight,
                                 PaintRop == 0 && MaskRop == 0);
}

std::string StripMarkup(const std::string& Text) {
    std::string result;
    for (size_t i = 0; i < Text.size();) {
        if (Text[i] != '{') {
            result.push_back(Text[i++]);
            continue;
        }
        const size_t close = TagEnd(Text, i);
        if (close == std::string::npos) {
            result.append(Text, i);  // an unclosed "{" stays, and no later "{" can close either
            break;
        }
        i = close + 1;
    }
    return result;
}

int32_t PlainTextLength(const std::string& Text) {
    return CheckedWhole<int32_t>(static_cast<double>(StripMarkup(Text).size()));
}

}  // namespace support
