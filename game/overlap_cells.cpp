/*
 * Builds, once per crossing step, per-cell lists of the crossing ship's body segments and per-cell
 * counts of other ships' segments. Its queries then answer from these instead of rescanning. Cut
 * only lowers frontier_, and every query treats an own index at or above frontier_ as gone.
 */
#include "game/overlap_cells.h"

namespace game {

OverlapCells::OverlapCells(int16_t Player, const GameRules& Rules) : ship_(Ships[Player]) {
    // Each cell's tail index is kept, so appending in rising k leaves every list in ascending
    // order.
    int16_t last[ArenaColumns + 1][ArenaRows + 1] = {};  // the highest own index listed so far on the cell
    for (int16_t k = 2; k <= MaxSegments; ++k) {
        const ShipSegment& segment = ship_.Seg[k];
        if (segment.Active != -1) continue;
        int16_t& tail = last[segment.X][segment.Y];
        if (tail == 0) {
            first_[segment.X][segment.Y] = k;
        } else {
            // Example: segments 4, 9 and 20 on one cell give first_ 4, next_[4] 9, next_[9] 20,
            // below_[9] 1 and below_[20] 2.
            next_[tail] = k;
            below_[k] = static_cast<int16_t>(below_[tail] + 1);
        }
        tail = k;
        listed_[k] = true;
    }
    if (Rules.OverlapCutsAtCrossing == 0) return;
    for (int16_t q = 1; q <= Rules.ShipsInPlay; ++q) {
        if (q == Player || Ships[q].GhostTime != 0) continue;
        // Ships numbered below Player come before it in the scan order.
        auto& count = q < Player ? othersBefore_ : othersAfter_;
        for (int16_t k = 2; k <= MaxSegments; ++k) {
            const ShipSegment& segment = Ships[q].Seg[k];
            if (segment.Active == -1) ++count[segment.X][segment.Y];
        }
    }
}

OverlapCells::Around OverlapCells::OwnAround(int16_t I) const {
    if (listed_[I]) return {below_[I], next_[I]};
    // A segment whose Active is neither 0 nor -1 is crossed but never found.
    const ShipSegment& segment = ship_.Seg[I];
    Around around;
    // An unlisted segment walks its cell's list, counting lower indexes until the first higher
    // one.
    for (int16_t k = first_[segment.X][segment.Y]; k != 0; k = next_[k]) {
        if (k > I) {
            around.Above = k;
            break;
        }
        ++around.Below;
    }
    return around;
}

int16_t OverlapCells::FirstOwnSegmentOn(int16_t I) const {
    const ShipSegment& segment = ship_.Seg[I];
    const Around around = OwnAround(I);
    // The segments below I are all still in the ship: a cut from m takes m on.
    const int16_t k = around.Below > 0 ? first_[segment.X][segment.Y] : around.Above;
    // An index at or above frontier_ has been cut away.
    return k != 0 && k < frontier_ ? k : 0;
}

int16_t OverlapCells::SegmentsFoundOn(int16_t I) const {
    const ShipSegment& segment = ship_.Seg[I];
    const Around around = OwnAround(I);
    int16_t found = static_cast<int16_t>(othersBefore_[segment.X][segment.Y] + around.Below);
    // With nothing below, a live higher own segment counts once: othersBefore 0, Below 0, Above 7
    // under frontier gives 1 before othersAfter is added.
    if (found == 0 && around.Above != 0 && around.Above < frontier_) found = 1;
    return static_cast<int16_t>(found + othersAfter_[segment.X][segment.Y]);
}

}  // namespace game
