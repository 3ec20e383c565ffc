/*
 * Vector, colour and noise helpers for the backdrops. All noise comes from one integer hash:
 * Lattice turns it into a value in 0..1 at each whole-number point, ValueNoise blends the four
 * surrounding points with a smoothstep curve, and FractalNoise sums octaves of halving weight and
 * doubling frequency. Colours stay in doubles until ToRgb rounds and clamps them, so AddLight can
 * add light past 255 before the result is clipped.
 */
#include "tools/assetgen/scene_drawing.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Vec3 Normalised(Vec3 v) {
    const double n = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    // A zero vector is returned as it is instead of being divided by zero.
    return n > 0 ? Vec3{v.X / n, v.Y / n, v.Z / n} : v;
}

double Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

Colour FromRgb(Rgb c) { return Colour{double(c.R), double(c.G), double(c.B)}; }

Rgb ToRgb(Colour c) {
    auto b = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return Rgb{b(c.R), b(c.G), b(c.B)};
}

Colour operator*(Colour c, double f) { return Colour{c.R * f, c.G * f, c.B * f}; }
Colour operator+(Colour a, Colour b) { return Colour{a.R + b.R, a.G + b.G, a.B + b.B}; }
Colour Blend(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }

namespace {
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
double Lattice(int x, int y, uint32_t seed) {
    return Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) / 4294967295.0;
}
// Smoothstep: 0 at t 0, 1 at t 1 and 0.5 at t 0.5, with zero slope at both ends so neighbouring
// cells join without creases.
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double ValueNoise(double x, double y, uint32_t seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - ix), fy = Smooth(y - iy);
    const double top = Lattice(ix, iy, seed) * (1 - fx) + Lattice(ix + 1, iy, seed) * fx;
    const double bottom = Lattice(ix, iy + 1, seed) * (1 - fx) + Lattice(ix + 1, iy + 1, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

double FractalNoise(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, weight = 0, amplitude = 1, scale = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, so the layers differ; dividing by the total weight keeps
        // the result in 0..1 (for 3 octaves the weight is 1 + 0.5 + 0.25 = 1.75).
        sum += amplitude * ValueNoise(x * scale, y * scale, seed + o);
        weight += amplitude;
        amplitude *= 0.5;
        scale *= 2;
    }
    return sum / weight;
}

// The same index and seed always give the same value, so scenes come out identical on every run.
double Random01(uint32_t index, uint32_t seed) { return Hash(index, index * 7 + 3, seed) / 4294967295.0; }

void AddLight(Image& image, int x, int y, Colour light) {
    // Points outside the image are ignored, so glows and star crosses can reach past the edges.
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return;
    image.Set(x, y, ToRgb(FromRgb(image.At(x, y)) + light));
}

}  // namespace assetgen
