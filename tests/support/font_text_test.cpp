// The bitmap-font text engine: widths, the markup rules, the text state left
// behind and the pixels the passes leave on the page.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/font_text.h"
#include "tests/support/font_fixture.h"

using namespace support;
using namespace font_fixture;

namespace {

class FontText : public ::testing::Test {
protected:
    void SetUp() override { Install(); }

    static uint32_t At(int x, int y) { return GFXPage.Pixel(x, y); }
    // Draws with both passes, as every screen does.
    static int32_t Draw(const std::string& text, int32_t x, int32_t y, int16_t bold = 0, int32_t gw = 0,
                        int32_t gh = 0) {
        return DrawFontText(text, 1, x, y, SRCPAINT, SRCAND, 0, bold, gw, gh);
    }
    // Every pixel of the page is still white.
    static bool PageUntouched() {
        for (uint32_t p : GFXPage.Pixels)
            if (p != White) return false;
        return true;
    }
};

TEST_F(FontText, MeasuredWidths) {
    struct Case {
        const char* Text;
        int32_t GlyphWidth, GlyphHeight;
        int32_t Width, LineHeight;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0},
        {"AB", 0, 0, 20, 10},
        {"AB", 20, 30, 40, 30},
        {"{BOLD:TRUE}A", 0, 0, 10, 10},                  // bold does not widen
        {"SCORE: {FONT:3}123", 0, 0, 100, 10},           // the glyph size stays across FONT
        {"{WIDTH:20}{HEIGHT:30}AB", 0, 0, 40, 30},
        {"{RESCALE:2.5}A", 0, 0, 25, 25},
        {"{WIDTH:12.5}A", 0, 0, 12, 10},                 // halves to even
        {"{WIDTH:13.5}A", 0, 0, 14, 10},
        {"{width:20}a", 0, 0, 20, 10},                   // lower-case names work
        {"{WIDTH: 20}A", 0, 0, 10, 10},                  // a blank after the colon: no effect
        {"{ WIDTH:20}A", 0, 0, 10, 10},                  // a blank before the name: no effect
        {"{WIDTH:2 0}A", 0, 0, 20, 10},                  // blanks inside a number are skipped
        {"{WIDTH:+2e1xyz}A", 0, 0, 20, 10},              // sign, exponent, stops at the first other character
        {"{WIDTH:.5E1}A", 0, 0, 5, 10},
        {"{WIDTH:abc}A", 0, 0, 0, 10},                   // no number reads as 0
        {"{WIDTH:-5}AB", 0, 0, -10, 10},
        {"{HEIGHT:30}", 0, 0, 0, 30},                    // a tag alone raises the line height
        {"{NOSUCH:5}A", 0, 0, 10, 10},
        {"{WIDTH20}A", 0, 0, 10, 10},                    // no colon, no effect, no width
        {"A{B", 0, 0, 30, 10},                           // no "}" anywhere: "{" is a character
        {"}A{BC", 0, 0, 20, 10},                         // the unclosed rest is hidden
        {"A@B", 0, 0, 30, 10},
        {"A\rB", 0, 0, 30, 10},
        {"A\xC8" "B", 0, 0, 30, 10},                     // a byte past every font's cells
        // Values from a name sent by the score server: ignored, never an error.
        {"{FONT:7}A{FONT:0}A{FONT:-1}A", 0, 0, 30, 10},
        {"{WIDTH:3000000000}A", 0, 0, 10, 10},
        {"{WIDTH:1E999}A{HEIGHT:-1E400}A", 0, 0, 20, 10},
        {"{WIDTH:1E-999}A", 0, 0, 0, 10},                // underflows to 0
        {"{RESCALE:1E9}A", 0, 0, 10, 10},                // 10^10 pixels do not fit
        {"{RESCALE:-1E9}A", 0, 0, 10, 10},
        {"{MASKMETHOD:99999999999}A", 0, 0, 10, 10},
        // The pen runs in 64 bits and the width saturates.
        {"{WIDTH:2000000000}AAA", 0, 0, INT32_MAX, 10},
        {"{WIDTH:-2000000000}AAA", 0, 0, INT32_MIN, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawFontText(c.Text, 1, 5, 7, 0, 0, 0, 0, c.GlyphWidth, c.GlyphHeight), c.Width) << c.Text;
        EXPECT_EQ(TextLineHeight, c.LineHeight) << c.Text;
    }
    EXPECT_TRUE(PageUntouched());
}

