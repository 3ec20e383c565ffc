// The builders of the picture sheets. Each reads its sources from the
// assets' picture folder and returns the finished sheet, masks included.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/image.h"

namespace assetgen {

// The six font strips, font 1 first.
std::vector<Image> BuildFontStrips(const std::string& pictureDir);
// The 32 x 272 sprite sheet: 17 rows of 16 x 16, picture at x 0, mask at x 16.
Image BuildTiles(const std::string& pictureDir);
// The 136 x 67 power-up icons: 8 kinds x 4 frames on a 17-pixel pitch.
Image BuildPowerUps(const std::string& pictureDir);
// The 320 x 242 title logo: picture, separator row, mask, separator row.
Image BuildLogo(const std::string& pictureDir);
// The 640 x 960 backdrops: the title scene above the maker's logo splash.
Image BuildScreens(const std::string& pictureDir);

// Writes picture and its mask into a sheet: the picture at (x, y), the mask at (maskX, maskY).
void PutWithMask(Image& sheet, const Image& picture, int x, int y, int maskX, int maskY);

}  // namespace assetgen
