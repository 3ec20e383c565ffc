/*
 * Turns the built sheets into PNG previews in a directory: some sheets enlarged as they are, the
 * tiles laid out side by side, and four mock-up pages composed from the sheets. Each mock-up
 * starts from a blank 640 x 480 page and draws through Copy, which stretches a sheet block by
 * nearest-pixel sampling and merges it into the page by AND, OR or plain copy. Sprite pairs an AND
 * of a mask block with an OR of the matching picture block, and Text runs Sprite once per
 * character over a font strip. The sheets vector is indexed by the constants of
 * assets/picture_layout.h, so it must hold every sheet those constants name.
 */
#include "tools/assetgen/preview_sheets.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "assets/picture_layout.h"
#include "tools/assetgen/png_file.h"

namespace assetgen {
namespace {

// How Copy merges a source pixel into the page: And keeps only the bits set in both, Or adds the
// source's bits to the page's, and Copy overwrites.
enum class Rop { And, Or, Copy };

// Copies a w x h block of `sheet` at (sx, sy) to (dx, dy), stretched to
// dw x dh without smoothing, combining each pixel by `rop`.
void Copy(Image& page, const Image& sheet, int sx, int sy, int w, int h, int dx, int dy, int dw, int dh, Rop rop) {
    // Nearest-pixel stretch: page column x samples source column sx + x * w / dw with integer
    // division, so with w 16 and dw 240 each source pixel covers 15 page pixels; rows work the
    // same way.
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
            const Rgb s = sheet.At(sx + x * w / dw, sy + y * h / dh);
            const Rgb d = page.At(dx + x, dy + y);
            Rgb r = s;
            if (rop == Rop::And) r = Rgb{uint8_t(s.R & d.R), uint8_t(s.G & d.G), uint8_t(s.B & d.B)};
            if (rop == Rop::Or) r = Rgb{uint8_t(s.R | d.R), uint8_t(s.G | d.G), uint8_t(s.B | d.B)};
            page.Set(dx + x, dy + y, r);
        }
    }
}

// The mask at (mx, my) is ANDed first, so black mask pixels clear the page and white ones leave
// it; the picture at (sx, sy) is then ORed in, landing on cleared pixels instead of mixing with
// what was underneath, so the order of the two calls matters.
void Sprite(Image& page, const Image& sheet, int sx, int sy, int mx, int my, int w, int h, int dx, int dy, int dw, int dh) {
    Copy(page, sheet, mx, my, w, h, dx, dy, dw, dh, Rop::And);
    Copy(page, sheet, sx, sy, w, h, dx, dy, dw, dh, Rop::Or);
}

// Font text as the text engine draws it: 10 x 10 cells stretched to gw x gh.
int Text(Image& page, const Image& strip, const std::string& text, int x, int y, int gw = 10, int gh = 10) {
    // Glyph cells sit on an 11-pixel pitch with a one-pixel gap and no gap after the last, hence
    // (width + 1) / 11; pictures are in rows 0 to 9 and masks start at row 11.
    const int cells = (strip.Width() + 1) / 11;
    for (char ch : text) {
        // Cells count from the space character (32), so 'A' (65) is cell 33; cell 32 ('@') and
        // codes outside the strip are not drawn, but the pen still moves on by gw.
        const int k = static_cast<unsigned char>(ch) - 32;
        if (k >= 0 && k < cells && k != 32) Sprite(page, strip, 11 * k, 0, 11 * k, 11, 10, 10, x, y, gw, gh);
        x += gw;
    }
    // Returns the pen position after the last character, so a caller can continue the same line in
    // another font.
    return x;
}

// Both corners are inclusive, so passing the same y twice draws a one-pixel line.
void Fill(Image& page, int x1, int y1, int x2, int y2, Rgb c) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) page.Set(x, y, c);
}

// Dark bands over rows 0 to 40 and from row 440 down; each grey line is drawn after its band, so
// it overwrites the band's inner edge row.
void Bars(Image& page) {
    Fill(page, 0, 0, 640, 40, Rgb{16, 16, 16});
    Fill(page, 0, 40, 640, 40, Rgb{153, 153, 153});
    Fill(page, 0, 440, 640, 480, Rgb{16, 16, 16});
    Fill(page, 0, 440, 640, 440, Rgb{153, 153, 153});
}

