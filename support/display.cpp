/*
 * Holds the display sizes and every picture surface. GFXPage is the back page that all screens
 * draw into. CreatePictureSurfaces fills the sheets from packed RGB artwork. Drawing goes to
 * GFXPage or to a surface looked up by device context, and Present copies the page to the window.
 * SetDisplayMode either records the new mode or ends the program.
 */
#include "support/display.h"

#include <string>

#include "assets/pictures.h"
#include "platform/display_mode.h"
#include "platform/window.h"
#include "support/frame_timing.h"
#include "support/number_text.h"
#include "support/sound_effects.h"

namespace support {

int16_t ScreenWidth = 0, ScreenHeight = 0;
int16_t DesktopWidth = 0, DesktopHeight = 0;
int16_t DisplayWidth = 0, DisplayHeight = 0;

platform::Surface GFXPage;
platform::Surface Screens;
platform::Surface LogoPic;
platform::Surface Tiles;
platform::Surface PUpPics;
platform::Surface FontBMP[6];

namespace {

void LoadPicture(platform::Surface& surface, const assets::Picture& picture) {
    platform::CreateSurface(surface, picture.Width, picture.Height);
    const size_t count = static_cast<size_t>(picture.Width) * picture.Height;
    // With no RGB data, the loop stops at once and the surface stays as CreateSurface made it.
    for (size_t i = 0; i < count && picture.Rgb; ++i) {
        const uint8_t* p = picture.Rgb + 3 * i;
        // Each pixel's three bytes are packed with the first in the low byte: bytes R, G, B become
        // 0x00BBGGRR.
        surface.Pixels[i] = p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    }
}

}  // namespace

void CreatePictureSurfaces() {
    platform::CreateSurface(GFXPage, 640, 480, 0);
    LoadPicture(Screens, assets::ScreensPicture());
    LoadPicture(LogoPic, assets::LogoPicture());
    LoadPicture(Tiles, assets::TilesPicture());
    LoadPicture(PUpPics, assets::PowerUpPicture());
    for (int i = 0; i < 6; ++i) LoadPicture(FontBMP[i], assets::FontPicture(i));
}

platform::Surface* TargetSurface(int32_t TargetDC) {
    // Any other context is looked up and may give nullptr, so callers must check, as DrawBackdrop
    // does.
    return TargetDC == 0 ? &GFXPage : platform::SurfaceFromDc(TargetDC);
}

void SetDisplayMode(int16_t Width, int16_t Height) {
    if (platform::ChangeDisplayMode(Width, Height) == platform::DISP_CHANGE_FAILED) {
        platform::ShowMessageBox("Your system configuration does not support a resolution of " + NumberText(Width) +
                                     "x" + NumberText(Height) +
                                     " in the current colour depth. The graphics mode could not be initialised.",
                                 "Error", true);
        // Sound is shut down before the program ends on a failed mode change.
        ShutdownSound();
        platform::EndProgram("display", platform::exit_status::Display);
    }
    // The Display sizes change only when the switch succeeds.
    DisplayWidth = Width;
    DisplayHeight = Height;
}

void Present() { platform::PresentPage(GFXPage, ScreenWidth, ScreenHeight); }

void DrawBackdrop(int16_t Frame, int32_t Rop, int16_t X, int16_t Y, int16_t Width, int16_t Height, int32_t TargetDC) {
    platform::Surface* target = TargetSurface(TargetDC);
    if (!target) return;
    if (Width == 0) Width = ScreenWidth;
    if (Height == 0) Height = ScreenHeight;
    // Frames are stacked vertically in Screens, using the Height after defaulting: frame 2 with
    // Height 480 starts at source row 480.
    platform::BitBlt(*target, X, Y, Width, Height, Screens, 0, (Frame - 1) * Height, Rop);
}

void ClearScreen(int32_t Colour, int16_t NoPresent, float Delay) {
    FillBox(GFXPage, 0, 0, ScreenWidth, ScreenHeight, Colour);
    // A nonzero NoPresent lets a caller clear the page and draw over it before showing anything.
    if (NoPresent == 0) Present();
    if (Delay > 0) Wait(Delay);
}

void DrawLine(platform::Surface& Pic, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, int32_t Colour, int32_t) {
    // DrawMode is accepted but ignored, here and in the other shape routines.
    platform::SurfaceDrawLine(Pic, X1, Y1, X2, Y2, static_cast<uint32_t>(Colour));
}

void DrawBox(platform::Surface& Pic, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, int32_t Colour, int32_t) {
    platform::SurfaceDrawBox(Pic, X1, Y1, X2, Y2, static_cast<uint32_t>(Colour));
}

void FillBox(platform::Surface& Pic, int16_t X1, int16_t Y1, int16_t X2, int16_t Y2, int32_t Colour, int32_t) {
    platform::SurfaceFillBox(Pic, X1, Y1, X2, Y2, static_cast<uint32_t>(Colour));
}

// Aspect is ignored as well, so the circle is always round.
void FillCircle(platform::Surface& Pic, int16_t X, int16_t Y, int16_t Radius, int32_t Colour, float, int32_t) {
    platform::SurfaceFillCircle(Pic, X, Y, Radius, static_cast<uint32_t>(Colour));
}

}  // namespace support
