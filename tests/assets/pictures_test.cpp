// The picture sheets built into the program: sizes, layouts, masks that are
// the exact complement of their pictures, and the fonts' cells and colours.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "assets/pictures.h"

namespace {

using assets::Picture;

// An RGB triple read from a sheet; operator< gives the ordering std::set needs to collect the
// colours a font uses.
struct Colour {
    int R, G, B;
    bool operator<(const Colour& o) const { return std::tie(R, G, B) < std::tie(o.R, o.G, o.B); }
    bool operator==(const Colour& o) const = default;
};

// Sheets are packed rows of 3 bytes a pixel with no padding, so pixel (2, 1) of a 32-wide sheet
// starts at byte (32 + 2) * 3 = 102; the size_t cast keeps large offsets from overflowing int.
Colour At(const Picture& p, int x, int y) {
    const uint8_t* px = p.Rgb + (static_cast<size_t>(y) * p.Width + x) * 3;
    return Colour{px[0], px[1], px[2]};
}

// Black counts as empty background in every check below, so a visible pixel is any non-black one.
bool IsBlack(Colour c) { return c == Colour{0, 0, 0}; }
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kMagenta{255, 0, 255};

// Counts the pixels where the mask block is not the complement of the picture block.
int MaskMismatches(const Picture& p, int px, int py, int mx, int my, int w, int h) {
    // The expected mask pixel is white where the picture is black and black everywhere else,
    // compared pixel for pixel over a w by h block.
    int bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bad += At(p, mx + x, my + y) != (IsBlack(At(p, px + x, py + y)) ? kWhite : Colour{0, 0, 0});
    return bad;
}

// Counts non-black pixels in the rectangle whose top-left corner is (x0, y0).
int VisiblePixels(const Picture& p, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += !IsBlack(At(p, x, y));
    return n;
}

struct SizeCase {
    const char* Name;
    Picture Sheet;
    int Width, Height;
};

// The font widths follow from 11-pixel cells: 95 codes make 1045, 92 make 1012 and 30 make 330.
TEST(Pictures, EverySheetHasItsSize) {
    const SizeCase cases[] = {
        {"Screens", assets::ScreensPicture(), 640, 960}, {"LogoPic", assets::LogoPicture(), 320, 242},
        {"Tiles", assets::TilesPicture(), 32, 272},      {"PUpPics", assets::PowerUpPicture(), 136, 67},
        {"FontBMP(0)", assets::FontPicture(0), 1045, 22}, {"FontBMP(1)", assets::FontPicture(1), 1012, 22},
        {"FontBMP(2)", assets::FontPicture(2), 330, 22},  {"FontBMP(3)", assets::FontPicture(3), 330, 22},
        {"FontBMP(4)", assets::FontPicture(4), 330, 22},  {"FontBMP(5)", assets::FontPicture(5), 330, 22},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Sheet.Width, c.Width) << c.Name;
        EXPECT_EQ(c.Sheet.Height, c.Height) << c.Name;
        EXPECT_NE(c.Sheet.Rgb, nullptr) << c.Name;
    }
    // Index 6 is just past the six font strips and gives a null Rgb.
    EXPECT_EQ(assets::FontPicture(6).Rgb, nullptr);
}

// The screens sheet holds two 640x480 scenes stacked; this checks the upper one, whose top and
// bottom 40 rows stay black.
TEST(Pictures, TitleSceneKeepsTheBarBandsBlack) {
    const Picture s = assets::ScreensPicture();
    EXPECT_EQ(VisiblePixels(s, 0, 0, 640, 40), 0);
    EXPECT_EQ(VisiblePixels(s, 0, 440, 640, 40), 0);
    // More than a quarter of the 400 middle rows, 64,000 pixels, must be visible.
    EXPECT_GT(VisiblePixels(s, 0, 40, 640, 400), 640 * 400 / 4) << "the title scene is mostly empty";
}

// The second scene begins at row 480, and its top and bottom 120 rows (480 to 599 and 840 to 959)
// must be black.
TEST(Pictures, SplashArtworkStaysInsideItsBand) {
    const Picture s = assets::ScreensPicture();
    EXPECT_EQ(VisiblePixels(s, 0, 480, 640, 120), 0);
    EXPECT_EQ(VisiblePixels(s, 0, 480 + 360, 640, 120), 0);
    EXPECT_GT(VisiblePixels(s, 0, 480 + 120, 640, 240), 5000) << "no maker's logo";
}

