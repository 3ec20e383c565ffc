// What a running game loop shows of its own state beyond the game records:
// its clock, its second count and its message queue. The loop makes them
// known for as long as it runs; the headless runner's state dump reads them.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct RunningLoopState {
    const int32_t* GameSeconds = nullptr;
    const float* GameClock = nullptr;
    const std::string* MessageQueue = nullptr;
};

// The loop now running, or nullptr while none runs.
extern const RunningLoopState* RunningLoop;

// Makes a loop's state known from its construction until it goes out of
// scope, also when the program ends in the middle of the loop:
//     RunningLoopState shown{&GameSeconds, &GameClock, &MessageQueue};
//     RunningLoopScope running(shown);
struct RunningLoopScope {
    explicit RunningLoopScope(const RunningLoopState& state) : Previous(RunningLoop) { RunningLoop = &state; }
    ~RunningLoopScope() { RunningLoop = Previous; }
    RunningLoopScope(const RunningLoopScope&) = delete;
    RunningLoopScope& operator=(const RunningLoopScope&) = delete;
    const RunningLoopState* Previous;
};

}  // namespace game
