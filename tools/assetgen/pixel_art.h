// Pixel art written as text: a palette of one-character colour names
// ("colour C R G B") and blocks of rows, one character per pixel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/image.h"
#include "tools/assetgen/text_source.h"

namespace assetgen {

using Palette = std::map<char, Rgb>;

// Reads "colour C R G B" into the palette; false when the line is something else.
bool ReadColourLine(const std::string& path, const SourceLine& line, Palette& palette);

// The `height` rows of `width` characters that follow lines[header]; advances
// header to the last of them.
std::vector<std::string> ReadArtRows(const std::string& path, const std::vector<SourceLine>& lines, size_t& header,
                                     int width, int height);

// Turns rows into a picture through the palette; every character must be in it.
Image PaintRows(const std::string& path, int line, const std::vector<std::string>& rows, const Palette& palette);

// Reads "R G B" from three words starting at `first`.
Rgb ParseColour(const std::string& path, const SourceLine& line, size_t first);
inline Rgb ParseColourWords(const std::string& path, const SourceLine& line) { return ParseColour(path, line, 1); }

}  // namespace assetgen
