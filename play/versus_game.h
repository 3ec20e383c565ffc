// The versus game: two players on one keyboard, five lives each, a match of
// rounds in one arena, ending with the winner or a tie.
#pragma once

#include <cstdint>

namespace play {

// Plays one match: a new arena and its build-in with both ships, rounds until
// a ship has no life left or the players quit from the pause menu, then the
// result announced. Returns the winner, 1 or 2, or 0 for a tie or a match
// quit from the pause menu.
int16_t RunVersusGame();

}  // namespace play