// Fonts are counted from 1: font 1 is sheet kFontSheet0 and font 6 is kFontSheet0 + 5.
const Image& Font(const std::vector<Image>& s, int n) { return s[assets::kFontSheet0 + n - 1]; }

Image MenuMockup(const std::vector<Image>& s) {
    Image page(640, 480);
    // The screens sheet's first frame fills the page first; the bars are then drawn over its top
    // and bottom.
    Paste(page, s[assets::kScreensSheet], 0, 0);
    Bars(page);
    const Image& logo = s[assets::kLogoSheet];
    // The logo picture is rows 0 to 119 of its sheet and its mask starts at row 121; x 160 centres
    // the 320-wide logo (160 + 320 + 160 = 640) just below the top bar.
    Sprite(page, logo, 0, 0, 0, 121, 320, 120, 160, 40, 320, 120);
    const char* options[] = {"<SOLO GAME>", "TURBO GAME", "VERSUS GAME", "OPTIONS", "HIGH SCORES", "SOUNDTRACK", "QUIT"};
    for (int i = 0; i < 7; ++i) {
        const std::string text = options[i];
        // The selected option is centred on its words alone: plain leaves out the two bracket
        // characters, and the start moves one 20-pixel cell left for the '<'. For "<SOLO GAME>"
        // plain is 9, so x = 320 - 90 - 20 = 210.
        const int plain = static_cast<int>(text.size()) - (i == 0 ? 2 : 0);
        Text(page, Font(s, 1), text, 320 - 20 * plain / 2 + (i == 0 ? -20 : 0), 175 + 30 * i + 16, 20, 20);
    }
    // Six 10-pixel characters starting at 635 - 60 end at x 635, right-aligned with a 5-pixel
    // margin.
    Text(page, Font(s, 1), "v2.6.2", 635 - 60, 423);
    return page;
}

Image FontSpecimen(const std::vector<Image>& s) {
    Image page(640, 480);
    std::string all1, all2, digits;
    // all1 holds the 94 characters from '!' to '~'; digits holds the 29 from '!' to '=', which
    // include '0' to '9'.
    for (int c = 33; c <= 126; ++c) all1 += static_cast<char>(c);
    for (int c = 33; c <= 61; ++c) digits += static_cast<char>(c);
    int y = 6;
    // Each y += step moves down by the height of the line just drawn plus a small gap: 14 after
    // 10-high text, 22 after 14-high text, 30 after 20-high text.
    Text(page, Font(s, 1), all1.substr(0, 63), 5, y);
    Text(page, Font(s, 1), all1.substr(63), 5, y += 14);
    Text(page, Font(s, 1), "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", 5, y += 18, 14, 14);
    Text(page, Font(s, 1), "<HIGH SCORES>", 5, y += 22, 20, 20);
    // Font 2 is shown with 91 characters (63 plus 28), so the last three of all1 are not drawn in
    // it.
    Text(page, Font(s, 2), all1.substr(0, 63), 5, y += 30);
    Text(page, Font(s, 2), all1.substr(63, 28), 5, y += 14);
    Text(page, Font(s, 2), "There is no war so cold as", 5, y += 18);
    Text(page, Font(s, 2), "that fought in the depths of", 5, y += 15);
    Text(page, Font(s, 2), "interstellar space. (ESC) <UP> * {", 5, y += 15);
    Text(page, Font(s, 2), "Drelmont Presents", 5, y += 20, 20, 20);
    for (int f = 3; f <= 6; ++f) Text(page, Font(s, f), digits, 5, y += (f == 3 ? 30 : 14));
    // x carries on from the end of the label, so the score in font 3 starts right after "SCORE: ".
    int x = Text(page, Font(s, 1), "SCORE: ", 5, y += 20);
    Text(page, Font(s, 3), "12450", x, y);
    x = Text(page, Font(s, 4), "12", 300, y);
    x = Text(page, Font(s, 5), "*", x, y);
    x = Text(page, Font(s, 4), "3", x, y);
    x = Text(page, Font(s, 4), "  24", x, y);
    x = Text(page, Font(s, 6), "*", x, y);
    Text(page, Font(s, 4), "6", x, y);
    // Font 3 digits stretched to 20 x 30, the size the game mock-up uses for its score.
    Text(page, Font(s, 3), "0123456789", 5, y += 20, 20, 30);
    Text(page, Font(s, 1), "DIFFICULTY BONUS:", 5, y += 40);
    // 175 is the 5-pixel margin plus the 17 label characters at 10 pixels (170).
    Text(page, Font(s, 5), "+25%", 5 + 170, y);
    return page;
}

