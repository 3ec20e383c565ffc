// Placeholder until the artwork lands: every sheet is black at its size.
#include "assets/pictures.h"

#include <vector>

namespace assets {
namespace {
Picture Blank(int32_t w, int32_t h) {
    static std::vector<uint8_t> black(640 * 960 * 3, 0);
    return Picture{w, h, black.data()};
}
}  // namespace

Picture ScreensPicture() { return Blank(640, 960); }
Picture LogoPicture() { return Blank(320, 242); }
Picture TilesPicture() { return Blank(32, 272); }
Picture PowerUpPicture() { return Blank(136, 67); }
Picture FontPicture(int index) { return Blank(index == 0 ? 1045 : index == 1 ? 1012 : 330, 22); }

}  // namespace assets
