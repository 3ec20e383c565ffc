// The picture sheets the program carries, as 24-bit pixels (R, G, B bytes,
// rows top to bottom). They are built into the executable; nothing is read at
// run time.
#pragma once

#include <cstdint>

namespace assets {

struct Picture {
    int32_t Width = 0;
    int32_t Height = 0;
    const uint8_t* Rgb = nullptr;  // Width * Height * 3 bytes
};

Picture ScreensPicture();       // 640 x 960
Picture LogoPicture();          // 320 x 242
Picture TilesPicture();         // 32 x 272
Picture PowerUpPicture();       // 136 x 67
Picture FontPicture(int index); // index 0..5: font 1..6

}  // namespace assets
