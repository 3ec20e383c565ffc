// The picture sheets, embedded in the program as one blob that the build's
// picture generator writes (tools/assetgen, from the sources in
// assets/pictures). The sheets lie in the blob in the order and at the sizes of
// picture_layout.h.
#include "assets/pictures.h"

#include "assets/picture_layout.h"

asm(".section .rodata.vq_pictures,\"a\",@progbits\n"
    ".balign 16\n"
    ".local vq_picture_blob\n"
    ".type vq_picture_blob, @object\n"
    "vq_picture_blob:\n"
    ".incbin \"" VQ_PICTURE_BLOB "\"\n"
    ".size vq_picture_blob, . - vq_picture_blob\n"
    ".previous\n");

extern "C" __attribute__((visibility("hidden"))) const uint8_t vq_picture_blob[];

namespace assets {
namespace {
Picture Sheet(int sheet) {
    return Picture{kSheetSizes[sheet].Width, kSheetSizes[sheet].Height, vq_picture_blob + SheetOffset(sheet)};
}
}  // namespace

Picture ScreensPicture() { return Sheet(kScreensSheet); }
Picture LogoPicture() { return Sheet(kLogoSheet); }
Picture TilesPicture() { return Sheet(kTilesSheet); }
Picture PowerUpPicture() { return Sheet(kPowerUpSheet); }
Picture FontPicture(int index) {
    if (index < 0 || index >= kFontCount) return Picture{};
    return Sheet(kFontSheet0 + index);
}

}  // namespace assets
