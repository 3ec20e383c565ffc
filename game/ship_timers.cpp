/*
 * Runs the ships' timers. Each quarter tick lowers a ship's speed-up countdown; at 0 it sets
 * PendingSpeedUp for the next crossing step and restarts the countdown. Each second tick,
 * RunSecondRules applies the food, power-up, weapon, Ghost Drive, Multiplier and spawn rules in
 * that order.
 */
#include "game/ship_timers.h"

#include <algorithm>

#include "game/field_items.h"
#include "game/game_records.h"
#include "game/message_queue.h"
#include "game/ship_movement.h"
#include "game/shots.h"
#include "screens/screen_furniture.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace game {

namespace {

// A timer at 0 or below is left alone. From 4, each step down to 3, 2, 1 and 0 plays the ending
// sound, and reaching 0 also plays the back sound.
void RunDown(int16_t& seconds) {
    if (seconds <= 0) return;
    --seconds;
    if (seconds <= 3) support::PlaySoundEffect(support::TimerEndingSound);
    if (seconds == 0) support::PlaySoundEffect(support::BackSound);
}

}  // namespace

void QuarterSecondRule(int16_t Player, const GameRules& Rules) {
    Ship& ship = Ships[Player];
    ship.SpeedUpCountdown = static_cast<int16_t>(std::max(ship.SpeedUpCountdown - 1, 0));
    if (ship.SpeedUpCountdown != 0) return;
    PendingSpeedUp[Player] = -1;
    ship.SpeedUpCountdown = SpeedUpCountdownFull;
    QueueMessage(Player, Rules, "Speed Up!");
    support::PlaySoundEffect(support::SpeedSound);
    screens::WhiteFlash();
}

void GhostDriveRule(int16_t Player) { RunDown(Ships[Player].GhostTime); }
void MultiplierRule(int16_t Player) { RunDown(Ships[Player].MultiplierTime); }

void RunSecondRules(const GameRules& Rules) {
    FoodLifeRule();
    PowerUpLifeRule();
    for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) FireWeapon(player);
    for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) GhostDriveRule(player);
    // The Multiplier is a matter of points.
    if (Rules.ScoresPoints != 0)
        for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) MultiplierRule(player);
    PowerUpSpawnRule(Rules);
}

}  // namespace game
