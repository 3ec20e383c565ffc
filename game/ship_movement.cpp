#include "game/ship_movement.h"

#include <algorithm>

#include "game/steering.h"
#include "support/sound_effects.h"

namespace game {

int16_t CellCrossed[ShipCount + 1] = {};
int16_t PendingSpeedUp[ShipCount + 1] = {};

namespace {

constexpr const char* TrapSound = "vqdat\\sfx\\trap.dat";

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

// Where the body segments lie at the start of a crossing step: for each cell
// the two lowest indexes (2 to 500) whose Active is -1. A cut in the step only
// ever takes a whole tail from some index on, so a segment still belongs to
// the ship exactly when its index lies below the lowest cut so far; and the
// first segment k != i on segment i's cell, the one the rule's scan from 2 to
// 500 would find, is the lowest listed one that is not i.
class BodyCells {
public:
    explicit BodyCells(const Ship& ship) {
        for (int16_t k = 2; k <= MaxSegments; ++k) {
            const ShipSegment& segment = ship.Seg[k];
            if (segment.Active != -1) continue;
            int16_t* lowest = lowest_[segment.X][segment.Y];
            if (lowest[0] == 0)
                lowest[0] = k;
            else if (lowest[1] == 0)
                lowest[1] = k;
        }
    }

    // A tail cut from Index on has left the ship.
    void Cut(int16_t index) { frontier_ = std::min(frontier_, index); }

    // The first body segment other than i, still in the ship, on segment i's
    // cell (X, Y); 0 when there is none.
    int16_t OtherSegmentOn(int16_t i, int16_t x, int16_t y) const {
        const int16_t* lowest = lowest_[x][y];
        const int16_t k = lowest[0] == i ? lowest[1] : lowest[0];
        return k != 0 && k < frontier_ ? k : 0;
    }

private:
    int16_t lowest_[ArenaColumns + 1][ArenaRows + 1][2] = {};
    int16_t frontier_ = MaxSegments + 1;
};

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

void MoveSegments(int16_t Player) {
    Ship& ship = Ships[Player];
    CellCrossed[Player] = 0;
    for (int16_t i = 1; i <= MaxSegments; ++i) {
        ShipSegment& segment = ship.Seg[i];
        if (segment.Active != -1) continue;
        // The head has already moved in this step.
        if (i >= 3 && SameCell(segment, ship.Seg[1]) && ship.GhostTime == 0) ship.Speed = 0;
        Slide(segment, ship.Speed);
        if (EnterNextCell(segment)) CellCrossed[Player] = -1;
    }
}

void CrossingStep(int16_t Player) {
    Ship& ship = Ships[Player];
    BodyCells body(ship);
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
            support::PlaySoundEffect(TrapSound);
            CutTail(Player, i);
            body.Cut(i);
            continue;
        }
        // Cut by overlap: the tail goes from the lower of the two segments, and
        // the scan goes on just ahead of it. Nothing further can match, since
        // every segment from there on has left the ship.
        if (ship.GhostTime != 0) continue;
        const int16_t k = body.OtherSegmentOn(i, segment.X, segment.Y);
        if (k == 0) continue;
        support::PlaySoundEffect(TrapSound);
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
    const ShipSegment& head = ship.Seg[1];
    if (ArenaMap[head.X][head.Y] > 0 && ship.GhostTime == 0) ship.Speed = 0;
}

}  // namespace game
