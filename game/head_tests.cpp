#include "game/head_tests.h"

#include "game/game_records.h"

namespace game {

namespace {

// A segment other than the ship's own head and the one behind it, whose
// Active is not 0, lies on the cell.
bool SegmentOnCell(int16_t player, int16_t q, int16_t x, int16_t y) {
    const Ship& ship = Ships[q];
    for (int16_t k = q == player ? 3 : 1; k <= MaxSegments; ++k) {
        const ShipSegment& segment = ship.Seg[k];
        if (segment.Active != 0 && segment.X == x && segment.Y == y) return true;
    }
    return false;
}

}  // namespace

void HeadCrashTests(int16_t Player, const GameRules& Rules) {
    Ship& ship = Ships[Player];
    const ShipSegment& head = ship.Seg[1];
    if (ArenaMap[head.X][head.Y] > 0 && ship.GhostTime == 0) ship.Speed = 0;
    // Ghost Drive on any ship lets every head through every body.
    for (int16_t q = 1; q <= Rules.ShipsInPlay; ++q)
        if (Ships[q].GhostTime != 0) return;
    for (int16_t q = 1; q <= Rules.ShipsInPlay; ++q)
        if (SegmentOnCell(Player, q, head.X, head.Y)) ship.Speed = 0;
}

}  // namespace game
