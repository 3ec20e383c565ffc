// Raster-op copies, masked drawing, clipping and the pen primitives on real pixels.
#include <gtest/gtest.h>

#include "platform/surface.h"

namespace {

using namespace platform;

constexpr uint32_t Blue = 0xCC6633, Back = 0x405060, White = 0xFFFFFF;

// A 4 x 2 sheet: picture at x 0..1 (a blue pixel and a transparent black one
// per row), mask at x 2..3 (its exact complement).
Surface Sheet() {
    Surface s;
    CreateSurface(s, 4, 2, 0);
    for (int y = 0; y < 2; ++y) {
        s.Pixels[y * 4 + 0] = Blue;
        s.Pixels[y * 4 + 1] = 0;
        s.Pixels[y * 4 + 2] = 0;
        s.Pixels[y * 4 + 3] = White;
    }
    return s;
}

TEST(RasterOps, EachCombinesSourceAndDestinationByItsCode) {
    const struct {
        int32_t Rop;
        uint32_t Expected;
    } cases[] = {
        {SRCCOPY, 0x0F0F0F},
        {SRCAND, 0x405060 & 0x0F0F0F},
        {SRCPAINT, 0x405060 | 0x0F0F0F},
        {0, Back},          // a pass of 0 is skipped
        {0x00550009, Back}, // an operation we do not know copies nothing
    };
    for (const auto& c : cases) {
        Surface dst, src;
        CreateSurface(dst, 3, 3, Back);
        CreateSurface(src, 3, 3, 0x0F0F0F);
        BitBlt(dst, 0, 0, 3, 3, src, 0, 0, c.Rop);
        EXPECT_EQ(dst.Pixel(1, 1), c.Expected) << "rop " << c.Rop;
    }
}

TEST(RasterOps, MaskThenPictureKeepsTheTransparentBackground) {
    const Surface sheet = Sheet();
    Surface page;
    CreateSurface(page, 4, 4, Back);
    BitBlt(page, 1, 1, 2, 2, sheet, 2, 0, SRCAND);
    BitBlt(page, 1, 1, 2, 2, sheet, 0, 0, SRCPAINT);
    EXPECT_EQ(page.Pixel(1, 1), Blue);
    EXPECT_EQ(page.Pixel(2, 1), Back);  // transparent
    EXPECT_EQ(page.Pixel(0, 0), Back);  // outside the block
    EXPECT_EQ(page.Pixel(1, 2), Blue);
}

TEST(RasterOps, ThePicturePassAloneOrsOntoWhatIsThere) {
    const Surface sheet = Sheet();
    Surface page;
    CreateSurface(page, 2, 1, 0x000011);
    BitBlt(page, 0, 0, 2, 1, sheet, 0, 0, SRCPAINT);
    EXPECT_EQ(page.Pixel(0, 0), Blue | 0x11);
    EXPECT_EQ(page.Pixel(1, 0), 0x000011u);
}

TEST(Clipping, CopiesThatCrossAnyEdgeTouchOnlyTheOverlap) {
    const struct {
        int32_t Dx, Dy, W, H, Sx, Sy;
        int32_t Painted;  // pixels of the 4 x 4 destination that change
    } cases[] = {
        {-2, 0, 4, 4, 0, 0, 8},    // off the left
        {2, 0, 4, 4, 0, 0, 8},     // off the right
        {0, -3, 4, 4, 0, 0, 4},    // off the top
        {0, 3, 4, 4, 0, 0, 4},     // off the bottom
        {-10, -10, 4, 4, 0, 0, 0}, // wholly outside
        {0, 0, 4, 4, -2, 0, 8},    // the source starts left of its sheet
        {0, 0, 4, 4, 2, 2, 4},     // the source runs past its sheet
        {0, 0, -4, 4, 0, 0, 0},    // negative size
        {1, 1, 100000, 100000, 0, 0, 9},
    };
    for (const auto& c : cases) {
        Surface dst, src;
        CreateSurface(dst, 4, 4, 0);
        CreateSurface(src, 4, 4, White);
        BitBlt(dst, c.Dx, c.Dy, c.W, c.H, src, c.Sx, c.Sy, SRCCOPY);
        int painted = 0;
        for (uint32_t p : dst.Pixels) painted += p == White;
        EXPECT_EQ(painted, c.Painted) << c.Dx << "," << c.Dy << " " << c.W << "x" << c.H << " from " << c.Sx << ","
                                      << c.Sy;
    }
}

TEST(Stretching, NearestNeighbourDoublesAndClipsAtTheEdges) {
    Surface src, dst;
    CreateSurface(src, 2, 1, 0);
    src.Pixels = {0x111111, 0x222222};
    CreateSurface(dst, 5, 2, 0);
    StretchBlt(dst, 1, 0, 4, 2, src, 0, 0, 2, 1, SRCCOPY);
    const uint32_t row[5] = {0, 0x111111, 0x111111, 0x222222, 0x222222};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(dst.Pixel(x, y), row[x]) << x << "," << y;

    // A huge target starting far off the page covers the page without wrapping.
    Surface page;
    CreateSurface(page, 3, 3, 0);
    StretchBlt(page, -2000000000, -2000000000, 2100000000, 2100000000, src, 0, 0, 2, 1, SRCCOPY);
    for (uint32_t p : page.Pixels) EXPECT_EQ(p, 0x222222u);
}

TEST(PenPrimitives, BoxCornersInAnyOrderAndNoNegativeCircles) {
    Surface page;
    CreateSurface(page, 8, 8, 0);
    SurfaceFillBox(page, 5, 4, 1, 2, White);
    int filled = 0;
    for (uint32_t p : page.Pixels) filled += p == White;
    EXPECT_EQ(filled, 5 * 3);
    EXPECT_EQ(page.Pixel(1, 2), White);
    EXPECT_EQ(page.Pixel(5, 4), White);

    CreateSurface(page, 8, 8, 0);
    SurfaceDrawBox(page, 1, 1, 4, 4, White);
    EXPECT_EQ(page.Pixel(4, 4), White);
    EXPECT_EQ(page.Pixel(2, 2), 0u);

    CreateSurface(page, 8, 8, 0);
    SurfaceFillCircle(page, 4, 4, -1, White);
    for (uint32_t p : page.Pixels) EXPECT_EQ(p, 0u);
    SurfaceFillCircle(page, 4, 4, 0, White);
    EXPECT_EQ(page.Pixel(4, 4), White);
    SurfaceFillCircle(page, 4, 4, 2, White);
    EXPECT_EQ(page.Pixel(2, 4), White);
    EXPECT_EQ(page.Pixel(6, 4), White);
    EXPECT_EQ(page.Pixel(2, 2), 0u);  // the disc is round, not a square

    CreateSurface(page, 8, 8, 0);
    SurfaceDrawLine(page, 0, 0, 7, 7, White);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(page.Pixel(i, i), White);  // both ends drawn
    SurfaceDrawLine(page, -100000, 3, 100000, 3, White);                 // clipped, not wrapped
    EXPECT_EQ(page.Pixel(0, 3), White);
}

TEST(DeviceContexts, OnePerSurfaceAndUnknownOnesFindNothing) {
    Surface a, b;
    CreateSurface(a, 1, 1);
    CreateSurface(b, 1, 1);
    EXPECT_NE(a.Dc, b.Dc);
    EXPECT_EQ(SurfaceFromDc(a.Dc), &a);
    EXPECT_EQ(SurfaceFromDc(12345678), nullptr);
}

TEST(DeviceContexts, CopiesGetNoneAndGoneSurfacesTakeTheirs) {
    Surface original;
    CreateSurface(original, 2, 1, Blue);
    int32_t goneDc = 0;
    {
        const Surface copy = original;
        EXPECT_EQ(copy.Dc, 0);
        EXPECT_EQ(copy.Pixel(1, 0), Blue);
        Surface target;
        CreateSurface(target, 1, 1);
        const int32_t targetDc = target.Dc;
        target = original;  // the target keeps its own context, now with the copied pixels
        EXPECT_EQ(target.Dc, targetDc);
        EXPECT_EQ(SurfaceFromDc(targetDc), &target);
        EXPECT_EQ(target.Width, 2);
        goneDc = targetDc;
    }
    EXPECT_EQ(SurfaceFromDc(original.Dc), &original);  // a copy going away leaves the original's
    EXPECT_EQ(SurfaceFromDc(goneDc), nullptr);
}

}  // namespace
