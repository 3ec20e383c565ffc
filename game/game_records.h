// The game model that both game loops share: the coilships, the food and the
// power-up on the field and the arena grid, with the set-up of a new game,
// growing a ship and measuring it. Every array is numbered from 1.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int16_t MaxSegments = 500;
inline constexpr int16_t ArenaColumns = 36;
inline constexpr int16_t ArenaRows = 25;
inline constexpr int16_t ShipCount = 2;

// One body piece of a coilship.
struct ShipSegment {
    int16_t X = 0;      // cell column, 1 to 36
    int16_t Y = 0;      // cell row, 1 to 25
    float OffX = 0;     // pixels from the cell along x, -16 to 16
    float OffY = 0;     // pixels from the cell along y, -16 to 16
    int16_t Active = 0; // -1: the segment belongs to the ship
    int16_t Dir = 0;    // 0 not moving yet, 1 up, 2 down, 3 left, 4 right
    int16_t Cut = 0;    // -1: cut the ship here at its next cell crossing
};

// One player's coilship; segment 1 is the head.
struct Ship {
    ShipSegment Seg[MaxSegments + 1];  // Seg[1] to Seg[500]
    int16_t Lives = 0;
    double Score = 0;
    int16_t Speed = 0;             // pixels per frame, 1 to 8; 0 marks a crashed ship
    int16_t GhostTime = 0;         // seconds of Ghost Drive left
    int16_t WeaponTime = 0;        // shots left, one a game second
    int16_t MultiplierTime = 0;    // seconds of the points multiplier left
    int16_t SpeedUpCountdown = 0;  // quarter-seconds until the next automatic speed-up, 0 to 200
};

// The food or the power-up lying on one arena cell.
struct FieldItem {
    int16_t Kind = 0;    // food 1 to 12 (1 a block), power-up 1 to 8
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Active = 0;  // -1: on the field
    int16_t Fade = 0;    // grow-in and shrink-out step, 0 to 6
    int16_t Frame = 0;   // animation frame, 1 to 16
    int16_t Life = 0;    // seconds left
};

extern Ship Ships[ShipCount + 1];  // Ships[1] and Ships[2]; the solo games use Ships[1]
extern FieldItem Food;
extern FieldItem PowerUp;
// 0 free, 1 wall (border, generated walls, landed blocks), 2 debris; above 0 is solid.
extern int16_t ArenaMap[ArenaColumns + 1][ArenaRows + 1];  // ArenaMap[x][y], x 1 to 36, y 1 to 25

// The page position of a cell's top-left pixel: cell (1, 1) starts at (32, 40),
// so the arena covers x 32 to 607 and y 40 to 439.
inline int32_t CellLeft(int32_t X) { return (X - 1) * 16 + 32; }
inline int32_t CellTop(int32_t Y) { return (Y - 1) * 16 + 40; }

// Sets up a new game: the starfield, the items, the pools, the ships and a new
// arena. Versus (any value but 0) lays out both ships of a match; otherwise
// only Ships[1] is laid out and Ships[2] keeps what it holds.
void ResetGame(int16_t Versus);

// Lays out the start segments of a ship: all 500 segments inactive and not
// cut, then the solo ship (10 segments on row 13 heading right) or, with
// Versus, ship 1's 20 segments on row 19 heading left and ship 2's on row 7
// heading right. The ship's other fields are left alone.
void LayOutStartSegments(int16_t Player, int16_t Versus);

// Adds one segment under the tail of Ships[Player]; a ship of 500 stays as it is.
void GrowShip(int16_t Player);

// The unbroken run of active segments from the head: 1 to 500.
int16_t ShipLength(int16_t Player);

}  // namespace game
