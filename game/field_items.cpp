#include "game/field_items.h"

#include <algorithm>

#include "game/float_texts.h"
#include "game/game_records.h"
#include "game/item_spawn.h"
#include "game/power_ups.h"
#include "support/dice_and_geometry.h"
#include "support/number_text.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace game {

namespace {

bool HeadOn(int16_t player, const FieldItem& item) {
    const ShipSegment& head = Ships[player].Seg[1];
    return head.X == item.X && head.Y == item.Y;
}

void EatFood(int16_t player, const GameRules& rules) {
    Ship& ship = Ships[player];
    const int32_t points = FoodPoints(player);
    if (rules.ScoresPoints != 0) ship.Score += points;
    ship.SpeedUpCountdown =
        static_cast<int16_t>(std::min(ship.SpeedUpCountdown + rules.FoodCountdownGain, int{SpeedUpCountdownFull}));
    support::PlaySoundEffect(support::EatSound);
    Food.Active = 0;  // its fade step stays, so it fades out
    if (rules.ScoresPoints != 0) AddCellFloatText(Food.X, Food.Y, support::NumberText(points));
    GrowShip(player);
}

void Animate(FieldItem& item) {
    if (item.Active == -1) item.Frame = static_cast<int16_t>(item.Frame == 16 ? 1 : item.Frame + 1);
}

void RunLife(FieldItem& item) {
    if (item.Active == 0) return;
    if (item.Life > 1) {
        --item.Life;
    } else {
        item.Active = 0;
        support::PlaySoundEffect(support::BackSound);
    }
}

}  // namespace

int32_t FoodLengthPoints(int16_t Player) {
    // Worked in whole numbers: length x Life / 15 with its fraction dropped.
    return std::max<int32_t>(1, int32_t{ShipLength(Player)} * Food.Life / 15);
}

int32_t FoodPoints(int16_t Player) {
    const Ship& ship = Ships[Player];
    return FoodLengthPoints(Player) * ship.Speed * (ship.MultiplierTime > 0 ? 2 : 1);
}

void FoodStep(const GameRules& Rules) {
    if (Food.Active == -1) {
        if (Food.Fade < 6) {
            ++Food.Fade;
        } else if (Food.Kind == 1) {
            // A fully shown block lands and turns into a wall.
            Food.Active = 0;
            Food.Fade = 0;
            ArenaMap[Food.X][Food.Y] = 1;
        }
        // Whether or not a block just landed, a head on its cell eats it.
        for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player)
            if (HeadOn(player, Food)) EatFood(player, Rules);
    } else if (Food.Fade > 0) {
        --Food.Fade;
    } else {
        SpawnFood(Rules);
    }
}

void PowerUpStep(const GameRules& Rules) {
    if (PowerUp.Active == -1) {
        if (PowerUp.Fade < 6) ++PowerUp.Fade;
        for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player)
            if (HeadOn(player, PowerUp)) CollectPowerUp(player, Rules);
    } else if (PowerUp.Fade > 0) {
        --PowerUp.Fade;
    }
}

void AnimateItems() {
    Animate(Food);
    Animate(PowerUp);
}

void FoodLifeRule() { RunLife(Food); }
void PowerUpLifeRule() { RunLife(PowerUp); }

void PowerUpSpawnRule(const GameRules& Rules) {
    // The chance is rolled every second, whether or not a power-up lies on the field.
    if (support::Dice(PowerUpChanceSides, 1) == PowerUpChanceSides && PowerUp.Active == 0) SpawnPowerUp(Rules);
}

}  // namespace game
