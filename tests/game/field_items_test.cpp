// The food and the power-up: their worth, growing in, landing, eating and
// taking, expiring and fading out; the speed-up countdown, the power-up
// timers and the order of the second tick's rules.
#include <gtest/gtest.h>

#include "game/effects.h"
#include "game/field_items.h"
#include "game/float_texts.h"
#include "game/game_records.h"
#include "game/game_rules.h"
#include "game/message_queue.h"
#include "game/pools.h"
#include "game/power_ups.h"
#include "game/ship_movement.h"
#include "game/ship_timers.h"
#include "platform/virtual/virtual_platform.h"
#include "support/display.h"
#include "tests/game/game_fixture.h"
#include "tests/test_support/event_log.h"

namespace {

using namespace game;
using namespace game_fixture;
using testing_support::EventLog;

// Each test starts from FreshGame with its defaults, so the arena is only the border ring, both
// ships are cleared and the effect log and message queue are empty.
class FieldItems : public ::testing::Test {
protected:
    void SetUp() override { FreshGame(); }
};

// A food is worth the whole part of length over fifteen times life times speed doubled under multiplier.
TEST_F(FieldItems, AFoodsWorthFollowsLengthLifeSpeedAndMultiplier) {
    // The life-1 rows show small worths still come to the speed: 10 long at life 1 and speed 2
    // gives 2, and 1 long at speed 8 gives 8. Any non-zero multiplier doubles, as the 7 and the 1
    // both show: 500 long at life 15 and speed 8 gives 500 * 8 = 4000, doubled to 8000.
    const struct {
        int16_t Length, Life, Speed, Multiplier;
        int32_t Want;
    } cases[] = {
        {10, 15, 2, 0, 20}, {10, 1, 2, 0, 2},     {10, 15, 2, 7, 40},      {10, 1, 2, 7, 4},
        {1, 1, 8, 0, 8},    {123, 15, 1, 0, 123},  {247, 15, 1, 0, 247},    {500, 15, 8, 1, 8000},
    };
    // The cases share one game; LayShip blanks all segments before laying, so a 500-long case
    // leaves nothing behind for the next.
    for (const auto& c : cases) {
        // Head at (20, 12) with Dir 4, so the body lies at columns 19, 18 and so on along row 12.
        LayStraightShip(1, 20, 12, 4, c.Length, c.Speed);
        Ships[1].MultiplierTime = c.Multiplier;
        Food.Life = c.Life;
        EXPECT_EQ(FoodPoints(1), c.Want) << c.Length << " long, life " << c.Life;
    }
}

// A block grows in lands as a wall the frame after it is fully shown and a new food follows.
TEST_F(FieldItems, ABlockLandsAsAWallOnceShownThenANewFood) {
    // The food is placed away from the ship at (8, 8), so only growing in and landing are at work.
    LayStraightShip(1, 20, 12, 4, 5);
    PlaceItem(Food, 1, 8, 8, 0, 15);
    // Kind 1 starts at fade 0 and each FoodStep raises the fade by one, reaching 6 on the sixth
    // step.
    for (int16_t frame = 1; frame <= 6; ++frame) {
        FoodStep(SoloRules);
        EXPECT_EQ(Food.Fade, frame);
    }
    // While it grows in, the cell stays free and the ship could pass over it.
    EXPECT_EQ(ArenaMap[8][8], 0);
    // The step after the fade reaches 6 lands it: the item goes inactive, its fade drops to 0 and
    // the cell becomes wall 1.
    FoodStep(SoloRules);
    EXPECT_EQ(Food.Active, 0);
    EXPECT_EQ(Food.Fade, 0);
    EXPECT_EQ(ArenaMap[8][8], 1);
    // One more step puts out the next food, active and growing in again from fade 0.
    FoodStep(SoloRules);
    EXPECT_EQ(Food.Active, -1);
    EXPECT_EQ(Food.Fade, 0);

    // Any other kind stays fully shown.
    PlaceItem(Food, 4, 9, 9, 6, 15);
    // Kind 4, already at fade 6, neither lands nor changes its fade.
    FoodStep(SoloRules);
    EXPECT_EQ(Food.Active, -1);
    EXPECT_EQ(Food.Fade, 6);
}

// A head on the food eats it scores puts off the speed up and grows.
TEST_F(FieldItems, EatingScoresPutsOffTheSpeedUpAndGrows) {
    // Eating adds 10 to the countdown, held at 200 (195 goes to 200). A block eaten at fade 3
    // still grows to 4 that step and leaves no wall, but one eaten at fade 6 lands the same step,
    // walling the head's cell.
    const struct {
        const char* Name;
        int16_t Kind, Fade, Countdown;
        int16_t WantCountdown, WantFade, WantCell;
    } cases[] = {
        {"a fresh food", 5, 6, 150, 160, 6, 0},
        {"the countdown stops at 200", 5, 6, 195, 200, 6, 0},
        {"a block still growing in", 1, 3, 100, 110, 4, 0},
        {"a block in the frame it lands", 1, 6, 100, 110, 0, 1},
    };
    for (const auto& c : cases) {
        // Each case needs its own game, since score, length, arena and effect log all carry over
        // otherwise.
        FreshGame();
        LayStraightShip(1, 20, 12, 4, 10, 2);
        Ships[1].SpeedUpCountdown = c.Countdown;
        PlaceItem(Food, c.Kind, 20, 12, c.Fade, 15);
        FoodStep(SoloRules);
        EXPECT_EQ(Food.Active, 0) << c.Name;
        EXPECT_EQ(Food.Fade, c.WantFade) << c.Name;
        EXPECT_EQ(ArenaMap[20][12], c.WantCell) << c.Name;
        // The worth is 20: 10 long at life 15 and speed 2, with no multiplier, as in the worth
        // table.
        EXPECT_EQ(Ships[1].Score, 20) << c.Name;
        EXPECT_EQ(Ships[1].SpeedUpCountdown, c.WantCountdown) << c.Name;
        // The ship grows by one segment, from 10 to 11.
        EXPECT_EQ(ShipLength(1), 11) << c.Name;
        EXPECT_EQ(EventLog().EffectNames(), (std::vector<std::string>{"eat", "score"})) << c.Name;
        EXPECT_EQ(FloatTexts[1].Text, "20") << c.Name;
        // The score text sits at x = 16 * 19 + 8 = 312 and y = 16 * 11 - 8 = 168 for the head cell
        // (20, 12).
        EXPECT_EQ(FloatTexts[1].X, 16 * 19 + 8) << c.Name;
        EXPECT_EQ(FloatTexts[1].Y, 16 * 11 - 8) << c.Name;
    }
}

// A block eaten as it lands cuts the ship behind its head at the next crossing.
TEST_F(FieldItems, ABlockEatenAsItLandsCutsBehindTheHead) {
    // A 6-long ship at speed 4, head on the block's cell.
    LayStraightShip(1, 20, 12, 4, 6, 4);
    Ships[1].Seg[1].OffX = 4;  // heads on the moment for a speed of 4
    for (int16_t i = 2; i <= 6; ++i) Ships[1].Seg[i].OffX = 4;
    // Fade 6 makes the block land in the same step it is eaten.
    PlaceItem(Food, 1, 20, 12, 6, 15);
    FoodStep(SoloRules);
    // ASSERT, not EXPECT: the rest only means anything once the wall is under the ship.
    ASSERT_EQ(ArenaMap[20][12], 1);
    // Three frames move the segments; a crossing is handled only on a frame that sets CellCrossed.
    for (int frame = 0; frame < 3; ++frame) {
        MoveSegments(1);
        if (CellCrossed[1] != 0) CrossingStep(1);
    }
    // The head has crossed into column 21, away from the new wall.
    EXPECT_EQ(Ships[1].Seg[1].X, 21);
    // The wall cut everything behind the head, leaving length 1 out of the 7 reached by eating,
    // with the speed unchanged.
    EXPECT_EQ(ShipLength(1), 1);
    EXPECT_EQ(Ships[1].Speed, 4);
    EXPECT_EQ(EventLog().EffectNames().back(), "trap");
}

// An item lives its seconds then fades out over six frames before a new food spawns.
TEST_F(FieldItems, AnItemLivesThenFadesInSixFramesThenNewFood) {
    LayStraightShip(1, 20, 12, 4, 5);
    // Each item comes with its own per-second life rule and starting life: 15 seconds for food, 10
    // for a power-up.
    const struct {
        FieldItem* Item;
        void (*Rule)();
        int16_t Life;
    } items[] = {{&Food, &FoodLifeRule, 15}, {&PowerUp, &PowerUpLifeRule, 10}};
    for (const auto& it : items) {
        PlaceItem(*it.Item, 3, 5, 5, 6, it.Life);
        int ticks = 0;
        // The rule is called once a second until the item goes inactive; the count must equal its
        // life.
        while (it.Item->Active != 0) {
            it.Rule();
            ++ticks;
        }
        EXPECT_EQ(ticks, it.Life);
        EXPECT_EQ(EventLog().EffectNames().back(), "back");
        // Expiry plays "back" and leaves the fade at 6, where the fade-out begins.
        EXPECT_EQ(it.Item->Fade, 6);
        it.Rule();  // an inactive item's life no longer runs
        EXPECT_EQ(it.Item->Life, 1);
    }
    // The frame steps then lower both fades by one, 5 down to 0, with the food still inactive.
    for (int16_t frame = 1; frame <= 6; ++frame) {
        FoodStep(SoloRules);
        PowerUpStep(SoloRules);
        EXPECT_EQ(Food.Fade, 6 - frame);
        EXPECT_EQ(PowerUp.Fade, 6 - frame);
        EXPECT_EQ(Food.Active, 0);
    }
    // The step after fade 0 puts out a new food; the power-up is not brought back here.
    FoodStep(SoloRules);
    PowerUpStep(SoloRules);
    EXPECT_EQ(Food.Active, -1);
    EXPECT_EQ(PowerUp.Active, 0);  // power-ups come only by chance
}

// Each kind is taken by a head on its cell while it is still growing in (fade 2). Taking it
// flashes the screen, adds the kind's text after the queued "Weapon!|", and changes only that
// kind's field: bonus 150 (300 under a multiplier), a pending speed-up, weapon 2 to 7, ghost 4 to
// 19, speed down by one but not below 1, multiplier 5 to 25, and the countdown refilled from 50 to
// 200.
TEST_F(FieldItems, TakingAPowerUpFlashesAndAppliesItsKind) {
    // The ship values compared after a take, grouped so each case states them in one line.
    struct Fields {
        double Score;
        int16_t Speed, Pending, Weapon, Ghost, Multiplier, Countdown;
    };
    const struct {
        int16_t Kind, Speed, Multiplier;
        const char* Text;
        Fields Want;
        std::vector<std::string> Sounds;
    } cases[] = {
        {BonusPowerUp, 3, 0, "Bonus 150!|", {150, 3, 0, 2, 4, 0, 50}, {"pup", "score"}},
        {BonusPowerUp, 3, 9, "Bonus 300!|", {300, 3, 0, 2, 4, 9, 50}, {"pup", "score"}},
        {SpeedUpPowerUp, 8, 0, "Speed Up!|", {0, 8, -1, 2, 4, 0, 50}, {"pup", "speed"}},
        {WeaponPowerUp, 3, 0, "Weapon!|", {0, 3, 0, 7, 4, 0, 50}, {"pup"}},
        {GhostDrivePowerUp, 3, 0, "Ghost Drive!|", {0, 3, 0, 2, 19, 0, 50}, {"pup"}},
        {SpeedDownPowerUp, 3, 0, "Speed Down!|", {0, 2, 0, 2, 4, 0, 50}, {"pup"}},
        {SpeedDownPowerUp, 1, 0, "Speed Down!|", {0, 1, 0, 2, 4, 0, 50}, {"pup"}},
        {MultiplierPowerUp, 3, 5, "Multiplier!|", {0, 3, 0, 2, 4, 25, 50}, {"pup"}},
        {RefillPowerUp, 3, 0, "Refill!|", {0, 3, 0, 2, 4, 0, 200}, {"pup"}},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 20, 12, 4, 5, c.Speed);
        Ship& ship = Ships[1];
        ship.MultiplierTime = c.Multiplier;
        ship.WeaponTime = 2;
        ship.GhostTime = 4;
        ship.SpeedUpCountdown = 50;
        // A message already queued shows that the new text is appended rather than replacing it.
        MessageQueue = "Weapon!|";
        PlaceItem(PowerUp, c.Kind, 20, 12, 2, 10);
        // The count of presented frames before the step; the flash must present exactly one more.
        const int32_t presents = platform::virt::PresentCount();
        PowerUpStep(SoloRules);
        EXPECT_EQ(PowerUp.Active, 0) << c.Text;
        EXPECT_EQ(PowerUp.Fade, 0) << c.Text;
        EXPECT_EQ(Effects[1].Kind, PickUpEffect) << c.Text;
        EXPECT_EQ(Effects[1].X, 20) << c.Text;
        EXPECT_EQ(platform::virt::PresentCount(), presents + 1) << c.Text;
        // The centre pixel of the 640 x 480 frame is white during the flash.
        EXPECT_EQ(platform::virt::LastPresented().Pixel(320, 240), 0xFFFFFFu) << c.Text;
        EXPECT_EQ(MessageQueue, std::string("Weapon!|") + c.Text);
        EXPECT_EQ(EventLog().EffectNames(), c.Sounds) << c.Text;
        // Gathered into a Fields so each value can be checked on its own against the case.
        const Fields got{ship.Score,     ship.Speed,          PendingSpeedUp[1], ship.WeaponTime,
                       ship.GhostTime, ship.MultiplierTime, ship.SpeedUpCountdown};
        EXPECT_EQ(got.Score, c.Want.Score) << c.Text;
        EXPECT_EQ(got.Speed, c.Want.Speed) << c.Text;
        EXPECT_EQ(got.Pending, c.Want.Pending) << c.Text;
        EXPECT_EQ(got.Weapon, c.Want.Weapon) << c.Text;
        EXPECT_EQ(got.Ghost, c.Want.Ghost) << c.Text;
        EXPECT_EQ(got.Multiplier, c.Want.Multiplier) << c.Text;
        EXPECT_EQ(got.Countdown, c.Want.Countdown) << c.Text;
    }
}

