#include "game/message_queue.h"

namespace game {

std::string MessageQueue;

}  // namespace game
