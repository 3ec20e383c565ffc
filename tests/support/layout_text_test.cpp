// Centred lines and wrapped blocks: where the lines break, where they land,
// the markup carried between them and the line count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/font_text.h"
#include "support/layout_text.h"
#include "tests/support/font_fixture.h"

using namespace support;
using namespace font_fixture;

namespace {

class LayoutText : public ::testing::Test {
protected:
    void SetUp() override { Install(); }

    static uint32_t At(int x, int y) { return GFXPage.Pixel(x, y); }

    // The characters whose glyphs start every `step` pixels from x on row y,
    // up to the first place without a glyph of font 1.
    static std::string ReadRow(int x, int y, int step = 10) {
        std::string text;
        for (; x < GFXPage.Width; x += step) {
            const uint32_t p = At(x, y);
            if ((p & 0xFF) != 0xFF || p == White) break;
            text.push_back(static_cast<char>(((p >> 16) & 0xFF) - 1 + 32));
        }
        return text;
    }

    static int32_t Wrap(const std::string& text, int32_t wrapWidth, int32_t top = 0, int16_t centered = 0,
                        int32_t glyph = 0) {
        return DrawFontTextWrapped(text, 0, top, wrapWidth, 1, centered, 0, SRCPAINT, SRCAND, 0, 1.5f, glyph, glyph);
    }
    static int32_t Measure(const std::string& text, int32_t wrapWidth, int32_t top = 0, int16_t centered = 0) {
        return DrawFontTextWrapped(text, 0, top, wrapWidth, 1, centered, 0, 0, 0, 0, 1.5f, 0, 0);
    }
    static bool PageUntouched() {
        for (uint32_t p : GFXPage.Pixels)
            if (p != White) return false;
        return true;
    }
};

TEST_F(LayoutText, CentredStarts) {
    struct Case {
        const char* Text;
        int32_t Left, Right, Glyph;
        int32_t X;
    };
    const Case cases[] = {
        {"Go!", 0, NotGiven, 50, 245},                // width 150
        {"{WIDTH:9}ABCDEFGHIJK", 0, NotGiven, 0, 270},  // width 99: 270.5 rounds down
        {"AB", 100, 200, 0, 140},
        {"A", 0, 11, 0, 0},   // 0.5 down to 0
        {"A", 0, 9, 0, -1},   // -0.5 down to -1, not toward zero
    };
    int y = 0;
    for (const Case& c : cases) {
        DrawFontTextCentered(c.Text, 1, y, SRCPAINT, SRCAND, c.Left, c.Right, 0, 0, c.Glyph, c.Glyph);
        const int firstMarkerX = c.X >= 0 ? c.X : c.X + 1;  // column 1 of the glyph is green
        const uint32_t expected = c.X >= 0 ? MarkerOf(c.Text[0] == '{' ? 'A' : c.Text[0]) : Green;
        EXPECT_EQ(At(firstMarkerX, y), expected) << c.Text;
        if (c.X > 0) {
            EXPECT_EQ(At(c.X - 1, y), White) << c.Text;
        }
        y += 60;
    }
}

TEST_F(LayoutText, CentringOnlyMeasuresWithBothPassesOff) {
    DrawFontTextCentered("{FONTMETHOD:15597702}AB", 1, 100, 0, 0, 0);
    EXPECT_TRUE(PageUntouched());
}

TEST_F(LayoutText, LinesBreakAtTheLastBlankOrAfterTheLastHyphen) {
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    const std::string a25(25, 'A'), b10(10, 'B'), a15(15, 'A'), b15(15, 'B');
    const Case cases[] = {
        {std::string(30, 'A'), {std::string(30, 'A')}},                           // 30 glyphs fit in 300
        {a25 + " " + b10, {a25, b10}},                                            // the blank goes
        {"X " + a15 + "-" + b15, {"X " + a15 + "-", b15}},                        // the hyphen stays
        {"AAAAA-BBBBB " + std::string(25, 'C'), {"AAAAA-BBBBB", std::string(25, 'C')}},  // the later of the two
        {std::string(35, 'W'), {std::string(31, 'W'), "WWWW"}},                   // a long word passes the width by one
        {std::string(20, 'A') + "-" + b15, {std::string(20, 'A') + "-" + std::string(10, 'B'), "BBBBB"}},  // no blank: no break at "-"
    };
    for (const Case& c : cases) {
        platform::CreateSurface(GFXPage, 640, 480, White);
        EXPECT_EQ(Wrap(c.Text, 300), static_cast<int32_t>(c.Lines.size())) << c.Text;
        for (size_t i = 0; i < c.Lines.size(); ++i)
            EXPECT_EQ(ReadRow(0, static_cast<int>(15 * i)), c.Lines[i]) << c.Text << " line " << i + 1;
        EXPECT_EQ(ReadRow(0, static_cast<int>(15 * c.Lines.size())), "") << c.Text;
    }
}

TEST_F(LayoutText, ParagraphsAndEmptyLines) {
    // Two carriage returns: the first paragraph, a blank line, the second.
    EXPECT_EQ(Wrap("AAA\r\rBBB", 300), 3);
    EXPECT_EQ(ReadRow(0, 0), "AAA");
    EXPECT_EQ(ReadRow(0, 15), "");
    EXPECT_EQ(ReadRow(0, 30), "BBB");

    // Two blanks at a break before a long word: the second blank makes a line
    // of its own, which is empty, not drawn, and still moves y on.
    platform::CreateSurface(GFXPage, 640, 480, White);
    EXPECT_EQ(Wrap(std::string(30, 'A') + "  " + std::string(35, 'B'), 300), 4);
    EXPECT_EQ(ReadRow(0, 0), std::string(30, 'A'));
    EXPECT_EQ(ReadRow(0, 15), "");
    EXPECT_EQ(ReadRow(0, 30), std::string(31, 'B'));
    EXPECT_EQ(ReadRow(0, 45), "BBBB");
}

TEST_F(LayoutText, LineSpacingFollowsTheLineHeight) {
    EXPECT_EQ(Wrap("A\rB", 300), 2);
    EXPECT_EQ(ReadRow(0, 15), "B");
    EXPECT_EQ(At(0, 14), White);

    platform::CreateSurface(GFXPage, 640, 480, White);
    EXPECT_EQ(Wrap("A\rB", 300, 0, 0, 20), 2);
    EXPECT_EQ(At(0, 30), MarkerOf('B'));
    EXPECT_EQ(At(0, 19), MarkerOf('A'));  // the first line's 20 rows
    EXPECT_EQ(At(0, 29), White);

    platform::CreateSurface(GFXPage, 640, 480, White);  // a HEIGHT tag's line is taller
    EXPECT_EQ(Wrap("{HEIGHT:30}A\rB", 300), 2);
    EXPECT_EQ(At(0, 45), MarkerOf('B'));
}

TEST_F(LayoutText, MarkupCarriesIntoTheNextLines) {
    EXPECT_EQ(Wrap("{BOLD:TRUE}AAAA BBBB\rCC", 50), 3);
    EXPECT_EQ(At(1, 0), Green | MarkerOf('A'));
    EXPECT_EQ(At(1, 15), Green | MarkerOf('B'));  // still bold
    EXPECT_EQ(At(1, 30), Green | MarkerOf('C'));

    // A tag that falls at the break moves to the next line with the word.
    platform::CreateSurface(GFXPage, 640, 480, White);
    EXPECT_EQ(Wrap("AAAA {BOLD:TRUE}B", 50), 2);
    EXPECT_EQ(At(1, 0), Green);  // not bold
    EXPECT_EQ(At(1, 15), Green | MarkerOf('B'));

    // A font change carries too.
    platform::CreateSurface(GFXPage, 640, 480, White);
    EXPECT_EQ(Wrap("1{FONT:3}2\r3", 300), 2);
    EXPECT_EQ(At(10, 0), MarkerOf('2', 3));
    EXPECT_EQ(At(0, 15), MarkerOf('3', 3));
}

TEST_F(LayoutText, CentredLinesAndTheCarriageReturnsHalfGlyph) {
    EXPECT_EQ(DrawFontTextWrapped("AB\rCD", 0, 0, 100, 1, -1, 0, SRCPAINT, SRCAND, 0, 1.5f, 0, 0), 2);
    EXPECT_EQ(ReadRow(35, 0), "AB");  // "AB" and the carriage return: 30 wide
    EXPECT_EQ(ReadRow(40, 15), "CD");
}

TEST_F(LayoutText, EndsAtTheLastLineOnTheDisplay) {
    EXPECT_EQ(Wrap("A\rB\rC", 300, 470), 1);
    EXPECT_EQ(At(0, 470), MarkerOf('A'));
    platform::CreateSurface(GFXPage, 640, 480, White);
    EXPECT_EQ(Wrap("A\rB\rC", 300, 465), 2);  // y 480 is still drawn
    EXPECT_EQ(At(0, 465), MarkerOf('A'));
    EXPECT_EQ(Measure("A\rB\rC", 300, 466), 1);
}

TEST_F(LayoutText, MeasuringGivesTheSameCountAndDrawsNothing) {
    const std::string texts[] = {
        "",
        "A short one.",
        "Thirty characters fill a line and the thirty-first breaks it back to the last blank.\r\rNew paragraph.",
        "{BOLD:TRUE}Bold {FONT:2}and{BOLD:FALSE} plain {WIDTH:20}wider words wrap sooner than the rest of them",
        "{FONTMETHOD:15597702}{MASKMETHOD:8913094}tags that switch the passes on do not draw while measuring",
        std::string(100, 'X'),
    };
    for (const std::string& text : texts) {
        for (int16_t centered : {int16_t{0}, int16_t{-1}}) {
            platform::CreateSurface(GFXPage, 640, 480, White);
            const int32_t measured = Measure(text, 300, 0, centered);
            EXPECT_TRUE(PageUntouched()) << text;
            EXPECT_EQ(Wrap(text, 300, 0, centered), measured) << text;
        }
    }
    EXPECT_EQ(Measure("", 300), 0);
    EXPECT_EQ(TextLineHeight, 10);  // the starting glyph height
}

TEST_F(LayoutText, LinesThatCannotBreakBackStillMoveOn) {
    // The only blank is inside a tag: breaking back would empty the line, so
    // the line keeps what it has, like a long word.
    EXPECT_EQ(Wrap("{BOLD: X}" + std::string(40, 'A'), 100), 4);
    EXPECT_EQ(ReadRow(0, 0, 10), std::string(11, 'A'));
    // A width below every glyph: one character a line, blanks use up lines.
    EXPECT_EQ(Measure("A B", -1), 3);
    // Glyphs of no width never fill a line.
    EXPECT_EQ(Measure("{WIDTH:0}" + std::string(500, 'A') + " B", 0), 1);
}

TEST_F(LayoutText, ALineOfBlanksCarriesTheStartingGlyphSize) {
    // The first line is all blanks; what an earlier, unrelated call left in
    // the text state must not leak into the lines after it.
    const std::string text = "    " + std::string(40, 'A');
    TextGlyphWidth = 3;
    const int32_t first = Measure(text, 30);
    TextGlyphWidth = 50;
    EXPECT_EQ(Measure(text, 30), first);
    EXPECT_EQ(first, 1 + 10);  // the blank line, then 40 glyphs four (three and one over) a line
}

}  // namespace
