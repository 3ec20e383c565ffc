// Drawing costs: a masked sprite, a stretched glyph, a full-page fill and a present.
#include <benchmark/benchmark.h>

#include "platform/display_mode.h"
#include "platform/surface.h"
#include "platform/virtual/virtual_platform.h"

namespace {

using namespace platform;

// Page is a 640 x 480 target; Sprite holds a 16 x 16 disc in its left half and that disc's mask in
// its right half, as tile sheets lay out a picture beside its mask.
struct Sheets {
    Surface Page, Sprite;
    Sheets() {
        CreateSurface(Page, 640, 480, 0x203040);
        CreateSurface(Sprite, 32, 16, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // A point is inside when its squared distance from (8, 8) is under 40: (8, 8)
                // gives 0 and is inside, (0, 0) gives 128 and is outside.
                const bool inside = (x - 8) * (x - 8) + (y - 8) * (y - 8) < 40;
                Sprite.Pixels[y * 32 + x] = inside ? 0x3366CC : 0;
                Sprite.Pixels[y * 32 + 16 + x] = inside ? 0 : 0xFFFFFF;
            }
    }
};

void MaskedBlit16(benchmark::State& state) {
    Sheets s;
    int i = 0;
    for (auto _ : state) {
        // x stays at most 619 and y at most 459, so each 16 x 16 blit lies on the page.
        const int x = (i * 37) % 620, y = (i * 53) % 460;
        // The mask's AND clears the disc's pixels to black and keeps the rest; the OR that follows
        // then paints the disc into that hole, so the order matters.
        BitBlt(s.Page, x, y, 16, 16, s.Sprite, 16, 0, SRCAND);
        BitBlt(s.Page, x, y, 16, 16, s.Sprite, 0, 0, SRCPAINT);
        ++i;
    }
    benchmark::DoNotOptimize(s.Page.Pixels.data());
}
BENCHMARK(MaskedBlit16);

void StretchedGlyph20(benchmark::State& state) {
    Sheets s;
    for (auto _ : state) {
        // Each 10 x 10 source area is drawn at twice its size into a 20 x 20 box.
        StretchBlt(s.Page, 100, 100, 20, 20, s.Sprite, 16, 0, 10, 10, SRCAND);
        StretchBlt(s.Page, 100, 100, 20, 20, s.Sprite, 0, 0, 10, 10, SRCPAINT);
    }
    benchmark::DoNotOptimize(s.Page.Pixels.data());
}
BENCHMARK(StretchedGlyph20);

void FullPageFillBox(benchmark::State& state) {
    Sheets s;
    for (auto _ : state) SurfaceFillBox(s.Page, 0, 0, 640, 480, 0x101010);
    benchmark::DoNotOptimize(s.Page.Pixels.data());
}
BENCHMARK(FullPageFillBox);

void PresentVirtual(benchmark::State& state) {
    Sheets s;
    virt::Reset({});
    for (auto _ : state) PresentPage(s.Page, 640, 480);
}
BENCHMARK(PresentVirtual);

}  // namespace