// A power up grows in untouched and fades away when not taken.
TEST_F(FieldItems, AnUntakenPowerUpGrowsInAndFadesAway) {
    // The power-up lies at (8, 8), off the ship, so nothing takes it.
    LayStraightShip(1, 20, 12, 4, 5);
    PlaceItem(PowerUp, 3, 8, 8, 5, 10);
    // One step grows it from fade 5 to 6, and a second keeps it at 6 with no sound, still active.
    PowerUpStep(SoloRules);
    PowerUpStep(SoloRules);
    EXPECT_EQ(PowerUp.Fade, 6);
    EXPECT_EQ(PowerUp.Active, -1);
    EXPECT_TRUE(EventLog().EffectNames().empty());
}

// The speed up countdown runs out every two hundred quarters at any speed.
TEST_F(FieldItems, TheSpeedUpCountdownIs200QuartersAtAnySpeed) {
    // Speeds 2 and 8 show the countdown does not depend on speed, and that 8 is the top speed.
    for (int16_t speed : {2, 8}) {
        FreshGame();
        LayStraightShip(1, 20, 12, 4, 5, speed);
        Ships[1].SpeedUpCountdown = 2;
        // From 2 the first quarter only counts down to 1.
        QuarterSecondRule(1);
        EXPECT_EQ(Ships[1].SpeedUpCountdown, 1);
        EXPECT_EQ(PendingSpeedUp[1], 0);
        const int32_t presents = platform::virt::PresentCount();
        // The quarter that runs out refills the countdown to 200, marks a pending speed-up, queues
        // the message, plays "speed" and presents one frame.
        QuarterSecondRule(1);
        EXPECT_EQ(Ships[1].SpeedUpCountdown, 200);
        EXPECT_EQ(PendingSpeedUp[1], -1);
        EXPECT_EQ(MessageQueue, "Speed Up!|");
        EXPECT_EQ(EventLog().EffectNames(), std::vector<std::string>{"speed"});
        EXPECT_EQ(platform::virt::PresentCount(), presents + 1);
        // The pending speed-up is applied at the next crossing: 2 becomes 3, and 8 stays 8.
        CrossingStep(1);
        EXPECT_EQ(Ships[1].Speed, speed == 8 ? 8 : speed + 1);
    }
}

