// Running games on the virtual window for the game loops' tests: the program
// from its load handler on, with the save file loaded and then RunSoloGame
// (or RunVersusGame) as the whole of its activation, keys from a script and,
// optionally, the pilot steering or watching.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/player_controls.h"

namespace solo_run {

struct Setup {
    uint64_t Seed = 1;
    double Until = 120;                 // virtual seconds before the run is stopped
    std::string Script;                 // input at virtual times
    int16_t Style = screens::Objective;   // player 1's control style
    bool Turbo = false;                 // TurboGame set around the game
    bool Versus = false;                // a versus match instead
    int16_t Style2 = screens::Objective;  // player 2's control style
    std::function<void()> Prepare;      // runs after the save file is loaded
    std::function<void()> AfterGame;    // runs after RunSoloGame has returned
};

// Runs one game in a fresh working folder holding a copy of the data folder
// (which stays until the next run or the end of the process); returns the end reason:
// "activate returned" once the game has ended, "until" when time ran out.
std::string Run(const Setup& setup);

// What the last versus match returned.
int16_t& VersusResult();

// The scores that the game handed to the score flow, in order.
std::vector<double>& HandedScores();

// The key code that wakes the pilot; it never reaches the game.
inline constexpr int16_t PilotMarkKey = 255;

}  // namespace solo_run
