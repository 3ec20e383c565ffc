// Drawing one segment of a coilship: a masked 16 x 16 sprite of the Tiles
// sheet (the body piece, or the head facing its way) and, on the head, two
// pulsing light dots, red for player 1 and blue for player 2.
#pragma once

#include <cstdint>

#include "game/game_records.h"

namespace game {

// Draws one segment at cell (X, Y) moved by (OffX, OffY) pixels; X 0 or 37 and
// Y 0 or 26 place the copy of a segment hanging over an arena edge. IsHead
// exactly -1 draws the head facing Dir with its lights, any other value the
// body piece. Ghost (not 0) leaves out the mask, so the ship shows see-through.
// Player 1 has red lights, any other value blue.
void DrawShipSegment(int16_t X, int16_t Y, int16_t OffX, int16_t OffY, int16_t IsHead, int16_t Dir, int16_t Ghost,
                     int16_t Player);

// The lights' level now: 12 times the clock's fiftieths of a second, modulo
// 20, so each light ramps up from dark and starts again every 0.4 s.
int32_t HeadLightLevel();

}  // namespace game
