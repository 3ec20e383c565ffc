#include "game/shots.h"

#include "game/effects.h"
#include "game/float_texts.h"
#include "game/free_slot.h"
#include "game/game_records.h"
#include "game/pools.h"
#include "support/display.h"
#include "support/number_text.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace game {

namespace {

// Moves a shot 8 px along its direction; at 16 px it enters the next cell.
void Fly(Shot& shot) {
    switch (shot.Dir) {
        case 1: shot.OffY -= 8; break;
        case 2: shot.OffY += 8; break;
        case 3: shot.OffX -= 8; break;
        case 4: shot.OffX += 8; break;
        default: break;
    }
    if (shot.OffY <= -16) --shot.Y, shot.OffY = 0;
    if (shot.OffY >= 16) ++shot.Y, shot.OffY = 0;
    if (shot.OffX <= -16) --shot.X, shot.OffX = 0;
    if (shot.OffX >= 16) ++shot.X, shot.OffX = 0;
}

bool OffArena(const Shot& shot) {
    return shot.X < 1 || shot.X > ArenaColumns || shot.Y < 1 || shot.Y > ArenaRows;
}

// The first segment, from First to 500, of the ship whose Active is -1 on the cell; 0 when none.
int16_t SegmentOn(const Ship& ship, int16_t first, int16_t x, int16_t y) {
    for (int16_t k = first; k <= MaxSegments; ++k) {
        const ShipSegment& segment = ship.Seg[k];
        if (segment.Active == -1 && segment.X == x && segment.Y == y) return k;
    }
    return 0;
}

// The shot on a cell that is free: each ship in play, ship 1 first, is hit at
// its first segment there (a head only where the rules let shots hit heads,
// and then the ship is destroyed). The shot is gone after the first hit, but
// the ships after it are still looked at, so where two ships share the cell
// both are hit. True when a ship was hit.
bool HitShips(const GameRules& rules, int16_t x, int16_t y) {
    bool hit = false;
    for (int16_t q = 1; q <= rules.ShipsInPlay; ++q) {
        const int16_t k = SegmentOn(Ships[q], rules.ShotsHitHeads != 0 ? 1 : 2, x, y);
        if (k == 0) continue;
        hit = true;
        AddEffect(x, y, BlastEffect);
        ShotHitsSegment(q, k);  // no points
        if (k == 1) Ships[q].Speed = 0;
    }
    return hit;
}

}  // namespace

void FireShot(int16_t X, int16_t Y, int16_t Dir) {
    Shot* shot = FirstFreeSlot(Shots);
    if (shot == nullptr) return;  // dropped, and silent
    shot->X = X;
    shot->Y = Y;
    shot->Dir = Dir;
    shot->OffX = 0;
    shot->OffY = 0;
    support::PlaySoundEffect(support::ShotSound);
    shot->Active = -1;
}

void ShotHitsSegment(int16_t Player, int16_t K) {
    Ship& ship = Ships[Player];
    ship.Seg[K].Active = 0;
    if (K < MaxSegments) ship.Seg[K + 1].Active = 0;
    for (int16_t i = K + 1; i <= MaxSegments; ++i) ship.Seg[i].Cut = -1;
}

void UpdateShots(int16_t Player, const GameRules& Rules) {
    Ship& ship = Ships[Player];
    for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
        Shot& shot = Shots[slot];
        if (shot.Active == 0) continue;
        Fly(shot);
        if (OffArena(shot)) {
            shot.Active = 0;  // checked before the cell is looked up
        } else if (ArenaMap[shot.X][shot.Y] > 0) {
            shot.Active = 0;
            AddEffect(shot.X, shot.Y, BlastEffect);
            ArenaMap[shot.X][shot.Y] = 0;
            if (Rules.ScoresPoints != 0) {
                const int16_t points = static_cast<int16_t>(10 * ship.Speed);
                AddCellFloatText(shot.X, shot.Y, support::NumberText(points));
                ship.Score += points;
            }
        } else if (HitShips(Rules, shot.X, shot.Y)) {
            shot.Active = 0;
        }
        if (shot.OffX + shot.OffY == 0) AddEffect(shot.X, shot.Y, TrailEffect);  // just entered its cell
    }
}

void FireWeapon(int16_t Player) {
    Ship& ship = Ships[Player];
    if (ship.WeaponTime <= 0) return;
    const ShipSegment& head = ship.Seg[1];
    const auto x = static_cast<int16_t>(head.X + (head.Dir == 4) - (head.Dir == 3));
    const auto y = static_cast<int16_t>(head.Y + (head.Dir == 2) - (head.Dir == 1));
    FireShot(x, y, head.Dir);
    // The mark lies over the first timer of the player's own panel: the left
    // margin for player 1, the right one (610 px on) for player 2.
    const int16_t panel = Player == 1 ? 0 : 610;
    if (--ship.WeaponTime == 0) support::FillCircle(support::GFXPage, panel + 15, 373, 8, 0xFFFFFF);
}

}  // namespace game