Image GameMockup(const std::vector<Image>& s) {
    Image page(640, 480);
    const Image& tiles = s[assets::kTilesSheet];
    const Image& pups = s[assets::kPowerUpSheet];
    // A few stars.
    for (int i = 0; i < 90; ++i) {
        // Positions and greys come from fixed multipliers taken modulo the page size, so every run
        // draws the same sky; y stays between 40 and 439, between the bars.
        const int x = (i * 173) % 640, y = 40 + (i * 97) % 400, g = 40 + (i * 37) % 200;
        Fill(page, x, y, x + 1, y + 1, Rgb{uint8_t(g), uint8_t(g), uint8_t(g)});
    }
    // cell draws tile row `row` at board cell (cx, cy), counted from 1: pictures are in sheet x
    // 0-15 and masks in x 16-31, and the board starts at page (32, 40) in 16-pixel cells, so cell
    // (36, 25) lands at (592, 424).
    auto cell = [&](int row, int cx, int cy) { Sprite(page, tiles, 0, 16 * row, 16, 16 * row, 16, 16, 32 + 16 * (cx - 1), 40 + 16 * (cy - 1), 16, 16); };
    // Tile row 0 outlines the 36 x 25 board here, and the next two loops add two inner segments of
    // it.
    for (int cx = 1; cx <= 36; ++cx) { cell(0, cx, 1); cell(0, cx, 25); }
    for (int cy = 2; cy <= 24; ++cy) { cell(0, 1, cy); cell(0, 36, cy); }
    for (int cx = 8; cx <= 14; ++cx) cell(0, cx, 6);
    for (int cy = 14; cy <= 20; ++cy) cell(0, 26, cy);
    // A ship moving right along row 13, then one moving up.
    for (int i = 0; i < 9; ++i) cell(16, 12 - i, 13);
    cell(15, 13, 13);
    for (int i = 0; i < 6; ++i) cell(16, 20, 22 - i);
    cell(12, 20, 16);
    cell(13, 30, 4);
    cell(14, 33, 10);
    // Paints two 2 x 2 red dots at pixel offsets (c1, r1) and (c2, r2) inside a board cell, over
    // the tile already drawn there.
    auto light = [&](int cx, int cy, int c1, int r1, int c2, int r2) {
        const int x0 = 32 + 16 * (cx - 1), y0 = 40 + 16 * (cy - 1);
        Fill(page, x0 + c1, y0 + r1, x0 + c1 + 1, y0 + r1 + 1, Rgb{228, 0, 0});
        Fill(page, x0 + c2, y0 + r2, x0 + c2 + 1, y0 + r2 + 1, Rgb{228, 0, 0});
    };
    light(13, 13, 5, 4, 5, 10);
    light(20, 16, 4, 9, 10, 9);
    // Food kinds 1-12 and the eight power-ups in frame 1, with their outlines.
    for (int k = 1; k <= 12; ++k) cell(k - 1, 4 + 2 * k, 9);
    for (int k = 1; k <= 8; ++k) {
        // Power-up k sits at board column 3k + 3 on row 18 (k 1 gives page x 112); its frame-1
        // picture is column k-1 of the power-up sheet on the 17-pixel pitch, copied straight
        // because that sheet has no mask area.
        const int x0 = 32 + 16 * (4 + 3 * k - 1), y0 = 40 + 16 * (18 - 1);
        Copy(page, pups, 17 * (k - 1), 0, 16, 16, x0, y0, 16, 16, Rop::Copy);
        // Two outlines, d 0 and d 1, each one pixel further out, give a 2-pixel frame from (x0 -
        // 1, y0 - 1) to (x0 + 16, y0 + 16) around the 16 x 16 icon.
        for (int d = 0; d <= 1; ++d) {
            const Rgb blue{0, 0, uint8_t(16 * 7)};
            Fill(page, x0 - d, y0 - d, x0 + 15 + d, y0 - d, blue);
            Fill(page, x0 - d, y0 + 15 + d, x0 + 15 + d, y0 + 15 + d, blue);
            Fill(page, x0 - d, y0 - d, x0 - d, y0 + 15 + d, blue);
            Fill(page, x0 + 15 + d, y0 - d, x0 + 15 + d, y0 + 15 + d, blue);
        }
    }
    // The popup text above the food row mixes three fonts, chained through the pen x that Text
    // returns.
    int x = Text(page, Font(s, 4), "12", 32 + 16 * 9 - 2, 40 + 16 * 8 + 18);
    x = Text(page, Font(s, 5), "*", x, 40 + 16 * 8 + 18);
    Text(page, Font(s, 4), "2", x, 40 + 16 * 8 + 18);
    Text(page, Font(s, 3), "240", 630 - 60, 5, 20, 30);
    Text(page, Font(s, 1), "LENGTH: ", 32, 450);
    Text(page, Font(s, 4), "10", 112, 450);
    return page;
}

