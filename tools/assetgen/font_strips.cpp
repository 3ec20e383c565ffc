// The font strips: one 10 x 10 glyph cell per character from code 32 on, each
// followed by a separator column; glyph rows 0-9, separator row 10, mask rows
// 11-20, separator row 21.
#include <algorithm>
#include <array>
#include <map>

#include "tools/assetgen/pixel_art.h"
#include "tools/assetgen/sheet_builders.h"

namespace assetgen {
namespace {

// A glyph is 10 x 10 pixels; the pitch adds its separator column, and the strip height stacks
// glyph, separator, mask and separator rows.
constexpr int kCell = 10;
constexpr int kPitch = kCell + 1;
constexpr int kStripHeight = 2 * kCell + 2;

// Line is the glyph's "glyph" header, so an art row y is reported at Line + 1 + y.
struct GlyphArt {
    std::vector<std::string> Rows;
    Palette Colours;   // the fixed colours of the file it came from
    std::string Path;
    int Line = 0;
};

// Number is the font's position in the file, starting at 1; Top, Left and Body colour the 'X'
// strokes, and codes in Empty are left blank.
struct FontStyle {
    int Number = 0, First = 32, Last = 32;
    Rgb Top, Left, Body;
    std::vector<std::string> GlyphFiles;
    bool LowerAsCapitals = false;
    std::vector<int> Empty;
};

// A one-character word stands for that character itself, so "7" means code 55, and it is not
// range-checked; longer words are read as decimal codes from 32 to 126.
int GlyphCode(const std::string& path, int line, const std::string& word) {
    if (word.size() == 1) return static_cast<unsigned char>(word[0]);
    const int code = ParseInteger(path, line, word);
    if (code < 32 || code > 126) Fail(path, line, "glyph code outside 32..126");
    return code;
}

// Colour lines may appear anywhere in the file; a later glyph with the same code, even one from an
// earlier file, replaces the earlier glyph in the shared map.
void ReadGlyphFile(const std::string& path, std::map<int, GlyphArt>& glyphs) {
    const auto lines = ReadSourceLines(path);
    Palette colours;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& l = lines[i];
        if (l.Words.empty() || ReadColourLine(path, l, colours)) continue;
        if (l.Words[0] != "glyph" || l.Words.size() != 2) Fail(path, l.Number, "expected glyph C");
        const int code = GlyphCode(path, l.Number, l.Words[1]);
        GlyphArt art{ReadArtRows(path, lines, i, kCell, kCell), {}, path, l.Number};
        glyphs[code] = std::move(art);
    }
    // Colours may be named anywhere in the file; give every glyph the whole set.
    for (auto& [code, art] : glyphs)
        if (art.Path == path) art.Colours = colours;
}

// Every setting line after a "font" line belongs to that font; fonts are numbered 1, 2, … in
// order, and every strip starts at code 32.
std::vector<FontStyle> ReadFontStyles(const std::string& path) {
    std::vector<FontStyle> fonts;
    for (const SourceLine& l : ReadSourceLines(path)) {
        if (l.Words.empty()) continue;
        const std::string& key = l.Words[0];
        if (key == "font") {
            if (l.Words.size() != 4) Fail(path, l.Number, "font N FIRST LAST");
            FontStyle f;
            f.Number = ParseInteger(path, l.Number, l.Words[1]);
            f.First = ParseInteger(path, l.Number, l.Words[2]);
            f.Last = ParseInteger(path, l.Number, l.Words[3]);
            if (f.Number != static_cast<int>(fonts.size()) + 1) Fail(path, l.Number, "fonts must be numbered 1, 2, ...");
            if (f.First != 32 || f.Last < f.First || f.Last > 126) Fail(path, l.Number, "a strip runs from 32 to at most 126");
            fonts.push_back(f);
            continue;
        }
        if (fonts.empty()) Fail(path, l.Number, "expected font N FIRST LAST first");
        FontStyle& f = fonts.back();
        if (key == "top") f.Top = ParseColour(path, l, 1);
        else if (key == "left") f.Left = ParseColour(path, l, 1);
        else if (key == "body") f.Body = ParseColour(path, l, 1);
        else if (key == "glyphs") f.GlyphFiles.assign(l.Words.begin() + 1, l.Words.end());
        else if (key == "lowercase" && l.Words.size() == 2 && l.Words[1] == "capitals") f.LowerAsCapitals = true;
        else if (key == "empty")
            for (size_t i = 1; i < l.Words.size(); ++i) f.Empty.push_back(ParseInteger(path, l.Number, l.Words[i]));
        else Fail(path, l.Number, "unknown font setting: " + key);
    }
    return fonts;
}

// Pixels outside the cell count as empty, so strokes on the cell's top row or left column take the
// Top or Left colour.
bool IsStroke(const std::vector<std::string>& rows, int x, int y) {
    return x >= 0 && y >= 0 && x < kCell && y < kCell && rows[y][x] == 'X';
}

// An 'X' pixel with nothing above it is drawn in Top, one with something above but nothing to its
// left in Left, and any other in Body. Other characters take the named colour from the glyph's
// palette, and '.' stays black.
Image PaintGlyph(const GlyphArt& art, const FontStyle& font) {
    Image glyph(kCell, kCell);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const char c = art.Rows[y][x];
            if (c == '.') continue;
            if (c == 'X') {
                glyph.Set(x, y, !IsStroke(art.Rows, x, y - 1)   ? font.Top
                                : !IsStroke(art.Rows, x - 1, y) ? font.Left
                                                                : font.Body);
                continue;
            }
            auto it = art.Colours.find(c);
            if (it == art.Colours.end()) Fail(art.Path, art.Line + 1 + y, std::string("no colour named ") + c);
            glyph.Set(x, y, Visible(it->second));
        }
    }
    return glyph;
}

