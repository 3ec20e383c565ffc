// Picture surfaces with device contexts, raster-op copies and the pen and fill
// primitives. Pixels hold 24-bit colours 0xBBGGRR (red in the low byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int32_t SRCAND = 8913094;     // 0x8800C6: destination AND source
inline constexpr int32_t SRCPAINT = 15597702;  // 0xEE0086: destination OR source
inline constexpr int32_t SRCCOPY = 13369376;   // 0xCC0020: source

// A device context names one surface object: a copy takes the pixels and the
// size but no context of its own (0), an assignment keeps the target's, and a
// surface that goes away takes its context with it.
struct Surface {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Dc = 0;  // this surface's device context; 0 until registered
    std::vector<uint32_t> Pixels;

    Surface() = default;
    Surface(const Surface& other) : Width(other.Width), Height(other.Height), Pixels(other.Pixels) {}
    Surface& operator=(const Surface& other);
    ~Surface();

    uint32_t Pixel(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// Sizes the surface, fills it with colour and gives it a device context.
void CreateSurface(Surface& surface, int32_t width, int32_t height, uint32_t colour = 0);
// The surface behind a device context, or nullptr for an unknown one.
Surface* SurfaceFromDc(int32_t dc);

// Copies a w x h block 1:1 with a raster operation, clipped at both surfaces'
// edges. An unknown raster operation copies nothing.
void BitBlt(Surface& dst, int32_t dx, int32_t dy, int32_t w, int32_t h, const Surface& src, int32_t sx, int32_t sy,
            int32_t rop);
// Copies a sw x sh block to a dw x dh block, nearest neighbour, clipped at both
// surfaces' edges. Equal sizes are a plain BitBlt.
void StretchBlt(Surface& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Surface& src, int32_t sx,
                int32_t sy, int32_t sw, int32_t sh, int32_t rop);

void SetPixel(Surface& dst, int32_t x, int32_t y, uint32_t colour);
// Both end points belong to the line.
void SurfaceDrawLine(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
// Corners in any order; both corner pixels belong to the box.
void SurfaceDrawBox(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void SurfaceFillBox(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
// A disc: every pixel whose centre lies within radius + 0.5 of (x, y); radius 0
// is one pixel, a negative radius draws nothing.
void SurfaceFillCircle(Surface& dst, int32_t x, int32_t y, int32_t radius, uint32_t colour);

}  // namespace platform