TEST(Pictures, LogoSpansItsBoxAndHasItsMask) {
    const Picture logo = assets::LogoPicture();
    // The bounds start past the opposite edges, so the first visible pixel sets all four.
    int left = 320, right = -1, top = 120, bottom = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x)
            if (!IsBlack(At(logo, x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // The box leaves 14-pixel margins on the left, right and top of the 320x120 picture.
    EXPECT_EQ(left, 14);
    EXPECT_EQ(right, 305);
    EXPECT_EQ(top, 14);
    EXPECT_EQ(bottom, 103);
    // The mask sits one row below the picture, from row 121.
    EXPECT_EQ(MaskMismatches(logo, 0, 0, 0, 121, 320, 120), 0);
}

// The 32x272 sheet holds 17 rows of 16x16 sprites: the sprite in the left column and its mask in
// the right.
TEST(Pictures, EverySpriteHasItsMask) {
    const Picture tiles = assets::TilesPicture();
    for (int row = 0; row < 17; ++row) {
        EXPECT_GT(VisiblePixels(tiles, 0, 16 * row, 16, 16), 20) << "sprite row " << row << " is empty";
        EXPECT_EQ(MaskMismatches(tiles, 0, 16 * row, 16, 16 * row, 16, 16), 0) << "sprite row " << row;
    }
}

TEST(Pictures, HeadsAreOneShipTurnedFourWays) {
    const Picture tiles = assets::TilesPicture();
    // Reads pixel (x, y) of sprite row 11 + dir, so directions 1 to 4 are sprite rows 12 to 15.
    auto head = [&](int dir, int x, int y) { return At(tiles, x, 16 * (11 + dir) + y); };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(head(2, x, y), head(1, x, 15 - y));   // down: up upside down
            EXPECT_EQ(head(3, y, x), head(1, x, y));        // left: up across the diagonal
            EXPECT_EQ(head(4, 15 - x, y), head(3, x, y));   // right: left mirrored
        }
}

// The 136x67 sheet is a grid of 16x16 icons: 8 kinds across and 4 frames down, split by 1-pixel
// magenta lines at every 17th column and row (16, 33, ...).
TEST(Pictures, PowerUpIconsSitBetweenMagentaLines) {
    const Picture p = assets::PowerUpPicture();
    for (int x : {16, 33, 50, 67, 84, 101, 118, 135})
        for (int y = 0; y < 67; ++y) ASSERT_EQ(At(p, x, y), kMagenta) << x << "," << y;
    for (int y : {16, 33, 50})
        for (int x = 0; x < 136; ++x) ASSERT_EQ(At(p, x, y), kMagenta) << x << "," << y;
    for (int kind = 1; kind <= 8; ++kind)
        for (int frame = 0; frame < 4; ++frame) {
            // Kind 3, frame 2 starts at (34, 34), one pixel past the lines at 33.
            const int x0 = 17 * (kind - 1), y0 = 17 * frame;
            EXPECT_GT(VisiblePixels(p, x0, y0, 16, 16), 20) << "kind " << kind << " frame " << frame;
            for (int y = y0; y < y0 + 16; ++y)
                for (int x = x0; x < x0 + 16; ++x) ASSERT_NE(At(p, x, y), kMagenta) << "icon pixel looks like a line";
        }
}

// One font strip: its character range, its glyph colours, and the cells that must be empty.
struct FontCase {
    // Passed to FontPicture; reported as Index + 1 in messages and test names.
    int Index;
    int Last;                       // last character code; the first is 32
    std::set<Colour> Colours;       // every glyph pixel is one of these
    std::set<int> Empty;            // codes whose cell is empty (besides the blank)
    // When set, each lower-case cell must match its capital's cell pixel for pixel, mask included.
    bool LowerAsCapitals;
};

class FontStripTest : public testing::TestWithParam<FontCase> {};

TEST_P(FontStripTest, CellsMasksAndColours) {
    const FontCase& f = GetParam();
    const Picture strip = assets::FontPicture(f.Index);
    // One 11-pixel cell for each code from 32 to Last: Last 126 gives 95 cells, 1045 pixels.
    ASSERT_EQ(strip.Width, 11 * (f.Last - 31));
    std::set<Colour> used;
    for (int code = 32; code <= f.Last; ++code) {
        // Each cell is a 10x10 glyph plus a 1-pixel gap; code 'A' (65) starts at x 363, and its
        // mask is 11 rows lower.
        const int x = 11 * (code - 32);
        EXPECT_EQ(MaskMismatches(strip, x, 0, x, 11, 10, 10), 0) << "code " << code;
        const int visible = VisiblePixels(strip, x, 0, 10, 10);
        // Code 64 matches neither branch, so its cell may be empty or drawn.
        if (code == 32 || f.Empty.count(code)) {
            EXPECT_EQ(visible, 0) << "cell of code " << code << " should be empty";
        } else if (code != 64) {  // the at sign's cell is never drawn
            EXPECT_GT(visible, 0) << "no glyph for code " << code;
        }
        for (int y = 0; y < 10; ++y)
            for (int dx = 0; dx < 10; ++dx)
                if (!IsBlack(At(strip, x + dx, y))) used.insert(At(strip, x + dx, y));
        // 'a' (97) is compared with 'A', cx = 11 * 33 = 363; rows 0 to 20 cover the glyph, the gap
        // row and the mask.
        if (f.LowerAsCapitals && code >= 'a' && code <= 'z') {
            const int cx = 11 * (code - 'a' + 'A' - 32);
            for (int y = 0; y < 21; ++y)
                for (int dx = 0; dx < 10; ++dx)
                    ASSERT_EQ(At(strip, x + dx, y), At(strip, cx + dx, y)) << "lower-case code " << code;
        }
    }
    // Every colour found must be in the case's set, but a listed colour need not be used.
    for (const Colour& c : used)
        EXPECT_TRUE(f.Colours.count(c)) << "font " << f.Index + 1 << " uses " << c.R << "," << c.G << "," << c.B;
}

// Font 2's palette is these six dot colours plus one more green, added by Font2Colours.
const std::set<Colour> kFont2Dots = {{255, 140, 140}, {221, 0, 0}, {140, 0, 0}, {170, 255, 170}, {0, 221, 0}, {0, 140, 0}};
std::set<Colour> Font2Colours() {
    std::set<Colour> c = kFont2Dots;
    c.insert({0, 185, 0});
    return c;
}

// Fonts 3 to 6 stop at code 61 ('='), with '$' and '<' left blank; tests are named Font1 to Font6.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontStripTest,
    testing::Values(FontCase{0, 126, {{82, 82, 82}, {140, 140, 140}, {165, 165, 165}}, {}, true},
                    FontCase{1, 123, Font2Colours(), {}, true},
                    FontCase{2, 61, {{0, 255, 0}, {0, 174, 0}}, {'$', '<'}, false},
                    FontCase{3, 61, {{223, 223, 223}, {194, 194, 194}}, {'$', '<'}, false},
                    FontCase{4, 61, {{51, 102, 204}, {34, 69, 139}}, {'$', '<'}, false},
                    FontCase{5, 61, {{255, 255, 0}, {215, 215, 0}}, {'$', '<'}, false}),
    [](const testing::TestParamInfo<FontCase>& info) { return "Font" + std::to_string(info.param.Index + 1); });