// All the font's glyph files go into one map, in listed order, before any cell is painted.
Image BuildStrip(const FontStyle& font, const std::string& dir) {
    std::map<int, GlyphArt> glyphs;
    for (const std::string& file : font.GlyphFiles) ReadGlyphFile(dir + "/" + file, glyphs);
    const int cells = font.Last - font.First + 1;
    Image strip(cells * kPitch, kStripHeight);
    for (int x = 0; x < strip.Width(); ++x) {
        strip.Set(x, kCell, kSeparator);
        strip.Set(x, kStripHeight - 1, kSeparator);
    }
    for (int code = font.First; code <= font.Last; ++code) {
        // Cells start 11 pixels apart: 'A' (65) starts at x = (65 - 32) * 11 = 363.
        const int x = (code - font.First) * kPitch;
        for (int y = 0; y < kStripHeight; ++y) strip.Set(x + kCell, y, kSeparator);
        int source = code;
        // Only the source glyph changes: 'b' (98) is drawn with the art for 'B' (66) but stays in
        // the 'b' cell.
        if (font.LowerAsCapitals && code >= 'a' && code <= 'z') source = code - 'a' + 'A';
        Image glyph(kCell, kCell);
        // Codes listed as empty keep the all-black glyph and need no art in any glyph file.
        const bool empty = std::find(font.Empty.begin(), font.Empty.end(), code) != font.Empty.end();
        if (!empty) {
            auto it = glyphs.find(source);
            if (it == glyphs.end())
                throw SourceError("font " + std::to_string(font.Number) + " has no glyph for code " + std::to_string(code));
            glyph = PaintGlyph(it->second, font);
        }
        // The glyph goes in rows 0 to 9 and its mask in rows 11 to 20, each at the cell's x.
        PutWithMask(strip, glyph, x, 0, x, kCell + 1);
    }
    return strip;
}

}  // namespace

// One strip per font, in the order fonts.txt numbers them, so strips[0] is font 1.
std::vector<Image> BuildFontStrips(const std::string& pictureDir) {
    std::vector<Image> strips;
    for (const FontStyle& font : ReadFontStyles(pictureDir + "/fonts.txt")) strips.push_back(BuildStrip(font, pictureDir));
    return strips;
}

}  // namespace assetgen
