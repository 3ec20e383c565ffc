/*
 * Applies a taken power-up to Ships[Player]. Every kind first gets the shared pick-up handling:
 * sound, removal, effect and flash. A switch on PowerUp.Kind then adds the kind's own change and
 * queues its message. A kind outside 1 to 8 gets only the shared part.
 */
#include "game/power_ups.h"

#include <algorithm>

#include "game/effects.h"
#include "game/float_texts.h"
#include "game/game_records.h"
#include "game/message_queue.h"
#include "game/ship_movement.h"
#include "screens/screen_furniture.h"
#include "support/number_text.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace game {

void CollectPowerUp(int16_t Player, const GameRules& Rules) {
    Ship& ship = Ships[Player];
    const ShipSegment& head = ship.Seg[1];
    support::PlaySoundEffect(support::PowerUpSound);
    // Only Active and Fade are cleared, so Kind and the cell are still read below, as by the bonus
    // text.
    PowerUp.Active = 0;
    PowerUp.Fade = 0;
    AddEffect(head.X, head.Y, PickUpEffect);
    screens::WhiteFlash();
    switch (PowerUp.Kind) {
        case BonusPowerUp: {
            // Example: speed 4 under a multiplier gives 4 × 50 × 2 = 400 points.
            const int32_t points = ship.Speed * 50 * (ship.MultiplierTime > 0 ? 2 : 1);
            ship.Score += points;
            AddCellFloatText(PowerUp.X, PowerUp.Y, support::NumberText(points));
            QueueMessage(Player, Rules, "Bonus " + support::NumberText(points) + "!");
            break;
        }
        case SpeedUpPowerUp:
            // The speed itself is not raised here. The ship's next crossing step adds 1, up to 8,
            // unless the ship has crashed, then clears the flag.
            PendingSpeedUp[Player] = -1;
            support::PlaySoundEffect(support::SpeedSound);
            QueueMessage(Player, Rules, "Speed Up!");
            break;
        case WeaponPowerUp:
            ship.WeaponTime = static_cast<int16_t>(ship.WeaponTime + 5);
            QueueMessage(Player, Rules, "Weapon!");
            break;
        case GhostDrivePowerUp:
            // Ghost Drive time stacks, so a second pick-up adds another Rules.GhostDriveGain.
            ship.GhostTime = static_cast<int16_t>(ship.GhostTime + Rules.GhostDriveGain);
            QueueMessage(Player, Rules, "Ghost Drive!");
            break;
        case SpeedDownPowerUp:
            // Speed never drops below 1, so at speed 1 this changes nothing.
            ship.Speed = static_cast<int16_t>(std::max(ship.Speed - 1, 1));
            QueueMessage(Player, Rules, "Speed Down!");
            break;
        case ExtraLifePowerUp:  // offered in the versus game only
            // Lives are capped at Rules.MaxLives.
            ship.Lives = static_cast<int16_t>(std::min(ship.Lives + 1, int{Rules.MaxLives}));
            QueueMessage(Player, Rules, "Extra Life!");
            break;
        case MultiplierPowerUp:
            // Multiplier time stacks by 20 per pick-up.
            ship.MultiplierTime = static_cast<int16_t>(ship.MultiplierTime + 20);
            QueueMessage(Player, Rules, "Multiplier!");
            break;
        case RefillPowerUp:
            // The taker's speed-up countdown full again, in the versus game too.
            ship.SpeedUpCountdown = SpeedUpCountdownFull;
            QueueMessage(Player, Rules, "Refill!");
            break;
        default: break;
    }
}

}  // namespace game
