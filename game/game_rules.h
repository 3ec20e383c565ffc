// The values that set one game's rules apart from another's: how many ships
// share the arena, how long the items live, what a food and a Ghost Drive are
// worth and which power-ups come up. The solo and turbo game plays by SoloRules.
#pragma once

#include <cstdint>

namespace game {

struct GameRules {
    int16_t ShipsInPlay;        // ships 1 to ShipsInPlay move, eat and block spawns
    int16_t FoodLife;           // seconds a food lies on the field
    int16_t FoodCountdownGain;  // quarter-seconds each food adds to its eater's speed-up countdown
    int16_t PowerUpLife;        // seconds a power-up lies on the field
    int16_t GhostDriveGain;     // seconds each Ghost Drive adds
    const char* PowerUpKinds;   // the kinds a new power-up is picked from, "|" between them
    int16_t RedrawUselessKinds; // -1: a Speed Up picked at speed 8 or a Speed Down at speed 1 is picked again
    int16_t StartRows[2];       // the ships' start rows, where no block spawns
};

inline constexpr GameRules SoloRules{1, 15, 10, 10, 15, "1|2|3|4|5|7|8", -1, {13, 13}};

// The speed-up countdown's full value, and the chance of a power-up each second (1 in 40).
inline constexpr int16_t SpeedUpCountdownFull = 200;
inline constexpr int16_t PowerUpChanceSides = 40;

}  // namespace game