TEST_F(FontText, TextStateLeftBehind) {
    TextGlyphWidth = 77;
    TextGlyphHeight = 66;
    DrawFontText("", 1, 0, 0, 0, 0);
    EXPECT_EQ(TextLineHeight, 0);
    EXPECT_EQ(TextGlyphWidth, 77);  // no character and no size tag: kept
    EXPECT_EQ(TextGlyphHeight, 66);

    DrawFontText("{BOLD:true}{FONT:3}{MASKMETHOD:8913094}{FONTMETHOD:15597702}{WIDTH:14}", 1, 0, 0, 0, 0);
    EXPECT_EQ(TextBold, -1);
    EXPECT_EQ(TextFont, 3);
    EXPECT_EQ(TextMaskRop, SRCAND);
    EXPECT_EQ(TextPaintRop, SRCPAINT);
    EXPECT_EQ(TextGlyphWidth, 14);
    EXPECT_EQ(TextGlyphHeight, 66);  // no character and no height tag
    EXPECT_TRUE(PageUntouched());    // a measuring call draws nothing, whatever its tags say

    DrawFontText("A{BOLD:FALSE}{BOLD:maybe}B{HEIGHT:4}", 2, 0, 0, 0, 0, 0, -1, 8, 12);
    EXPECT_EQ(TextBold, 0);
    EXPECT_EQ(TextFont, 2);
    EXPECT_EQ(TextGlyphWidth, 8);
    EXPECT_EQ(TextGlyphHeight, 4);  // the height tag came last
    EXPECT_EQ(TextLineHeight, 12);  // the tallest of the call

    DrawFontText("A", 1, 0, 0, 0, 0, 0, 1);  // only -1 is bold
    EXPECT_EQ(TextBold, 0);
}

TEST_F(FontText, GlyphsLandOneCellApart) {
    EXPECT_EQ(Draw("A B", 100, 50), 30);
    for (int row = 50; row < 60; ++row) {
        EXPECT_EQ(At(100, row), MarkerOf('A'));
        EXPECT_EQ(At(101, row), Green);
        EXPECT_EQ(At(102, row), White);  // the mask's white keeps the page
        EXPECT_EQ(At(110, row), MarkerOf(' '));  // the blank's cell is copied like any other
        EXPECT_EQ(At(120, row), MarkerOf('B'));
    }
    EXPECT_EQ(At(100, 49), White);
    EXPECT_EQ(At(100, 60), White);
    EXPECT_EQ(At(99, 55), White);
}

TEST_F(FontText, BoldDrawsBothMaskPassesBeforeBothGlyphPasses) {
    Draw("A", 100, 50, -1);
    EXPECT_EQ(At(100, 55), MarkerOf('A'));
    // The second glyph pass ORs the marker onto the first pass's green; a mask
    // pass between them would have cleared the green.
    EXPECT_EQ(At(101, 55), Green | MarkerOf('A'));
    EXPECT_EQ(At(102, 55), Green);
    EXPECT_EQ(At(103, 55), White);
    EXPECT_EQ(At(111, 55), White);
}

TEST_F(FontText, EachPassAlone) {
    DrawFontText("A", 1, 100, 50, 0, SRCAND);  // the mask alone
    EXPECT_EQ(At(100, 55), 0u);
    EXPECT_EQ(At(101, 55), 0u);
    EXPECT_EQ(At(102, 55), White);
    DrawFontText("A", 1, 200, 50, SRCPAINT, 0);  // the glyph alone ORs onto white
    EXPECT_EQ(At(200, 55), White);
    DrawFontText("A", 1, 300, 50, SRCCOPY, 0);
    EXPECT_EQ(At(300, 55), MarkerOf('A'));
    EXPECT_EQ(At(302, 55), 0u);
}

TEST_F(FontText, GapsThatDrawNothing) {
    struct Case {
        const char* Text;
        int32_t Width;
    };
    const Case cases[] = {{"A@B", 30}, {"A\rB", 30}, {"A\xC8" "B", 30}, {"A\x7F" "B", 30}};
    int y = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(Draw(c.Text, 100, y), c.Width);
        EXPECT_EQ(At(100, y), MarkerOf('A')) << c.Text;
        for (int x = 110; x < 120; ++x) EXPECT_EQ(At(x, y), White) << c.Text << " at " << x;
        EXPECT_EQ(At(120, y), MarkerOf('B')) << c.Text;
        y += 20;
    }
}

