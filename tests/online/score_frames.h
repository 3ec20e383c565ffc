// Following the score screens frame by frame: the first presented pages kept
// whole, and a test of whether a page shows a text where the screen draws it
// (the stars may shine through wherever the glyphs are transparent).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace score_frames {

// Keeps the pages of the next run's first `count` presents (call before the run).
void KeepFirstFrames(size_t count);
const std::vector<platform::Surface>& Frames();

// Draws onto a black page (its device context given) what a screen should show.
using Reference = std::function<void(int32_t targetDC)>;

// True when every pixel of rows top to bottom that the reference lights is
// the same on the page, and every other pixel there is black or a star's
// grey (red, green and blue equal, a multiple of 17). With oredOnStars, texts
// drawn by their glyph pass alone may show a star's grey ORed into them.
bool Shows(const platform::Surface& page, int32_t top, int32_t bottom, const Reference& reference,
           bool oredOnStars = false);

// A centred line of font text as the score screens draw it (both passes).
Reference Centred(const std::string& text, int32_t font, int32_t y, int32_t glyphWidth, int32_t glyphHeight);

// The text of a message box (font 2) as the box draws it on its black.
Reference MessageBox(const std::string& text);

// The top and bottom bars of the screens, then what `over` draws on them.
Reference Bars(const Reference& over);

// Whether rows top to bottom of the page hold anything but black and stars.
bool OnlyStars(const platform::Surface& page, int32_t top, int32_t bottom);

}  // namespace score_frames
