/*
 * Pastes a picture at one position and the mask that MaskOf derives from it at another.
 */
#include "tools/assetgen/sheet_builders.h"

namespace assetgen {

void PutWithMask(Image& sheet, const Image& picture, int x, int y, int maskX, int maskY) {
    Paste(sheet, picture, x, y);
    Paste(sheet, MaskOf(picture), maskX, maskY);
}

}  // namespace assetgen
