#include "game/game_records.h"

#include "game/arena.h"
#include "game/pools.h"
#include "platform/program_error.h"
#include "support/starfield.h"

namespace game {

using namespace support;

Ship Ships[ShipCount + 1];
FieldItem Food;
FieldItem PowerUp;
int16_t ArenaMap[ArenaColumns + 1][ArenaRows + 1];

namespace {

// The start layout of one ship: Count segments on Row heading Dir, the head at
// column HeadX and each segment behind it one column further by StepX.
void LaySegments(Ship& ship, int16_t Count, int16_t Dir, int16_t Row, int16_t HeadX, int16_t StepX) {
    for (int i = 1; i <= MaxSegments; ++i) {
        ship.Seg[i].Active = 0;
        ship.Seg[i].Cut = 0;
    }
    for (int16_t i = 1; i <= Count; ++i) {
        ShipSegment& segment = ship.Seg[i];
        segment.Active = -1;
        segment.Dir = Dir;
        segment.Y = Row;
        segment.X = static_cast<int16_t>(HeadX + StepX * (i - 1));
        segment.OffX = 0;
        segment.OffY = 0;
    }
}

// Ships[Player]; a player other than 1 or 2 is outside the array (9).
Ship& ShipOf(int16_t Player) {
    if (Player < 1 || Player > ShipCount) platform::RaiseError(platform::err::SubscriptOutOfRange);
    return Ships[Player];
}

// A ship's lives and timers at the start of a game.
void StartShip(Ship& ship, int16_t Lives) {
    ship.Lives = Lives;
    ship.WeaponTime = 0;
    ship.GhostTime = 0;
    ship.MultiplierTime = 0;
    ship.Speed = 2;
    ship.SpeedUpCountdown = 200;
}

}  // namespace

void LayOutStartSegments(int16_t Player, int16_t Versus) {
    Ship& ship = ShipOf(Player);
    if (Versus == 0)
        LaySegments(ship, 10, 4, 13, 23, -1);  // heading right, the head at column 23
    else if (Player == 1)
        LaySegments(ship, 20, 3, 19, 12, +1);  // heading left, the head at column 12
    else
        LaySegments(ship, 20, 4, 7, 25, -1);   // heading right, the head at column 25
}

void ResetGame(int16_t Versus) {
    // The stars' draws come before every draw of the arena.
    InitStars();

    Food.Active = 0;
    Food.Fade = 0;
    PowerUp.Active = 0;
    PowerUp.Fade = 0;

    // A floating text still rising from the last game runs out in this one.
    for (int slot = 1; slot <= PoolSlots; ++slot) {
        Shots[slot].Active = 0;
        Effects[slot].Active = 0;
    }

    if (Versus != 0) {
        for (int16_t player = 1; player <= ShipCount; ++player) {
            StartShip(Ships[player], 5);
            LayOutStartSegments(player, Versus);
        }
    } else {
        StartShip(Ships[1], 1);
        Ships[1].Score = 0;  // a match keeps its ships' scores
        LayOutStartSegments(1, 0);
    }

    BuildArena(Versus);
}

void GrowShip(int16_t Player) {
    Ship& ship = ShipOf(Player);
    const int n = ShipLength(Player) + 1;
    if (n > MaxSegments) return;
    const ShipSegment& tail = ship.Seg[n - 1];
    ShipSegment& segment = ship.Seg[n];
    segment.Active = -1;
    segment.Cut = 0;
    segment.X = tail.X;
    segment.Y = tail.Y;
    segment.Dir = 0;
    segment.OffX = tail.OffX;
    segment.OffY = tail.OffY;
}

int16_t ShipLength(int16_t Player) {
    const Ship& ship = ShipOf(Player);
    // The head's own flag is not looked at: a ship is never shorter than 1.
    for (int16_t i = 2; i <= MaxSegments; ++i)
        if (ship.Seg[i].Active == 0) return static_cast<int16_t>(i - 1);
    return MaxSegments;
}

}  // namespace game
