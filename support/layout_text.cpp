#include "support/layout_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/display.h"
#include "support/font_text.h"
#include "support/rounding.h"
#include "support/text_routines.h"

namespace support {

namespace {

constexpr int64_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();

void CenteredLine(const std::string& Text, int32_t Font, int32_t Y, int32_t PaintRop, int32_t MaskRop, int32_t Left,
                  int32_t Right, int32_t TargetDC, int16_t Bold, int32_t GlyphWidth, int32_t GlyphHeight,
                  bool measureOnly) {
    if (Right == NotGiven) Right = ScreenWidth;
    const int32_t width = DrawFontText(Text, Font, 13, 13, 0, 0, 0, 0, GlyphWidth, GlyphHeight);
    const double x = Left + (static_cast<double>(Right) - Left) / 2 - width / 2.0;
    // A start beyond 32 bits lies wholly off the page either way.
    const int32_t start = Floor<int32_t>(std::clamp<double>(x, Int32Min, Int32Max));
    DrawFontTextOrMeasure(Text, Font, start, Y, PaintRop, MaskRop, TargetDC, Bold, GlyphWidth, GlyphHeight,
                          measureOnly);
}

// The drawing state carried from one wrapped line into the next.
struct Carried {
    int32_t Font;
    int32_t GlyphWidth;
    int32_t GlyphHeight;
    int16_t Bold;
    int32_t PaintRop;
    int32_t MaskRop;
};

}  // namespace

void DrawFontTextCentered(const std::string& Text, int32_t Font, int32_t Y, int32_t PaintRop, int32_t MaskRop,
                          int32_t Left, int32_t Right, int32_t TargetDC, int16_t Bold, int32_t GlyphWidth,
                          int32_t GlyphHeight) {
    CenteredLine(Text, Font, Y, PaintRop, MaskRop, Left, Right, TargetDC, Bold, GlyphWidth, GlyphHeight,
                 PaintRop == 0 && MaskRop == 0);
}

int32_t DrawFontTextWrapped(const std::string& Text, int32_t Left, int32_t Top, int32_t WrapWidth, int32_t Font,
                            int16_t Centered, int16_t Bold, int32_t PaintRop, int32_t MaskRop, int32_t TargetDC,
                            float LineSpacing, int32_t GlyphWidth, int32_t GlyphHeight) {
    const bool markup = Text.find('{') != std::string::npos;
    const bool measuring = PaintRop == 0 && MaskRop == 0;
    const FontCell cell = CellOf(Font);
    Carried state{Font,    GlyphWidth != 0 ? GlyphWidth : cell.Width, GlyphHeight != 0 ? GlyphHeight : cell.Height,
                  Bold,    PaintRop,
                  MaskRop};
    TextLineHeight = state.GlyphHeight;
    if (Text.empty()) return 0;

    const size_t length = Text.size();
    // The width of the line Text[from, to) in the carried state.
    auto lineWidth = [&](size_t from, size_t to) -> int64_t {
        if (!markup) return static_cast<int64_t>(to - from) * state.GlyphWidth;
        return DrawFontTextOrMeasure(Text.substr(from, to - from), state.Font, 0, 0, 0, 0, 0, state.Bold,
                                     state.GlyphWidth, state.GlyphHeight, true);
    };
    auto isBreak = [](char c) { return c == ' ' || c == '\r'; };

    int64_t y = Top;
    int64_t lines = 0;
    size_t rest = 0;  // the line is always Text[start, end) and the rest Text[rest, length)
    while (rest < length) {
        // Build the line: move characters (a tag as one step) until it is too
        // wide, ends in a carriage return or the text runs out.
        const size_t start = rest;
        size_t end = start;
        bool tooWide = false;
        while (end < length) {
            const size_t close = markup && Text[end] == '{' ? TagEnd(Text, end) : std::string::npos;
            end = close != std::string::npos ? close + 1 : end + 1;
            tooWide = lineWidth(start, end) > WrapWidth;
            if (tooWide || Text[end - 1] == '\r') break;
        }
        rest = end;

        // Break back to the last blank or carriage return, or just after a "-".
        const bool breakable =
            std::any_of(Text.begin() + static_cast<std::ptrdiff_t>(start), Text.begin() + static_cast<std::ptrdiff_t>(end), isBreak);
        if (tooWide && breakable) {
            size_t back = end;
            bool removed = false;
            for (;;) {
                while (markup && back > start && Text[back - 1] == '}') {
                    const size_t open = Text.rfind('{', back - 1);
                    if (open == std::string::npos || open < start) break;  // a stray "}" is a character
                    back = open;
                }
                if (back == start) break;
                --back;
                if (isBreak(Text[back])) {
                    removed = true;  // the blank or carriage return goes
                    break;
                }
                if (back > start && Text[back - 1] == '-') break;
                if (back == start) break;
            }
            if (back > start || removed) {
                end = back;
                rest = removed ? back + 1 : back;
            }
            // Otherwise the only blanks sat inside tags and breaking back would
            // leave an empty line without using up any text: keep the line as
            // it was built, like a long word.
        }

        if (y > DisplayHeight) break;  // below the display: neither drawn nor counted
        if (end > start) {
            const std::string line = TrimSpaces(Text.substr(start, end - start));
            // A line of blanks draws no glyph and leaves the glyph size as it
            // found it: let that be the carried size, not an earlier call's.
            TextGlyphWidth = state.GlyphWidth;
            TextGlyphHeight = state.GlyphHeight;
            const int32_t top = Saturate<int32_t>(y);
            if (Centered != 0)
                CenteredLine(line, state.Font, top, state.PaintRop, state.MaskRop, Left,
                             Saturate<int32_t>(int64_t{Left} + WrapWidth), TargetDC, state.Bold, state.GlyphWidth,
                             state.GlyphHeight, measuring);
            else
                DrawFontTextOrMeasure(line, state.Font, Left, top, state.PaintRop, state.MaskRop, TargetDC,
                                      state.Bold, state.GlyphWidth, state.GlyphHeight, measuring);
            state = Carried{TextFont, TextGlyphWidth, TextGlyphHeight, TextBold, TextPaintRop, TextMaskRop};
        }
        const double next = static_cast<double>(y) + static_cast<double>(LineSpacing) * TextLineHeight;
        if (!std::isnan(next)) y = RoundHalfEven<int64_t>(std::clamp(next, -4e18, 4e18));
        ++lines;
    }
    return Saturate<int32_t>(lines);
}

}  // namespace support
