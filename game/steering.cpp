#include "game/steering.h"

#include <cmath>

#include "game/game_records.h"
#include "screens/input_capture.h"
#include "screens/saved_data.h"

namespace game {

namespace {

bool Vertical(int16_t dir) { return dir == 1 || dir == 2; }
bool Horizontal(int16_t dir) { return dir == 3 || dir == 4; }

// OBJECTIVE: the key names the new direction; the first of Up, Down, Left and
// Right that matches decides, and a turn onto the head's own axis is refused.
int16_t ObjectiveTurn(const screens::KeySet& keys, int16_t key, int16_t dir) {
    if (key == keys.Up) return Vertical(dir) ? 0 : 1;
    if (key == keys.Down) return Vertical(dir) ? 0 : 2;
    if (key == keys.Left) return Horizontal(dir) ? 0 : 3;
    if (key == keys.Right) return Horizontal(dir) ? 0 : 4;
    return 0;
}

// RELATIVE: a quarter turn to the ship's own left or right; Anticlockwise first.
int16_t RelativeTurn(const screens::KeySet& keys, int16_t key, int16_t dir) {
    static constexpr int16_t anticlockwise[5] = {0, 3, 4, 2, 1};
    static constexpr int16_t clockwise[5] = {0, 4, 3, 1, 2};
    if (dir < 1 || dir > 4) return 0;
    if (key == keys.Anticlockwise) return anticlockwise[dir];
    if (key == keys.Clockwise) return clockwise[dir];
    return 0;
}

// DIAGONAL: the head's axis decides which half of a diagonal key counts.
int16_t DiagonalTurn(const screens::KeySet& keys, int16_t key, int16_t dir) {
    if (Vertical(dir)) {
        if (key == keys.UpRight || key == keys.DownRight) return 4;
        if (key == keys.UpLeft || key == keys.DownLeft) return 3;
    } else if (Horizontal(dir)) {
        if (key == keys.UpRight || key == keys.UpLeft) return 1;
        if (key == keys.DownLeft || key == keys.DownRight) return 2;
    }
    return 0;
}

}  // namespace

void TurnHead(int16_t Player, int16_t NewDir) {
    ShipSegment& head = Ships[Player].Seg[1];
    const float overshoot = std::fabs(Vertical(head.Dir) ? head.OffY : head.OffX);
    const float signedOvershoot = NewDir == 1 || NewDir == 3 ? -overshoot : overshoot;
    head.OffX = 0;
    head.OffY = 0;
    if (Vertical(NewDir))
        head.OffY = signedOvershoot;
    else
        head.OffX = signedOvershoot;
    head.Dir = NewDir;
}

void SteerHead(int16_t Player) {
    if (screens::KeyQueue[Player].Count == 0) return;
    const int16_t key = screens::TakeQueuedKey(Player);  // one key per crossing step
    const screens::KeySet& keys = screens::SaveData.PlayerKeys[Player];
    const int16_t dir = Ships[Player].Seg[1].Dir;
    int16_t newDir = 0;
    switch (screens::SaveData.ControlStyle[Player]) {
        case screens::Objective: newDir = ObjectiveTurn(keys, key, dir); break;
        case screens::Relative: newDir = RelativeTurn(keys, key, dir); break;
        case screens::Diagonal: newDir = DiagonalTurn(keys, key, dir); break;
        default: break;
    }
    if (newDir != 0) TurnHead(Player, newDir);
}

}  // namespace game