TEST_F(FontText, MarkupSwitchesFontAndHidesTheUnclosedRest) {
    Draw("1{FONT:3}2A", 100, 10);
    EXPECT_EQ(At(100, 10), MarkerOf('1'));
    EXPECT_EQ(At(110, 10), MarkerOf('2', 3));
    EXPECT_EQ(At(120, 10), White);  // "A" lies past font 3's last cell

    Draw("A{B", 100, 30);  // no "}": the "{" is drawn
    EXPECT_EQ(At(110, 30), MarkerOf('{'));
    EXPECT_EQ(At(120, 30), MarkerOf('B'));

    EXPECT_EQ(Draw("}A{BOLD:TRUE", 100, 50), 20);
    EXPECT_EQ(At(100, 50), MarkerOf('}'));
    EXPECT_EQ(At(110, 50), MarkerOf('A'));
    EXPECT_EQ(At(111, 50), Green);  // not bold: the hidden tag did nothing
    for (int x = 120; x < 200; ++x) EXPECT_EQ(At(x, 50), White);

    Draw("{MASKMETHOD:0}A", 100, 70);  // a tag switching a pass off
    EXPECT_EQ(At(100, 70), White);
}

TEST_F(FontText, GlyphsBelowTheDisplayAreSkipped) {
    platform::Surface tall;
    platform::CreateSurface(tall, 200, 600, White);
    DrawFontText("A", 1, 10, 480, SRCPAINT, SRCAND, tall.Dc);
    DrawFontText("A", 1, 50, 481, SRCPAINT, SRCAND, tall.Dc);
    EXPECT_EQ(tall.Pixel(10, 480), MarkerOf('A'));
    EXPECT_EQ(tall.Pixel(50, 485), White);
    // Glyphs more than their height above the page are skipped: nothing would
    // land there anyway, and the width is the same.
    EXPECT_EQ(Draw("AB", 0, -10), 20);
    EXPECT_EQ(Draw("AB", 0, -11), 20);
    EXPECT_EQ(Draw("A", 0, -9), 10);
    EXPECT_EQ(At(0, 0), MarkerOf('A'));
}

TEST_F(FontText, StretchedGlyphs) {
    Draw("A", 100, 50, 0, 20, 20);
    EXPECT_EQ(At(100, 50), MarkerOf('A'));
    EXPECT_EQ(At(101, 69), MarkerOf('A'));  // column 0 doubled
    EXPECT_EQ(At(102, 50), Green);
    EXPECT_EQ(At(103, 69), Green);
    EXPECT_EQ(At(104, 60), White);
    EXPECT_EQ(At(100, 70), White);
}

TEST_F(FontText, HugeGlyphsCoverNoMoreThanThePage) {
    // A name with a giant size costs one page's worth of pixels: nearest
    // neighbour spreads the cell's first column over the whole page.
    EXPECT_EQ(Draw("{WIDTH:2000000000}{HEIGHT:2000000000}A", 0, 0), 2000000000);
    EXPECT_EQ(At(0, 0), MarkerOf('A'));
    EXPECT_EQ(At(639, 479), MarkerOf('A'));
    // A long text far off the page draws nothing and still measures fully.
    platform::CreateSurface(GFXPage, 640, 480, White);
    EXPECT_EQ(Draw(std::string(1000000, 'A'), 700, 0), 10000000);
    EXPECT_EQ(Draw(std::string(1000, 'A'), -20000, 0), 10000);
    EXPECT_TRUE(PageUntouched());
}

TEST_F(FontText, GiantGlyphsSteppingBackStopAfterTwoPages) {
    // Each of B and C would cover the whole page again; a call's glyphs may
    // cover two pages' worth, so C is skipped and the width still counts it.
    const std::string name = "{WIDTH:640}{HEIGHT:480}A{WIDTH:-640}@{WIDTH:640}B{WIDTH:-640}@{WIDTH:640}C";
    EXPECT_EQ(Draw(name, 0, 0), 640);
    EXPECT_EQ(At(0, 0), MarkerOf('B'));
    EXPECT_EQ(At(64, 479), Green);  // the cell's column 1, stretched
}

TEST_F(FontText, UnknownTargetOnlyMeasures) {
    EXPECT_EQ(DrawFontText("AB", 1, 0, 0, SRCPAINT, SRCAND, 987654), 20);
    EXPECT_TRUE(PageUntouched());
}

TEST(StripMarkup, TagsAndTheUnclosedRest) {
    struct Case {
        const char* Text;
        const char* Plain;
    };
    const Case cases[] = {
        {"{MASKMETHOD:0}TURBO GAME{MASKMETHOD:8913094}", "TURBO GAME"},
        {"A{B", "A{B"},
        {"}A{B", "}A{B"},  // kept here, hidden when drawn
        {"{X}A{B", "A{B"},
        {"{}", ""},
        {"a{b}c{d}e", "ace"},
        {"{a{b}c", "c"},  // up to the first "}"
        {"}{", "}{"},
        {"", ""},
        {"no tags", "no tags"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripMarkup(c.Text), c.Plain) << c.Text;
        EXPECT_EQ(PlainTextLength(c.Text), static_cast<int32_t>(std::string(c.Plain).size())) << c.Text;
    }
}

}  // namespace
