// Where the segments lie at the start of a ship's crossing step, for its cut
// by overlap. A cut in the step only ever takes a whole tail of the crossing
// ship from some index on, and nothing else moves from cell to cell, so what
// the scan over every segment would find can be read from lists made once per
// step: for each cell the crossing ship's body segments (2 to 500) whose
// Active is -1, lowest index first, and how many body segments of each other
// ship in play (without Ghost Drive) lie there.
#pragma once

#include <cstdint>

#include "game/game_records.h"
#include "game/game_rules.h"

namespace game {

class OverlapCells {
public:
    OverlapCells(int16_t Player, const GameRules& Rules);

    // A tail of the crossing ship cut from Index on has left it.
    void Cut(int16_t Index) {
        if (Index < frontier_) frontier_ = Index;
    }

    // The first body segment k (2 to 500, k != I) of the crossing ship still in
    // it on segment I's cell, as a scan from 2 up finds it; 0 when none.
    int16_t FirstOwnSegmentOn(int16_t I) const;

    // How many segments the scan over ship q = 1, 2 ... and within each over
    // k = 2 to 500 (leaving out segment I of the crossing ship) finds on
    // segment I's cell when the first find cuts the crossing ship from I: the
    // other ships' segments all count, the crossing ship's own below I all
    // count, and one above I only while nothing has been found before it
    // (after a cut from I nothing above it is left).
    int16_t SegmentsFoundOn(int16_t I) const;

private:
    struct Around {
        int16_t Below = 0;  // own segments on the cell with a lower index
        int16_t Above = 0;  // the next own segment on the cell with a higher index, 0 when none
    };
    Around OwnAround(int16_t I) const;

    const Ship& ship_;
    int16_t first_[ArenaColumns + 1][ArenaRows + 1] = {};     // the lowest own index on the cell
    int16_t next_[MaxSegments + 1] = {};                       // the next own index on the same cell
    int16_t below_[MaxSegments + 1] = {};                      // own indexes below it on the same cell
    bool listed_[MaxSegments + 1] = {};
    int16_t othersBefore_[ArenaColumns + 1][ArenaRows + 1] = {};  // segments of ships scanned before it
    int16_t othersAfter_[ArenaColumns + 1][ArenaRows + 1] = {};   // segments of ships scanned after it
    int16_t frontier_ = MaxSegments + 1;
};

}  // namespace game
