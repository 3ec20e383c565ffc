// The large display letters of the title logo and the maker's splash: grid
// letters (logo_letters.txt) with chamfered corners, filled with a chrome
// gradient, a lit edge, a shaded edge and a dark outline.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/image.h"
#include "tools/assetgen/settings.h"

namespace assetgen {

struct LetterStyle {
    std::vector<int> Columns;     // grid column widths, pixels
    std::vector<int> Rows;        // grid row heights, pixels
    int Outline = 0;
    double Shear = 0;             // sideways lean: pixels per pixel of height
    std::vector<std::pair<double, Rgb>> Stops;  // fill gradient, top (0) to bottom (1)
    Rgb Edge, Shadow, OutlineColour;
};

using LetterShapes = std::map<char, std::vector<std::string>>;

LetterShapes ReadLetterShapes(const std::string& path);
// The style from the settings whose keys start with `prefix`
// (columns, rows, outline, shear, stop, edge, shadow, outlinecolour).
LetterStyle ReadLetterStyle(const Settings& settings, const std::string& prefix);

// The text painted in the style, cropped to what it covers and spread to
// exactly `width` pixels (the space between letters is spread evenly); at most
// sum(Rows) + 2 * Outline pixels high; black where nothing is drawn.
Image PaintDisplayText(const LetterShapes& shapes, const LetterStyle& style, const std::string& text, int width);

}  // namespace assetgen
