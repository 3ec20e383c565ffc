// Which game runs: TurboGame is true (-1) from the start of a turbo game until
// its score flow has ended; the game records, the tally and the submission read it.
#pragma once

#include <cstdint>

namespace game {

extern int16_t TurboGame;

}  // namespace game
