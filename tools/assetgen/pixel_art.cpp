/*
 * Turns pixel art written as text into images. Colour lines fill a palette keyed by one-character
 * names. ReadArtRows collects the fixed-size block of rows that follows a header line. PaintRows
 * maps every character through the palette into an Image. Each error goes through Fail with the
 * relevant source line.
 */
#include "tools/assetgen/pixel_art.h"

namespace assetgen {

// Reads three words starting at `first`, each an integer in 0..255, into R, G and B in that order.
Rgb ParseColour(const std::string& path, const SourceLine& line, size_t first) {
    if (line.Words.size() < first + 3) Fail(path, line.Number, "expected a colour R G B");
    Rgb c;
    uint8_t* parts[3] = {&c.R, &c.G, &c.B};
    for (int i = 0; i < 3; ++i) {
        const int v = ParseInteger(path, line.Number, line.Words[first + i]);
        if (v < 0 || v > 255) Fail(path, line.Number, "colour part outside 0..255");
        *parts[i] = static_cast<uint8_t>(v);
    }
    return c;
}

bool ReadColourLine(const std::string& path, const SourceLine& line, Palette& palette) {
    if (line.Words.empty() || line.Words[0] != "colour") return false;
    // Needs exactly five words and a one-character name; reusing a name replaces its colour.
    if (line.Words.size() != 5 || line.Words[1].size() != 1) Fail(path, line.Number, "colour C R G B");
    palette[line.Words[1][0]] = ParseColour(path, line, 2);
    return true;
}

std::vector<std::string> ReadArtRows(const std::string& path, const std::vector<SourceLine>& lines, size_t& header,
                                     int width, int height) {
    std::vector<std::string> rows;
    // Kept so that a shortage of rows is reported at the header line rather than past the end.
    const int headerLine = lines[header].Number;
    for (int r = 0; r < height; ++r) {
        // On return, header points at the last row consumed, so the caller continues after the
        // picture.
        ++header;
        if (header >= lines.size()) Fail(path, headerLine, "the picture has too few rows");
        const SourceLine& l = lines[header];
        if (l.Words.size() != 1 || static_cast<int>(l.Words[0].size()) != width)
            Fail(path, l.Number, "expected a row of " + std::to_string(width) + " pixels");
        rows.push_back(l.Words[0]);
    }
    return rows;
}

Image PaintRows(const std::string& path, int line, const std::vector<std::string>& rows, const Palette& palette) {
    // Width comes from the first row; ReadArtRows makes every row that width.
    Image image(static_cast<int>(rows.empty() ? 0 : rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            auto it = palette.find(rows[y][x]);
            // The reported line is counted as `line` plus one per row.
            if (it == palette.end()) Fail(path, line + 1 + y, std::string("no colour named ") + rows[y][x]);
            image.Set(x, y, it->second);
        }
    }
    return image;
}

}  // namespace assetgen