// Font 2 draws some signs its own way: "&" as "+", "(" ")" as square brackets,
// "*" as a red dot and "{" as a green dot.
TEST(FontStrips, Font2SpecialGlyphs) {
    const Picture strip = assets::FontPicture(1);
    // Compares only the 10x10 glyph rows of two cells, not their masks.
    auto same = [&](int a, int b) {
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (At(strip, 11 * (a - 32) + x, y) != At(strip, 11 * (b - 32) + x, y)) return false;
        return true;
    };
    EXPECT_TRUE(same('&', '+'));
    EXPECT_TRUE(same('(', '['));
    EXPECT_TRUE(same(')', ']'));
    // True only when the cell has visible pixels and every one of them passes pick.
    auto mostly = [&](int code, auto pick) {
        int n = 0, total = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const Colour c = At(strip, 11 * (code - 32) + x, y);
                if (IsBlack(c)) continue;
                ++total;
                n += pick(c);
            }
        return total > 0 && n == total;
    };
    EXPECT_TRUE(mostly('*', [](Colour c) { return c.R > 100 && c.G < 150 && c.B < 150; })) << "* is not a red dot";
    EXPECT_TRUE(mostly('{', [](Colour c) { return c.G > 100 && c.R < 180 && c.B < 180; })) << "{ is not a green dot";
    // The arrows: "<" has its point on the left, ">" on the right.
    auto firstColumn = [&](int code) {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                if (!IsBlack(At(strip, 11 * (code - 32) + x, y))) return std::make_pair(x, y);
        return std::make_pair(-1, -1);
    };
    EXPECT_LT(firstColumn('<').first, 3);
    EXPECT_GE(firstColumn('<').second, 3);  // the point, not a corner of the stem
    EXPECT_FALSE(same('<', '>'));
}

}  // namespace
