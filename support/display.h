// The back page, the picture sheets, the display variables and the drawing
// routines every screen uses.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace support {

using platform::SRCAND;
using platform::SRCCOPY;
using platform::SRCPAINT;

// Display variables (pixels).
extern int16_t ScreenWidth, ScreenHeight;    // the page: 640 x 480
extern int16_t DesktopWidth, DesktopHeight;  // the desktop at start
extern int16_t DisplayWidth, DisplayHeight;  // the mode last set successfully

// Picture surfaces of the window.
extern platform::Surface GFXPage;     // 640 x 480 back page
extern platform::Surface Screens;     // 640 x 960: title scene, logo splash
extern platform::Surface LogoPic;     // 320 x 242
extern platform::Surface Tiles;       // 32 x 272
extern platform::Surface PUpPics;     // 136 x 67
extern platform::Surface FontBMP[6];  // font n is FontBMP[n - 1]

// Creates every surface at its size and copies the artwork into the sheets.
void CreatePictureSurfaces();

// Switches the display to Width x Height, or shows why it cannot and ends the program.
void SetDisplayMode(int16_t Width, int16_t Height);
// Copies the back page to the window.
void Present();
// Copies full-page picture Frame of Screens (1 or 2) with Rop; 0 for
// Width/Height means the page size, 0 for TargetDC the back page.
void DrawBackdrop(int16_t Frame, int32_t Rop, int16_t X = 0, int16_t Y = 0, int16_t Width = 0, int16_t Height = 0,
                  int32_t TargetDC = 0);
// Fills the back page with Colour, presents it (unless NoPresent) and waits Delay seconds.
void ClearScreen(int32_t Colour, int16_t NoPresent = 0, float Delay = 0.04f);

// Lines, boxes and circles replace the pixels they cover with Colour. DrawMode
// 0 keeps the surface's pen mode (the only mode the game uses).
void DrawLine(platform::Surface& Pic, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, int32_t Colour,
              int32_t DrawMode = 0);
void DrawBox(platform::Surface& Pic, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, int32_t Colour,
             int32_t DrawMode = 0);
void FillBox(platform::Surface& Pic, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, int32_t Colour,
             int32_t DrawMode = 0);
void FillCircle(platform::Surface& Pic, int16_t X, int16_t Y, int16_t Radius, int32_t Colour, float Aspect = 1.0f,
                int32_t DrawMode = 0);

// The surface behind a device context; 0 means the back page. Unknown contexts give nullptr.
platform::Surface* TargetSurface(int32_t TargetDC);

}  // namespace support
