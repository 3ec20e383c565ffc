#include "game/ship_movement.h"

#include <algorithm>

#include "game/head_tests.h"
#include "game/overlap_cells.h"
#include "game/steering.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace game {

int16_t CellCrossed[ShipCount + 1] = {};
int16_t PendingSpeedUp[ShipCount + 1] = {};

namespace {

bool SameCell(const ShipSegment& a, const ShipSegment& b) { return a.X == b.X && a.Y == b.Y; }

// Slides a segment Speed pixels along its direction; a direction of 0 stays put.
void Slide(ShipSegment& segment, int16_t speed) {
    switch (segment.Dir) {
        case 1: segment.OffY -= speed; break;
        case 2: segment.OffY += speed; break;
        case 3: segment.OffX -= speed; break;
        case 4: segment.OffX += speed; break;
        default: break;
    }
}

// The four cell entries, each reading what the one before left; the arena
// wraps at its edges. True when the segment entered a cell.
bool EnterNextCell(ShipSegment& s) {
    bool entered = false;
    if (s.OffX >= 16) s.X = s.X == ArenaColumns ? 1 : s.X + 1, s.OffX -= 16, entered = true;
    if (s.OffX <= -16) s.X = s.X == 1 ? ArenaColumns : s.X - 1, s.OffX += 16, entered = true;
    if (s.OffY >= 16) s.Y = s.Y == ArenaRows ? 1 : s.Y + 1, s.OffY -= 16, entered = true;
    if (s.OffY <= -16) s.Y = s.Y == 1 ? ArenaRows : s.Y - 1, s.OffY += 16, entered = true;
    return entered;
}

// A segment takes the direction the segment ahead had, and its offset on the
// new axis when the direction changes.
void Follow(ShipSegment& segment, const ShipSegment& ahead) {
    if (ahead.Dir != segment.Dir) {
        if (ahead.Dir == 1 || ahead.Dir == 2) {
            segment.OffX = 0;
            segment.OffY = ahead.OffY;
        } else if (ahead.Dir == 3 || ahead.Dir == 4) {
            segment.OffY = 0;
            segment.OffX = ahead.OffX;
        }
    }
    segment.Dir = ahead.Dir;
}

}  // namespace

void CutTail(int16_t Player, int16_t Index) {
    Ship& ship = Ships[Player];
    for (int16_t i = Index; i <= MaxSegments; ++i) {
        ShipSegment& segment = ship.Seg[i];
        if (segment.Active == 0) continue;
        segment.Active = 0;
        int16_t& cell = ArenaMap[segment.X][segment.Y];
        if (cell == 0) cell = 2;
    }
}

void MoveSegments(int16_t Player, const GameRules& Rules) {
    Ship& ship = Ships[Player];
    const bool selfCrashTest = Rules.HeadTestsEveryFrame == 0;
    CellCrossed[Player] = 0;
    for (int16_t i = 1; i <= MaxSegments; ++i) {
        ShipSegment& segment = ship.Seg[i];
        if (segment.Active != -1) continue;
        // The head has already moved in this step.
        if (selfCrashTest && i >= 3 && SameCell(segment, ship.Seg[1]) && ship.GhostTime == 0) ship.Speed = 0;
        Slide(segment, ship.Speed);
        if (EnterNextCell(segment)) CellCrossed[Player] = -1;
    }
}

void CrossingStep(int16_t Player, const GameRules& Rules) {
    Ship& ship = Ships[Player];
    OverlapCells body(Player, Rules);
    // From the tail to the head, so every segment takes the direction the one
    // ahead had before this step.
    for (int16_t i = MaxSegments; i >= 1; --i) {
        if (i == 1) {
            SteerHead(Player);
            break;
        }
        ShipSegment& segment = ship.Seg[i];
        if (segment.Active == 0) continue;
        Follow(segment, ship.Seg[i - 1]);
        // Cut by place: on a solid cell without Ghost Drive, or marked by a shot.
        if ((ArenaMap[segment.X][segment.Y] > 0 && ship.GhostTime == 0) || segment.Cut != 0) {
            support::PlaySoundEffect(support::TrapSound);
            CutTail(Player, i);
            body.Cut(i);
            continue;
        }
        if (ship.GhostTime != 0) continue;
        if (Rules.OverlapCutsAtCrossing != 0) {
            // Cut by overlap where two ships meet: the ship loses its tail from
            // this segment on, with a trap for every segment found on its cell.
            const int16_t found = body.SegmentsFoundOn(i);
            if (found == 0) continue;
            for (int16_t n = 0; n < found; ++n) support::PlaySoundEffect(support::TrapSound);
            CutTail(Player, i);
            body.Cut(i);
            continue;
        }
        // Cut by overlap: the tail goes from the lower of the two segments, and
        // the scan goes on just ahead of it. Nothing further can match, since
        // every segment from there on has left the ship.
        const int16_t k = body.FirstOwnSegmentOn(i);
        if (k == 0) continue;
        support::PlaySoundEffect(support::TrapSound);
        const int16_t m = std::min(i, k);
        CutTail(Player, m);
        body.Cut(m);
        i = m;
    }
    if (PendingSpeedUp[Player] != 0) {
        // A ship that crashed into its own body in this frame's movement stays
        // crashed: the speed-up is used up but does not set it moving again.
        if (ship.Speed != 0) ship.Speed = static_cast<int16_t>(std::clamp(ship.Speed + 1, 0, 8));
        PendingSpeedUp[Player] = 0;
    }
    // Where the head is tested in every frame, the wall crash is left to that test.
    if (Rules.HeadTestsEveryFrame != 0) return;
    const ShipSegment& head = ship.Seg[1];
    if (ArenaMap[head.X][head.Y] > 0 && ship.GhostTime == 0) ship.Speed = 0;
}

void RunShipRules(int16_t Player, const GameRules& Rules) {
    MoveSegments(Player, Rules);
    if (CellCrossed[Player] != 0) CrossingStep(Player, Rules);
    if (Rules.HeadTestsEveryFrame != 0) HeadCrashTests(Player, Rules);
}

}  // namespace game
