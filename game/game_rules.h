// The values that set one game's rules apart from another's: how many ships
// share the arena, how they meet, how long the items live, what a food and a
// Ghost Drive are worth, which power-ups come up and whether anything scores.
// The solo and turbo game plays by SoloRules, the versus match by VersusRules.
#pragma once

#include <cstdint>

namespace game {

struct GameRules {
    int16_t ShipsInPlay;        // ships 1 to ShipsInPlay move, eat, are shot and block spawns
    int16_t FoodLife;           // seconds a food lies on the field
    int16_t FoodCountdownGain;  // quarter-seconds each food adds to its eater's speed-up countdown
    int16_t PowerUpLife;        // seconds a power-up lies on the field
    int16_t GhostDriveGain;     // seconds each Ghost Drive adds
    const char* PowerUpKinds;   // the kinds a new power-up is picked from, "|" between them
    int16_t RedrawUselessKinds; // -1: a Speed Up picked at speed 8 or a Speed Down at speed 1 is picked again
    int16_t StartRows[2];       // the ships' start rows, where no block spawns
    int16_t ScoresPoints;       // -1: food, Bonus and blasted cells score with a floating text, and the
                                //     Multiplier runs; 0: nothing scores, and the food's label is its life
    int16_t HeadTestsEveryFrame;  // -1: a head is tested against the walls and both ships' segments in every
                                  //     frame (HeadCrashTests) instead of by the movement step's self-crash
                                  //     test and the crossing step's wall crash
    int16_t OverlapCutsAtCrossing;  // -1: a segment entering a cell that a segment of either ship lies on
                                    //     cuts its own ship from itself, whichever index is lower, with the
                                    //     trap sound for every segment found there; 0: the ship is cut from
                                    //     the lower of the two, its own segments alone counting
    int16_t ShotsHitHeads;      // -1: a shot hits a head too, and the ship is destroyed
    int16_t NamesPlayer;        // -1: every queued text starts with "P" and the player's number
    int16_t MaxLives;           // an Extra Life gives no more than this
};

inline constexpr GameRules SoloRules{1, 15, 10, 10, 15, "1|2|3|4|5|7|8", -1, {13, 13}, -1, 0, 0, 0, 0, 1};
inline constexpr GameRules VersusRules{2, 20, 15, 15, 10, "2|3|4|5|6|8", 0, {7, 19}, 0, -1, -1, -1, -1, 5};

// The speed-up countdown's full value, and the chance of a power-up each second (1 in 40).
inline constexpr int16_t SpeedUpCountdownFull = 200;
inline constexpr int16_t PowerUpChanceSides = 40;

}  // namespace game
