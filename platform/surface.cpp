#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

// Never destroyed: surfaces with static storage leave it after it would be.
std::map<int32_t, Surface*>& DcTable() {
    static auto* table = new std::map<int32_t, Surface*>;
    return *table;
}

// One raster operation on one pixel; false for a code we do not know.
inline bool Apply(uint32_t& d, uint32_t s, int32_t rop) {
    switch (rop) {
        case SRCCOPY: d = s; return true;
        case SRCAND: d &= s; return true;
        case SRCPAINT: d |= s; return true;
        default: return false;
    }
}

bool KnownRop(int32_t rop) { return rop == SRCCOPY || rop == SRCAND || rop == SRCPAINT; }

// Clips the span [start, start + len) of the destination to [0, limit); returns
// the number of pixels skipped at the front in skip.
bool ClipSpan(int64_t& start, int64_t& len, int64_t limit, int64_t& skip) {
    skip = 0;
    if (start < 0) {
        skip = -start;
        len += start;
        start = 0;
    }
    if (start + len > limit) len = limit - start;
    return len > 0;
}

}  // namespace

Surface& Surface::operator=(const Surface& other) {
    Width = other.Width;
    Height = other.Height;
    Pixels = other.Pixels;
    return *this;
}

Surface::~Surface() {
    if (Dc == 0) return;
    auto it = DcTable().find(Dc);
    if (it != DcTable().end() && it->second == this) DcTable().erase(it);
}

void CreateSurface(Surface& surface, int32_t width, int32_t height, uint32_t colour) {
    surface.Width = std::max(width, 0);
    surface.Height = std::max(height, 0);
    surface.Pixels.assign(static_cast<size_t>(surface.Width) * surface.Height, colour);
    if (surface.Dc == 0) {
        static int32_t nextDc = 0x1000;
        surface.Dc = ++nextDc;
    }
    DcTable()[surface.Dc] = &surface;
}

Surface* SurfaceFromDc(int32_t dc) {
    auto it = DcTable().find(dc);
    return it == DcTable().end() ? nullptr : it->second;
}

void BitBlt(Surface& dst, int32_t dx, int32_t dy, int32_t w, int32_t h, const Surface& src, int32_t sx, int32_t sy,
            int32_t rop) {
    if (!KnownRop(rop) || w <= 0 || h <= 0) return;
    // Clip against the source first, moving the destination with it.
    int64_t x0 = dx, y0 = dy, sx0 = sx, sy0 = sy, ww = w, hh = h, skip;
    if (!ClipSpan(sx0, ww, src.Width, skip)) return;
    x0 += skip;
    if (!ClipSpan(sy0, hh, src.Height, skip)) return;
    y0 += skip;
    if (!ClipSpan(x0, ww, dst.Width, skip)) return;
    sx0 += skip;
    if (!ClipSpan(y0, hh, dst.Height, skip)) return;
    sy0 += skip;
    for (int64_t row = 0; row < hh; ++row) {
        uint32_t* d = &dst.Pixels[static_cast<size_t>((y0 + row) * dst.Width + x0)];
        const uint32_t* s = &src.Pixels[static_cast<size_t>((sy0 + row) * src.Width + sx0)];
        switch (rop) {
            case SRCCOPY: std::copy(s, s + ww, d); break;
            case SRCAND: for (int64_t i = 0; i < ww; ++i) d[i] &= s[i]; break;
            default: for (int64_t i = 0; i < ww; ++i) d[i] |= s[i]; break;
        }
    }
}

