// The game's state as JSON, for the headless runner's --dump: both ships with
// their active segments, the arena, the food and the power-up, the active
// shots, effects and floating texts, the difficulty bonus and, while a game
// loop runs, its clock, its second count and its message queue.
#pragma once

#include <string>

namespace tools {

std::string GameStateJson();

// Writes GameStateJson() to path; false when the file cannot be written.
bool WriteGameState(const std::string& path);

}  // namespace tools
