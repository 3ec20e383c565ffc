/*
 * Scans ArenaMap row by row from the top, 1-based in both directions, and draws each solid cell at
 * its screen position.
 */
#include "play/arena_drawing.h"

#include "game/game_records.h"
#include "game/ship_drawing.h"
#include "game/tile_sprites.h"

namespace play {

using namespace game;

void DrawWallsAndDebris() {
    for (int16_t y = 1; y <= ArenaRows; ++y)
        for (int16_t x = 1; x <= ArenaColumns; ++x) {
            const int16_t cell = ArenaMap[x][y];
            // Only values 1 and 2 draw; any other cell leaves what the play field drew below it.
            if (cell == 1) DrawTileSprite(WallTileRow, CellLeft(x), CellTop(y));
            else if (cell == 2) DrawTileSprite(BodyTileRow, CellLeft(x), CellTop(y));
        }
}

}  // namespace play
