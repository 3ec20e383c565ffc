/*
 * Draws every segment of one coilship whose Active is -1, each at its own cell with its pixel
 * offsets rounded half-even. A segment partway across an arena edge is drawn a second time just
 * past the opposite edge, so the wrap shows no gap.
 */
#include "game/coilship_drawing.h"

#include "game/game_records.h"
#include "game/ship_drawing.h"
#include "support/rounding.h"

namespace game {

void DrawCoilship(int16_t Player) {
    const Ship& ship = Ships[Player];
    const int16_t ghost = ship.GhostTime > 0 ? -1 : 0;
    for (int16_t i = 1; i <= MaxSegments; ++i) {
        const ShipSegment& s = ship.Seg[i];
        if (s.Active != -1) continue;
        const auto offX = support::RoundHalfEven<int16_t>(s.OffX), offY = support::RoundHalfEven<int16_t>(s.OffY);
        const int16_t isHead = i == 1 ? -1 : 0;
        const auto draw = [&](int16_t x, int16_t y) { DrawShipSegment(x, y, offX, offY, isHead, s.Dir, ghost, Player); };
        draw(s.X, s.Y);
        // A segment in column 1 sliding left (OffX below 0) is also drawn at column 37, so its far
        // half enters from the right edge.
        if (s.OffX < 0 && s.X == 1) draw(ArenaColumns + 1, s.Y);
        if (s.OffX > 0 && s.X == ArenaColumns) draw(0, s.Y);
        if (s.OffY < 0 && s.Y == 1) draw(s.X, ArenaRows + 1);
        if (s.OffY > 0 && s.Y == ArenaRows) draw(s.X, 0);
    }
}

}  // namespace game