// Ghost drive and multiplier warn in their last three seconds and end with the back sound.
TEST_F(FieldItems, TimedPowerUpsWarnForThreeSecondsThenEnd) {
    // Each rule is paired with a pointer to the Ship timer it runs, so one loop checks both.
    const struct {
        void (*Rule)(int16_t);
        int16_t Ship::*Timer;
    } timers[] = {{&GhostDriveRule, &Ship::GhostTime}, {&MultiplierRule, &Ship::MultiplierTime}};
    for (const auto& t : timers) {
        FreshGame();
        // From 5, six calls: the first is silent, the next four warn with "counta", the fourth of
        // them also ending the power-up with "back", and the sixth does nothing and leaves the
        // timer at 0.
        Ships[1].*t.Timer = 5;
        std::vector<std::vector<std::string>> perSecond;
        for (int second = 0; second < 6; ++second) {
            // The log keeps every sound, so only the names added by this call are kept for each
            // second.
            const size_t before = EventLog().EffectNames().size();
            t.Rule(1);
            const auto all = EventLog().EffectNames();
            perSecond.emplace_back(all.begin() + static_cast<long>(before), all.end());
        }
        EXPECT_EQ(perSecond, (std::vector<std::vector<std::string>>{
                                 {}, {"counta"}, {"counta"}, {"counta"}, {"counta", "back"}, {}}));
        EXPECT_EQ(Ships[1].*t.Timer, 0);
    }
}