Image IntroMockup(const std::vector<Image>& s) {
    Image page(640, 480);
    for (int i = 0; i < 25; ++i) {
        // Doubling puts the stars on even pixels with y from 40 to 478, and g takes one of 15
        // greys from 17 to 255.
        const int x = 2 * ((i * 131) % 320), y = 2 * (20 + (i * 71) % 220), g = 17 * (1 + i % 15);
        Fill(page, x, y, x + 1, y + 1, Rgb{uint8_t(g), uint8_t(g), uint8_t(g)});
    }
    // The second frame of the screens sheet (from y 480) is ORed over the stars, so its black
    // areas let them show through.
    Copy(page, s[assets::kScreensSheet], 0, 480, 640, 480, 0, 0, 640, 480, Rop::Or);
    const Image& tiles = s[assets::kTilesSheet];
    // The giant ship of the first flight, its head at x -220 and two body pieces in view.
    const int c = 860;
    // Each 16 x 16 tile is stretched to 240 x 240, fifteen times its size.
    Sprite(page, tiles, 0, 16 * 14, 16, 16 * 14, 16, 16, 640 - c, 120, 240, 240);
    for (int i = 1; i <= 3; ++i) Sprite(page, tiles, 0, 256, 16, 256, 16, 16, 640 - c + 240 * i, 120, 240, 240);
    // Bars go on last so they cover the ship and stars above y 40 and below y 440.
    Bars(page);
    return page;
}

// The sprites side by side (pictures above, masks below), enlarged.
Image TilesOverview(const Image& tiles) {
    // Each of the 17 tile rows becomes one column of the overview, picture above and mask below,
    // 80 x 80 with 4-pixel gaps: 17 * 84 + 4 = 1432 wide and 2 * 84 + 4 = 172 high.
    constexpr int kZoom = 5, kGap = 4, kCount = 17;
    Image out(kCount * (16 * kZoom + kGap) + kGap, 2 * (16 * kZoom + kGap) + kGap, Rgb{40, 40, 40});
    for (int r = 0; r < kCount; ++r)
        for (int half = 0; half < 2; ++half)
            for (int y = 0; y < 16 * kZoom; ++y)
                for (int x = 0; x < 16 * kZoom; ++x)
                    out.Set(kGap + r * (16 * kZoom + kGap) + x, kGap + half * (16 * kZoom + kGap) + y,
                            tiles.At(16 * half + x / kZoom, 16 * r + y / kZoom));
    return out;
}

}  // namespace

// Creates dir and any missing parents before writing; fonts 1 and 2 are enlarged 2 times and the
// rest 4 times, while the menu, game and intro mock-ups are written at their 640 x 480 size.
void WritePreviews(const std::vector<Image>& s, const std::string& dir) {
    std::filesystem::create_directories(dir);
    WritePng(dir + "/screens.png", s[assets::kScreensSheet]);
    WritePng(dir + "/logo.png", ScaleUp(s[assets::kLogoSheet], 2));
    WritePng(dir + "/tiles.png", TilesOverview(s[assets::kTilesSheet]));
    WritePng(dir + "/powerups.png", ScaleUp(s[assets::kPowerUpSheet], 6));
    for (int i = 0; i < assets::kFontCount; ++i)
        WritePng(dir + "/font" + std::to_string(i + 1) + ".png", ScaleUp(s[assets::kFontSheet0 + i], i < 2 ? 2 : 4));
    WritePng(dir + "/mockup_menu.png", MenuMockup(s));
    WritePng(dir + "/mockup_fonts.png", ScaleUp(FontSpecimen(s), 2));
    WritePng(dir + "/mockup_game.png", GameMockup(s));
    WritePng(dir + "/mockup_intro.png", IntroMockup(s));
}

}  // namespace assetgen
