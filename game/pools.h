// The three small pools of short-lived things in a game: floating score texts,
// circle effects and the weapon's shots. Each holds five records, numbered 1
// to 5; a record whose Active is 0 is free.
#pragma once

#include <cstdint>
#include <string>

namespace game {

inline constexpr int16_t PoolSlots = 5;

// A score text rising over the arena.
struct FloatText {
    int16_t X = 0;       // pixels: the text's centre less 34
    int16_t Y = 0;       // pixels: the text's top less 40
    int16_t Life = 0;    // frames left, 20 when made
    std::string Text;
    int16_t Active = 0;  // -1 or 0
};

// A circle effect on an arena cell.
struct Effect {
    int16_t Kind = 0;    // 1 blast, 2 pick-up, 3 trail
    int16_t X = 0;       // arena column
    int16_t Y = 0;       // arena row
    int16_t Radius = 0;  // pixels, one less each frame
    int16_t Active = 0;
};

// A shot of the weapon, flying straight; only its trail is ever drawn.
struct Shot {
    int16_t X = 0;       // column
    int16_t Y = 0;       // row
    int16_t OffX = 0;    // pixels from the cell, multiples of 8, -8 to 8
    int16_t OffY = 0;
    int16_t Dir = 0;     // 1 up, 2 down, 3 left, 4 right
    int16_t Active = 0;
};

extern FloatText FloatTexts[PoolSlots + 1];  // FloatTexts[1] to FloatTexts[5]
extern Effect Effects[PoolSlots + 1];
extern Shot Shots[PoolSlots + 1];

}  // namespace game
