// The texts waiting to be shown one at a time in the middle of the arena.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_rules.h"

namespace game {

// Each text ends in "|"; the rules append, the game screen takes them from the front.
extern std::string MessageQueue;

// Appends Text and its "|" for Ships[Player]; where the rules name the player
// (one queue for two players), the text starts with "P", the player's number
// and a blank: "P2 Weapon!|".
void QueueMessage(int16_t Player, const GameRules& Rules, const std::string& Text);

}  // namespace game
