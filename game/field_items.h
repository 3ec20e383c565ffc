// The food and the power-up on the field: growing in, being eaten or taken,
// fading out, expiring, their animation and the food's worth.
#pragma once

#include <cstdint>

#include "game/game_rules.h"

namespace game {

// What the food is worth to Ships[Player] now: the whole part of its length
// / 15 x the food's Life, at least 1, times Speed, doubled under Multiplier.
int32_t FoodPoints(int16_t Player);
// The first factor alone: the whole part of length / 15 x Life, at least 1.
int32_t FoodLengthPoints(int16_t Player);

// Every frame while the ships move: an active food grows in, or, fully shown,
// lands when it is a block; a head on its cell eats it. An inactive food fades
// out, and once gone a new one spawns at once.
void FoodStep(const GameRules& Rules);

// Every frame while the ships move: an active power-up grows in and a head on
// its cell takes it; an inactive one fades out.
void PowerUpStep(const GameRules& Rules);

// Every frame, also in the countdown: the active items' animation frames run 1 to 16.
void AnimateItems();

// At each second tick: an active item loses a second of life, and at its last
// second it expires, fading out from where it stands, with the back sound.
void FoodLifeRule();
void PowerUpLifeRule();

// At each second tick: one chance in 40 of a new power-up while none is active.
void PowerUpSpawnRule(const GameRules& Rules);

}  // namespace game
