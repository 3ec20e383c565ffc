/*
 * Draws the top and bottom bars onto GFXPage and gives the white flash by clearing the page to
 * white.
 */
#include "screens/screen_furniture.h"

#include "support/display.h"

namespace screens {

using namespace support;

void DrawScreenBars() {
    FillBox(GFXPage, 0, 0, 640, 40, 0x101010);
    DrawLine(GFXPage, 0, 40, 640, 40, 0x999999);
    FillBox(GFXPage, 0, 440, 640, 480, 0x101010);
    DrawLine(GFXPage, 0, 440, 640, 440, 0x999999);
}

void WhiteFlash() { ClearScreen(0xFFFFFF, 0, 0.04f); }

}  // namespace screens
