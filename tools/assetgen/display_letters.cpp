/*
 * Paints large display text from letters drawn on a grid: a shape file gives each character as
 * rows of cell codes, and a style from the settings gives the cell sizes, outline width, lean and
 * colours. Each cell is covered whole or as a triangular half, sampled at pixel centres, and then
 * sheared sideways. The covered pixels are filled from a vertical colour gradient, with lit top
 * and left edges, shaded bottom and right edges, and a ring of outline colour around the letters.
 * PaintDisplayText paints twice: first with no extra spacing to measure the text, then with the
 * missing width spread over the gaps between letters, so the cropped result is exactly the
 * requested width.
 */
#include "tools/assetgen/display_letters.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "tools/assetgen/pixel_art.h"

namespace assetgen {
namespace {

// u and v run from 0 to 1 across and down the cell: 'a' covers the lower-right half, 'b' the
// lower-left, 'c' the upper-left and 'd' the upper-right, and any other character covers nothing.
bool CellCovers(char cell, double u, double v) {
    switch (cell) {
        case 'X': return true;
        case 'a': return u + v >= 1;
        case 'b': return v >= u;
        case 'c': return u + v <= 1;
        case 'd': return u >= v;
        default: return false;
    }
}

// Linear blend per channel, rounded to the nearest value: with t 0.7, channels 100 and 200 give
// 170.
Rgb Mix(Rgb a, Rgb b, double t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return Rgb{m(a.R, b.R), m(a.G, b.G), m(a.B, b.B)};
}

// Piecewise linear through stops in ascending order, holding the first colour before the first
// stop and the last colour after the last; two stops at the same position give the later colour.
Rgb Gradient(const std::vector<std::pair<double, Rgb>>& stops, double t) {
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            return Mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1);
        }
    return stops.back().second;
}

// Sums the widths of as many grid columns as the letter has: with Columns {3, 5, 4}, a two-column
// letter is 8 pixels wide.
int LetterWidth(const std::vector<std::string>& rows, const LetterStyle& style) {
    const size_t cols = rows.front().size();
    if (cols > style.Columns.size()) throw std::runtime_error("a letter is wider than the grid");
    return std::accumulate(style.Columns.begin(), style.Columns.begin() + static_cast<long>(cols), 0);
}

}  // namespace

// Each non-blank line must be "letter C" with a single character; the one-word lines after it, up
// to the next "letter" line, are its rows and must share one width. A character defined twice
// keeps the later rows.
LetterShapes ReadLetterShapes(const std::string& path) {
    const auto lines = ReadSourceLines(path);
    LetterShapes shapes;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& l = lines[i];
        if (l.Words.empty()) continue;
        if (l.Words[0] != "letter" || l.Words.size() != 2 || l.Words[1].size() != 1) Fail(path, l.Number, "letter C");
        std::vector<std::string> rows;
        while (i + 1 < lines.size() && lines[i + 1].Words.size() == 1 && lines[i + 1].Words[0] != "letter") {
            rows.push_back(lines[++i].Words[0]);
            if (rows.back().size() != rows.front().size()) Fail(path, lines[i].Number, "rows of one letter differ in width");
        }
        if (rows.empty()) Fail(path, l.Number, "a letter without rows");
        shapes[l.Words[1][0]] = rows;
    }
    return shapes;
}

// Stop lines are taken in the order they appear; Gradient reads front() and back(), so at least
// one stop is required.
LetterStyle ReadLetterStyle(const Settings& s, const std::string& prefix) {
    LetterStyle style;
    style.Columns = s.Integers(prefix + "columns");
    style.Rows = s.Integers(prefix + "rows");
    style.Outline = s.Integer(prefix + "outline");
    style.Shear = s.Number(prefix + "shear");
    for (const SourceLine* l : s.Lines(prefix + "stop")) {
        if (l->Words.size() != 5) Fail(s.Path(), l->Number, "stop AT R G B");
        style.Stops.emplace_back(ParseNumber(s.Path(), l->Number, l->Words[1]), ParseColour(s.Path(), *l, 2));
    }
    if (style.Stops.empty()) Fail(s.Path(), 0, "the letters need at least one colour stop");
    style.Edge = s.Colour(prefix + "edge");
    style.Shadow = s.Colour(prefix + "shadow");
    style.OutlineColour = s.Colour(prefix + "outlinecolour");
    return style;
}

