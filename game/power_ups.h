// What taking a power-up does.
#pragma once

#include <cstdint>

#include "game/game_rules.h"

namespace game {

inline constexpr int16_t BonusPowerUp = 1;
inline constexpr int16_t SpeedUpPowerUp = 2;
inline constexpr int16_t WeaponPowerUp = 3;
inline constexpr int16_t GhostDrivePowerUp = 4;
inline constexpr int16_t SpeedDownPowerUp = 5;
inline constexpr int16_t ExtraLifePowerUp = 6;
inline constexpr int16_t MultiplierPowerUp = 7;
inline constexpr int16_t RefillPowerUp = 8;

// Ships[Player] takes the power-up: the pick-up sound, the power-up gone at
// once (no fade-out), a pick-up effect on the head's cell, the white flash,
// then the effect of its kind and its text in the message queue.
void CollectPowerUp(int16_t Player, const GameRules& Rules);

}  // namespace game
