// Fuzzes the text engine and the wrapped layout with arbitrary texts and
// arguments, as names from the score server and every caller's values may be:
// no crash, no sanitizer finding, and measuring always agrees with drawing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "support/display.h"
#include "support/font_text.h"
#include "support/layout_text.h"

namespace {

// Created once in SetUpOnce at 37 by 600 pixels; PickTarget hands its Dc to the routines, so they
// also draw onto a target of a size other than the 640 by 480 screen.
platform::Surface OddTarget;  // a second target of another size

bool SetUpOnce() {
    support::CreatePictureSurfaces();
    support::InitFontCells();
    support::ScreenWidth = 640;
    support::ScreenHeight = 480;
    support::DisplayHeight = 480;
    platform::CreateSurface(OddTarget, 37, 600, 0x123456);
    return true;
}

// Each call reads one bool and then either a ranged or an unranged integer, so the bytes one value
// takes depend on that bool.
int32_t PickInt(FuzzedDataProvider& in, int32_t usualLow, int32_t usualHigh) {
    // Mostly the values the game passes, now and then anything at all.
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(usualLow, usualHigh) : in.ConsumeIntegral<int32_t>();
}

// Returns 0, SRCAND, SRCPAINT, SRCCOPY or any int32; 0 is also what the second calls below pass
// when measuring.
int32_t PickRop(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0: return 0;
        case 1: return platform::SRCAND;
        case 2: return platform::SRCPAINT;
        case 3: return platform::SRCCOPY;
        default: return in.ConsumeIntegral<int32_t>();
    }
}

// Returns 0, the odd target's Dc, or any int32 at all.
int32_t PickTarget(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: return 0;
        case 1: return OddTarget.Dc;
        default: return in.ConsumeIntegral<int32_t>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static local runs the setup on the first input only, and the surfaces and screen sizes
    // then stay for every later input.
    static const bool ready = SetUpOnce();
    (void)ready;
    FuzzedDataProvider in(data, size);
    // The values are read in this fixed order, so reordering these lines changes what every saved
    // input means.
    const int routine = in.ConsumeIntegralInRange(0, 2);
    const int32_t font = PickInt(in, 1, 6);
    const int32_t x = PickInt(in, -50, 700);
    const int32_t y = PickInt(in, -50, 520);
    const int32_t paintRop = PickRop(in);
    const int32_t maskRop = PickRop(in);
    const int32_t target = PickTarget(in);
    const int16_t bold = in.ConsumeBool() ? int16_t{-1} : in.ConsumeIntegral<int16_t>();
    const int32_t glyphWidth = PickInt(in, 0, 40);
    const int32_t glyphHeight = PickInt(in, 0, 40);
    const int32_t wrapWidth = PickInt(in, 0, 640);
    const int16_t centered = in.ConsumeBool() ? int16_t{-1} : int16_t{0};
    // Either the usual 1.5 or any float the provider yields, negatives and extremes included.
    const float lineSpacing = in.ConsumeBool() ? 1.5f : in.ConsumeFloatingPoint<float>();
    // The text takes every byte left, so any value read after it gets no input bytes.
    const std::string text = in.ConsumeRemainingBytesAsString();

    switch (routine) {
        case 0: {
            const int32_t drawn =
                support::DrawFontText(text, font, x, y, paintRop, maskRop, target, bold, glyphWidth, glyphHeight);
            // The same call with both raster operations 0 must return what drawing returned, or
            // the target traps.
            const int32_t measured = support::DrawFontText(text, font, x, y, 0, 0, target, bold, glyphWidth, glyphHeight);
            if (drawn != measured) __builtin_trap();
            break;
        }
        case 1:
            // Nothing is checked here beyond the absence of a crash or sanitizer finding.
            support::DrawFontTextCentered(text, font, y, paintRop, maskRop, x, PickInt(in, 0, 640), target, bold,
                                          glyphWidth, glyphHeight);
            break;
        default: {
            const int32_t drawn = support::DrawFontTextWrapped(text, x, y, wrapWidth, font, centered, bold, paintRop,
                                                               maskRop, target, lineSpacing, glyphWidth, glyphHeight);
            const int32_t measured = support::DrawFontTextWrapped(text, x, y, wrapWidth, font, centered, bold, 0, 0,
                                                                  target, lineSpacing, glyphWidth, glyphHeight);
            // The wrapped layout must also agree with itself and never return a negative result.
            if (drawn != measured || drawn < 0) __builtin_trap();
            break;
        }
    }
    return 0;
}
