// Drawing helpers for the large backdrops: deterministic noise, shaded
// spheres and colour arithmetic.
#pragma once

#include <cstdint>

#include "tools/assetgen/image.h"

namespace assetgen {

struct Vec3 {
    double X = 0, Y = 0, Z = 0;
};
Vec3 Normalised(Vec3 v);
double Dot(Vec3 a, Vec3 b);

struct Colour {  // a colour with room above 255 while light adds up
    double R = 0, G = 0, B = 0;
};
Colour FromRgb(Rgb c);
Rgb ToRgb(Colour c);  // clamped to 0..255
Colour operator*(Colour c, double f);
Colour operator+(Colour a, Colour b);
Colour Blend(Colour a, Colour b, double t);

// Smooth value noise in 0..1, the same for the same seed and position.
double ValueNoise(double x, double y, uint32_t seed);
// Several octaves of value noise, in 0..1.
double FractalNoise(double x, double y, uint32_t seed, int octaves);
// A deterministic random number in 0..1 for (index, seed).
double Random01(uint32_t index, uint32_t seed);

// Adds light to a pixel (used for glows and stars).
void AddLight(Image& image, int x, int y, Colour light);

}  // namespace assetgen
