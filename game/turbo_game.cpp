#include "game/turbo_game.h"

namespace game {

int16_t TurboGame = 0;

}  // namespace game
