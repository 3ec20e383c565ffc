/*
 * Keeps the first pages presented after KeepFirstFrames and checks a page's rows against a
 * reference drawn onto a black surface of the same size. Pixels the reference lights must match,
 * while all other pixels must be black or a star's grey. The Reference builders draw centred text,
 * message-box text and the bars.
 */
#include "tests/online/score_frames.h"

#include "platform/virtual/virtual_platform.h"
#include "support/dice_and_geometry.h"
#include "support/display.h"
#include "support/layout_text.h"

namespace score_frames {

namespace {

// Shared by KeepFirstFrames and Keep: once frames holds keep pages, later presents are dropped.
size_t keep = 0;
std::vector<platform::Surface> frames;

void Keep(const platform::Surface& page, int32_t) {
    if (frames.size() < keep) frames.push_back(page);
}

bool StarOrBlack(uint32_t colour) {
    const uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    // A channel that is a multiple of 17 is 0x00, 0x11 up to 0xFF, so 0x444444 and black both
    // pass, but 0x454545 fails.
    return r == g && g == b && r % 17 == 0;
}

// A lit pixel as wanted; a glyph ORed onto the page may also carry a star's grey.
bool Lit(uint32_t got, uint32_t want, bool oredOnStars) {
    if (got == want) return true;
    // grey * 0x111111 gives each star grey, e.g. grey 2 is 0x222222, so a wanted 0xFF0000 also
    // accepts 0xFF2222.
    for (uint32_t grey = 1; oredOnStars && grey <= 15; ++grey)
        if ((want | grey * 0x111111u) == got) return true;
    return false;
}

}  // namespace

void KeepFirstFrames(size_t count) {
    keep = count;
    frames.clear();
    platform::virt::WatchPresents(&Keep);
}

const std::vector<platform::Surface>& Frames() { return frames; }

bool Shows(const platform::Surface& page, int32_t top, int32_t bottom, const Reference& reference, bool oredOnStars) {
    platform::Surface expected;
    // Filled with 0, so a pixel the reference leaves alone reads 0 and falls under the
    // black-or-star rule.
    platform::CreateSurface(expected, page.Width, page.Height, 0);
    reference(expected.Dc);
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = 0; x < page.Width; ++x) {
            const uint32_t want = expected.Pixel(x, y), got = page.Pixel(x, y);
            if (want != 0 ? !Lit(got, want, oredOnStars) : !StarOrBlack(got)) return false;
        }
    return true;
}

Reference Centred(const std::string& text, int32_t font, int32_t y, int32_t glyphWidth, int32_t glyphHeight) {
    return [=](int32_t targetDC) {
        support::DrawFontTextCentered(text, font, y, platform::SRCPAINT, platform::SRCAND, 0, support::NotGiven,
                                      targetDC, 0, glyphWidth, glyphHeight);
    };
}

Reference MessageBox(const std::string& text) {
    return [=](int32_t targetDC) {
        // The line count from this first call lifts the second call 7 pixels per line, e.g. 3
        // lines start at y 219.
        const int32_t lines = support::DrawFontTextWrapped(text, 170, 240, 300, 2, -1, 0, 0, 0, targetDC, 1.5f);
        support::DrawFontTextWrapped(text, 170, 240 - 7 * lines, 300, 2, -1, 0, platform::SRCPAINT, 0, targetDC, 1.5f);
    };
}

Reference Bars(const Reference& over) {
    return [=](int32_t targetDC) {
        platform::Surface& page = *platform::SurfaceFromDc(targetDC);
        support::FillBox(page, 0, 0, 640, 40, 0x101010);
        support::DrawLine(page, 0, 40, 640, 40, 0x999999);
        support::FillBox(page, 0, 440, 640, 480, 0x101010);
        support::DrawLine(page, 0, 440, 640, 440, 0x999999);
        over(targetDC);
    };
}

bool OnlyStars(const platform::Surface& page, int32_t top, int32_t bottom) {
    // Nothing is lit, so every pixel in the rows must be black or a star's grey.
    return Shows(page, top, bottom, [](int32_t) {});
}

}  // namespace score_frames
