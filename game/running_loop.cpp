/*
 * Holds the running loop's shown state, nullptr until a RunningLoopScope sets it.
 */
#include "game/running_loop.h"

namespace game {

const RunningLoopState* RunningLoop = nullptr;

}  // namespace game
