#include "game/message_queue.h"

#include "support/number_text.h"

namespace game {

std::string MessageQueue;

void QueueMessage(int16_t Player, const GameRules& Rules, const std::string& Text) {
    if (Rules.NamesPlayer != 0) MessageQueue += "P" + support::NumberText(Player) + " ";
    MessageQueue += Text + "|";
}

}  // namespace game