// The second rules run food power up weapon ghost drive multiplier then the spawn chance.
TEST_F(FieldItems, TheSecondRulesRunInTheirOrder) {
    // Both items are on their last second and the timers are set so each rule makes a sound.
    LayStraightShip(1, 20, 12, 4, 5);
    PlaceItem(Food, 3, 5, 5, 6, 1);
    PlaceItem(PowerUp, 3, 6, 6, 6, 1);
    Ships[1].WeaponTime = 3;
    Ships[1].GhostTime = 1;
    Ships[1].MultiplierTime = 2;
    // The expected order: food and power-up expire ("back", "back"), the weapon fires ("shot"),
    // ghost drive warns and ends ("counta", "back"), and the multiplier warns ("counta"); the
    // spawn chance adds no sound.
    RunSecondRules(SoloRules);
    EXPECT_EQ(EventLog().EffectNames(), (std::vector<std::string>{"back", "back", "shot", "counta", "back", "counta"}));
    // The shot starts at column 21, one cell ahead of the head at 20.
    EXPECT_EQ(Shots[1].X, 21);
}

// The frame counter wraps from 16 to 1, then counts on to 2; an inactive item's frame stays where
// it was.
TEST_F(FieldItems, TheAnimationRunsOneToSixteenForActiveItemsOnly) {
    PlaceItem(Food, 3, 5, 5, 6, 15);
    Food.Frame = 16;
    PlaceItem(PowerUp, 3, 6, 6, 6, 1);
    PowerUp.Frame = 4;
    PowerUp.Active = 0;
    AnimateItems();
    EXPECT_EQ(Food.Frame, 1);
    EXPECT_EQ(PowerUp.Frame, 4);
    AnimateItems();
    EXPECT_EQ(Food.Frame, 2);
}

}  // namespace
