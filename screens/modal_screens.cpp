#include "screens/modal_screens.h"

#include "support/sound_files.h"
#include "support/starfield.h"
#include "screens/input_capture.h"
#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/music.h"
#include "support/rounding.h"
#include "support/sound_effects.h"

namespace screens {

using namespace support;

void FadeFromWhite() {
    for (int32_t grey = 15; grey >= 0; --grey) ClearScreen(grey * 0x111111, 0, 0.04f);
}

namespace {

// The black box with its bevel, in the middle of the page.
void DrawMessageBoxFrame() {
    FillBox(GFXPage, 160, 180, 480, 300, 0);
    DrawBox(GFXPage, 160, 180, 480, 300, 0x888888);
    DrawBox(GFXPage, 161, 181, 479, 299, 0x888888);
    DrawBox(GFXPage, 162, 182, 478, 298, 0xAAAAAA);
    DrawBox(GFXPage, 163, 183, 477, 297, 0xAAAAAA);
    DrawBox(GFXPage, 164, 184, 476, 296, 0x888888);
    DrawBox(GFXPage, 165, 185, 475, 295, 0x888888);
}

}  // namespace

int16_t ShowMessageBox(const std::string& Text, int16_t Font, int16_t Flash) {
    LastKeyCode = 0;
    BeginFrames();
    do {
        // Drawn over whatever the page shows, so the caller's picture stays around the box.
        DrawMessageBoxFrame();
        const int32_t lines = DrawFontTextWrapped(Text, 170, 240, 300, Font, -1, 0, 0, 0, 0, 1.5f, 0, 0);
        // The glyphs ORed onto the black box, the block centred on y 240.
        DrawFontTextWrapped(Text, 170, 240 - 7 * lines, 300, Font, -1, 0, SRCPAINT, 0, 0, 1.5f, 0, 0);
        Present();
        EndFrame(0.01);
    } while (LastKeyCode == 0);  // any key or mouse button

    const int16_t key = CheckedWhole<int16_t>(LastKeyCode);
    LastKeyCode = 0;
    PlaySoundEffect(SelectSound);
    if (Flash != 0) WhiteFlash();
    return key;
}

void FadeOutScreenAndMusic() {
    FadeFromWhite();
    FadeOutMusic(50, 0, 5, 0);
}

void ShowAnnouncement(const std::string& Text) {
    // A key recorded before the call and not yet taken ends it after one frame.
    BeginFrames();
    do {
        ClearScreen(0, -1, 0);
        support::MoveAndDrawStarsOutward(160, 120, 100);
        DrawFontTextCentered(Text, 1, 230, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 20, 20);
        DrawScreenBars();
        Present();
        EndFrame(0.01);
    } while (LastKeyCode != 13 && LastKeyCode != 27 && LastKeyCode != 32);  // Enter, Escape, Space

    LastKeyCode = 0;
    PlaySoundEffect(SelectSound);
    WhiteFlash();
}

}  // namespace screens
