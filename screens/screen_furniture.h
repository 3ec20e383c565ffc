// What the menus and screens share: the top and bottom bars and the white flash.
#pragma once

namespace screens {

// Dark grey bars at the top (y 0 to 40) and the bottom (440 to 480), each
// edged with a grey line at y 40 and y 440.
void DrawScreenBars();
// The page filled white, presented and held 0.04 s.
void WhiteFlash();

}  // namespace screens
