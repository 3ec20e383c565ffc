// The pilot: steers player 1's coilship during a test run by pressing keys
// through the virtual platform, as a player would, and writes down every key
// it pressed as a script line, so that the same game can be replayed from a
// plain script. Between frames it also notes what each game frame showed.
//
// It wakes at every message pass (on solo_run's mark key) and, after each game
// frame, looks at the head: when the route it plans turns in the cell that
// the head enters next, it presses the key that turns there, in player 1's
// control style. Routes are searched through free cells, away from the body.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace pilot {

struct Plan {
    int16_t FoodsToEat = 0;       // go for the food (not a block) until at least this many are eaten
    bool TakePowerUp = false;     // go for a power-up whenever one is shown, until one is taken
    bool SquareIntoBody = false;  // then drive a 2 x 2 square into the ship's own body
    bool QuitAfterGoals = false;  // then open the pause menu and choose QUIT
    // Until the goals are met the pilot keeps the ship alive; afterwards it
    // presses nothing more, and the ship flies straight on into whatever lies ahead.
};

// What one game frame showed, noted in the wait after its Present.
struct Frame {
    int32_t Present = 0;
    int32_t DrawnSeconds = 0;  // GameSeconds as the frame was drawn, before its second tick
    int32_t GameSeconds = 0;
    float GameClock = 0;
    int16_t CountZoom = 0;
    int16_t HeadX = 0, HeadY = 0, Dir = 0, Speed = 0, SpeedUpCountdown = 0;
    std::string CurrentMessage;
};

// The plan for the next runs (the default one only watches).
void Fly(const Plan& plan);
// Called by solo_run at the start of each run: forgets the last run and
// schedules the first wake-up.
void Arm();
// The mark key's handler.
void Wake();

const std::vector<Frame>& Frames();
// The page of the first game frame drawn at a GameSeconds value (an empty
// surface when there was none).
const platform::Surface& FirstPageAt(int32_t DrawnSeconds);
// The keys pressed, one script line each ("<t> key <code>").
const std::string& Script();
// How many turns it asked for.
int32_t Turns();

}  // namespace pilot
