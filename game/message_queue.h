// The texts waiting to be shown one at a time in the middle of the arena.
#pragma once

#include <string>

namespace game {

// Each text ends in "|"; the rules append, the game screen takes them from the front.
extern std::string MessageQueue;

}  // namespace game