void StretchBlt(Surface& dst, int32_t dx, int32_t dy, int32_t dw, int32_t dh, const Surface& src, int32_t sx,
                int32_t sy, int32_t sw, int32_t sh, int32_t rop) {
    if (dw == sw && dh == sh) {
        BitBlt(dst, dx, dy, dw, dh, src, sx, sy, rop);
        return;
    }
    if (!KnownRop(rop) || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // Only the part of the target block that lies on the destination is visited,
    // so a huge target costs no more than the surface it covers.
    int64_t xFrom = std::max<int64_t>(dx, 0), xTo = std::min<int64_t>(int64_t{dx} + dw, dst.Width);
    int64_t yFrom = std::max<int64_t>(dy, 0), yTo = std::min<int64_t>(int64_t{dy} + dh, dst.Height);
    if (xFrom >= xTo || yFrom >= yTo) return;
    // The source column of each target column, worked out once per copy.
    thread_local std::vector<int64_t> columns;
    columns.resize(static_cast<size_t>(xTo - xFrom));
    for (int64_t x = xFrom; x < xTo; ++x) columns[static_cast<size_t>(x - xFrom)] = sx + (x - dx) * sw / dw;
    for (int64_t y = yFrom; y < yTo; ++y) {
        int64_t srcY = sy + (y - dy) * sh / dh;
        if (srcY < 0 || srcY >= src.Height) continue;
        uint32_t* d = &dst.Pixels[static_cast<size_t>(y * dst.Width)];
        const uint32_t* s = &src.Pixels[static_cast<size_t>(srcY * src.Width)];
        for (int64_t x = xFrom; x < xTo; ++x) {
            const int64_t srcX = columns[static_cast<size_t>(x - xFrom)];
            if (srcX < 0 || srcX >= src.Width) continue;
            Apply(d[x], s[srcX], rop);
        }
    }
}

void SetPixel(Surface& dst, int32_t x, int32_t y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= dst.Width || y >= dst.Height) return;
    dst.Pixels[static_cast<size_t>(y) * dst.Width + x] = colour & 0xFFFFFF;
}

void SurfaceDrawLine(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    // Bresenham over 64-bit steps; off-page stretches of a long line are walked
    // only as far as they need to be by clamping the walk to the surface.
    int64_t x = x1, y = y1;
    const int64_t ex = x2, ey = y2;
    const int64_t adx = std::llabs(ex - x), ady = -std::llabs(ey - y);
    const int64_t stepX = x < ex ? 1 : -1, stepY = y < ey ? 1 : -1;
    if (x1 == x2) {  // vertical and horizontal lines are common: fill them directly
        SurfaceFillBox(dst, x1, y1, x2, y2, colour);
        return;
    }
    if (y1 == y2) {
        SurfaceFillBox(dst, x1, y1, x2, y2, colour);
        return;
    }
    int64_t error = adx + ady;
    for (;;) {
        SetPixel(dst, static_cast<int32_t>(x), static_cast<int32_t>(y), colour);
        if (x == ex && y == ey) break;
        const int64_t e2 = 2 * error;
        if (e2 >= ady) {
            error += ady;
            x += stepX;
        }
        if (e2 <= adx) {
            error += adx;
            y += stepY;
        }
    }
}

void SurfaceDrawBox(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    SurfaceFillBox(dst, x1, y1, x2, y1, colour);
    SurfaceFillBox(dst, x1, y2, x2, y2, colour);
    SurfaceFillBox(dst, x1, y1, x1, y2, colour);
    SurfaceFillBox(dst, x2, y1, x2, y2, colour);
}

void SurfaceFillBox(Surface& dst, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    const int64_t left = std::max<int64_t>(std::min(x1, x2), 0);
    const int64_t right = std::min<int64_t>(std::max(x1, x2), int64_t{dst.Width} - 1);
    const int64_t top = std::max<int64_t>(std::min(y1, y2), 0);
    const int64_t bottom = std::min<int64_t>(std::max(y1, y2), int64_t{dst.Height} - 1);
    if (left > right || top > bottom) return;
    const uint32_t c = colour & 0xFFFFFF;
    for (int64_t y = top; y <= bottom; ++y) {
        uint32_t* row = &dst.Pixels[static_cast<size_t>(y * dst.Width)];
        std::fill(row + left, row + right + 1, c);
    }
}

void SurfaceFillCircle(Surface& dst, int32_t x, int32_t y, int32_t radius, uint32_t colour) {
    if (radius < 0) return;
    const int64_t r = radius;
    const int64_t limit = r * r + r;  // (r + 0.5)^2 less the quarter, in whole numbers
    const int64_t top = std::max<int64_t>(y - r, 0), bottom = std::min<int64_t>(y + r, int64_t{dst.Height} - 1);
    for (int64_t py = top; py <= bottom; ++py) {
        const int64_t dy = py - y;
        int64_t half = static_cast<int64_t>(std::sqrt(static_cast<double>(limit - dy * dy)));
        while (half * half + dy * dy > limit) --half;
        while ((half + 1) * (half + 1) + dy * dy <= limit) ++half;
        SurfaceFillBox(dst, static_cast<int32_t>(std::max<int64_t>(x - half, -1)), static_cast<int32_t>(py),
                static_cast<int32_t>(std::min<int64_t>(x + half, dst.Width)), static_cast<int32_t>(py), colour);
    }
}

}  // namespace platform
