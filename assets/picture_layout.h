// Sizes of the picture sheets and their order in the generated picture blob
// that the build embeds in the program (shared by the generator and the
// program so both agree on the blob's layout).
#pragma once

#include <cstddef>
#include <cstdint>

namespace assets {

struct SheetSize {
    int32_t Width;
    int32_t Height;
};

enum SheetIndex { kScreensSheet, kLogoSheet, kTilesSheet, kPowerUpSheet, kFontSheet0 };
inline constexpr int kFontCount = 6;
inline constexpr int kSheetCount = kFontSheet0 + kFontCount;

inline constexpr SheetSize kSheetSizes[kSheetCount] = {
    {640, 960},                                             // Screens: title scene, logo splash
    {320, 242},                                             // LogoPic: picture, separator, mask, separator
    {32, 272},                                              // Tiles: 17 sprites of 16 x 16, mask at x 16
    {136, 67},                                              // PUpPics: 8 x 4 icons on a 17-pixel pitch
    {1045, 22}, {1012, 22}, {330, 22}, {330, 22}, {330, 22}, {330, 22},  // FontBMP 0..5
};

constexpr size_t SheetBytes(int sheet) {
    return static_cast<size_t>(kSheetSizes[sheet].Width) * static_cast<size_t>(kSheetSizes[sheet].Height) * 3;
}

constexpr size_t SheetOffset(int sheet) {
    size_t offset = 0;
    for (int i = 0; i < sheet; ++i) offset += SheetBytes(i);
    return offset;
}

inline constexpr size_t kPictureBlobBytes = SheetOffset(kSheetCount);

}  // namespace assets