namespace {

// The text painted with `spare` pixels spread over the spaces between letters,
// cropped to the pixels it covers.
Image PaintWithSpare(const LetterShapes& shapes, const LetterStyle& style, const std::string& text, int spare) {
    const int o = style.Outline;
    const int height = std::accumulate(style.Rows.begin(), style.Rows.end(), 0);
    // The horizontal offset of the top pixel row from the bottom one: a shear of 0.25 over 41 rows
    // gives 10 pixels.
    const int lean = static_cast<int>(std::lround(style.Shear * (height - 1)));
    std::vector<const std::vector<std::string>*> letters;
    int lettersWidth = 0;
    for (char ch : text) {
        auto it = shapes.find(ch);
        if (it == shapes.end()) throw std::runtime_error(std::string("no display letter for ") + ch);
        // Row r of every letter uses Rows[r] as its height, so each letter needs exactly as many
        // rows as the style has.
        if (it->second.size() != style.Rows.size()) throw std::runtime_error(std::string("wrong row count for ") + ch);
        letters.push_back(&it->second);
        lettersWidth += LetterWidth(it->second, style);
    }
    const int gaps = static_cast<int>(letters.size()) - 1;
    // A single letter has no gap to spread into, so spare is dropped and PaintDisplayText then
    // rejects any width other than its natural one.
    if (gaps == 0) spare = 0;

    // The letters' shape, one flag per pixel.
    const int w = lettersWidth + spare + lean + 2 * o, h = height + 2 * o;
    std::vector<uint8_t> on(static_cast<size_t>(w) * h, 0);
    auto flag = [&](int x, int y) -> uint8_t& { return on[static_cast<size_t>(y) * w + x]; };
    // Positions outside the canvas count as off, so the edge and outline tests below need no
    // separate check at the border.
    auto isOn = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && flag(x, y); };
    int x0 = o;
    for (size_t n = 0; n < letters.size(); ++n) {
        const auto& rows = *letters[n];
        int cy = o;
        for (size_t r = 0; r < rows.size(); ++r) {
            int cx = x0;
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const int cw = style.Columns[c], ch = style.Rows[r];
                for (int py = 0; py < ch; ++py)
                    for (int px = 0; px < cw; ++px)
                        if (CellCovers(rows[r][c], (px + 0.5) / cw, (py + 0.5) / ch)) {
                            const int y = cy + py;
                            // The bottom letter row (y - o = height - 1) is not shifted and the
                            // top row is shifted by the full lean, so a positive shear leans the
                            // letters to the right.
                            const int shift = static_cast<int>(std::lround(style.Shear * (height - 1 - (y - o))));
                            flag(cx + px + shift, y) = 1;
                        }
                cx += cw;
            }
            cy += style.Rows[r];
        }
        // Spread the spare pixels over the gaps so the text fills its width exactly.
        if (gaps > 0) x0 += LetterWidth(rows, style) + spare * static_cast<int>(n + 1) / gaps - spare * static_cast<int>(n) / gaps;
    }

    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (isOn(x, y)) {
                // 0 on the top letter row and 1 on the bottom one; the shear does not change it,
                // and max(1, …) avoids dividing by zero when the letters are one pixel high.
                Rgb c = Gradient(style.Stops, static_cast<double>(y - o) / std::max(1, height - 1));
                // An empty neighbour above or to the left takes precedence, so a pixel on both a
                // lit and a shaded side is drawn lit.
                if (!isOn(x, y - 1) || !isOn(x - 1, y)) c = Mix(c, style.Edge, 0.7);
                else if (!isOn(x, y + 1) || !isOn(x + 1, y)) c = style.Shadow;
                // Visible lifts a pure black colour to a visible grey, because black counts as
                // empty both in the crop below and in the mask.
                out.Set(x, y, Visible(c));
                continue;
            }
            // Any empty pixel within o pixels of a letter pixel across and down, corners included,
            // is outline; with an outline of 0 no pixel qualifies.
            bool near = false;
            for (int dy = -o; dy <= o && !near; ++dy)
                for (int dx = -o; dx <= o && !near; ++dx) near = isOn(x + dx, y + dy);
            if (near) out.Set(x, y, Visible(style.OutlineColour));
        }
    // The crop keeps the smallest box holding every non-black pixel, so the margins left for lean
    // and outline disappear wherever they stay unused.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!out.At(x, y).IsBlack()) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    Image cropped(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) cropped.Set(x - left, y - top, out.At(x, y));
    return cropped;
}

}  // namespace

// The first paint is cropped to its narrowest width, and the difference from `width` is passed on
// as spare: for a width of 300 and a narrowest of 284, 16 pixels go between the letters.
Image PaintDisplayText(const LetterShapes& shapes, const LetterStyle& style, const std::string& text, int width) {
    // Each spare pixel moves the last letter one pixel further, so the spare
    // that makes the text exactly `width` wide follows from a first try without.
    const int narrowest = PaintWithSpare(shapes, style, text, 0).Width();
    if (narrowest > width) throw std::runtime_error("display text does not fit its width: " + text);
    Image out = PaintWithSpare(shapes, style, text, width - narrowest);
    // This check catches text the spare cannot widen, such as a single letter.
    if (out.Width() != width) throw std::runtime_error("display text cannot be spread to its width: " + text);
    return out;
}

}  // namespace assetgen
