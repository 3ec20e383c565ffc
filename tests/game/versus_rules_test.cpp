// The rules of the versus game: two ships in their order, the crash and cut
// tests between them, Ghost Drive of either ship, the versus food and
// power-ups with the players' names in their texts, the two speed-up
// countdowns, the once-per-second rules for two ships, and the shots that hit
// either ship, heads included.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/effects.h"
#include "game/field_items.h"
#include "game/float_texts.h"
#include "game/game_records.h"
#include "game/game_rules.h"
#include "game/head_tests.h"
#include "game/item_drawing.h"
#include "game/item_spawn.h"
#include "game/message_queue.h"
#include "game/pools.h"
#include "game/power_ups.h"
#include "game/ship_movement.h"
#include "game/ship_timers.h"
#include "game/shots.h"
#include "platform/virtual/virtual_platform.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "tests/game/game_fixture.h"
#include "tests/test_support/event_log.h"

namespace {

using namespace game;
using namespace game_fixture;
using testing_support::EventLog;

class TwoShips : public ::testing::Test {
protected:
    void SetUp() override { FreshGame(); }
};

// The ship rules of one frame: ship 1's, then ship 2's.
void ShipFrame() {
    RunShipRules(1, VersusRules);
    RunShipRules(2, VersusRules);
}

// Ship 1 drives its head into the cell of ship 2's head: ship 1 is tested
// against where ship 2 stood at the end of the last frame, ship 2 against
// where ship 1 is now.
TEST_F(TwoShips, HeadsMeetingInOneFrameDestroyOneOrBothShips) {
    const struct {
        const char* Name;
        float OffY2;  // ship 2's head on (11, 10), heading up
        bool Ship2Lost;
    } cases[] = {
        {"ship 2's head stays in the cell", 0, true},
        {"ship 2's head leaves the cell", -15, false},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 10, 10, 4, 5);
        for (int16_t i = 1; i <= 5; ++i) Ships[1].Seg[i].OffX = 14;  // entering the next cells now
        LayStraightShip(2, 11, 10, 1, 5);
        Ships[2].Seg[1].OffY = c.OffY2;
        ShipFrame();
        EXPECT_EQ(Ships[1].Seg[1].X, 11) << c.Name;
        EXPECT_EQ(Ships[1].Speed, 0) << c.Name;
        EXPECT_EQ(Ships[2].Speed, c.Ship2Lost ? 0 : 2) << c.Name;
    }
}

// A head is destroyed by the other ship's body, and by its own from segment 3 on.
TEST_F(TwoShips, HeadLostOnOtherBodyOrOwnFromSegmentThree) {
    const struct {
        const char* Name;
        int16_t Ship, Segment;  // the segment laid on ship 1's head cell after its move
        int16_t Active;
        bool Lost;
    } cases[] = {
        {"the other ship's body", 2, 7, -1, true},
        {"the other ship's tail end", 2, 500, -1, true},
        {"a marked but not yet cut segment (Active 1)", 2, 7, 1, true},
        {"an inactive segment", 2, 7, 0, false},
        {"its own segment 3", 1, 3, -1, true},
        {"its own segment 2", 1, 2, -1, false},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 10, 10, 4, 5);
        LayStraightShip(2, 30, 20, 4, 8);
        Ship& other = Ships[c.Ship];
        other.Seg[c.Segment] = {10, 10, 0, 0, c.Active, 0, 0};
        HeadCrashTests(1, VersusRules);
        EXPECT_EQ(Ships[1].Speed, c.Lost ? 0 : 2) << c.Name;
        EXPECT_EQ(Ships[2].Speed, 2) << c.Name;
    }
}

// Ghost Drive on either ship lets both through bodies, but not through walls.
TEST_F(TwoShips, EitherGhostLetsBothThroughBodiesNotWalls) {
    const struct {
        const char* Name;
        int16_t Ghost1, Ghost2;
        bool Wall;
        bool Lost;
    } cases[] = {
        {"no ghost: the other's body", 0, 0, false, true},
        {"ship 2 a ghost: through its body", 0, 5, false, false},
        {"ship 1 a ghost: through the other's body", 5, 0, false, false},
        {"ship 2 a ghost, ship 1 into a wall", 0, 5, true, true},
        {"ship 1 a ghost, into a wall", 5, 0, true, false},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 10, 10, 4, 5);
        LayShip(2, {{20, 20}, {20, 21}, {10, 10}, {10, 11}}, 1);
        Ships[1].Seg[4] = {10, 10, 0, 0, -1, 4, 0};  // its own body too
        Ships[1].GhostTime = c.Ghost1;
        Ships[2].GhostTime = c.Ghost2;
        if (c.Wall) ArenaMap[10][10] = 2;
        HeadCrashTests(1, VersusRules);
        EXPECT_EQ(Ships[1].Speed, c.Lost ? 0 : 2) << c.Name;
    }
}

// The wall test comes in every frame: a block that lands under a head is
// eaten by that ship at once, and the next frame's test destroys it unless
// its head has moved on or it has Ghost Drive.
TEST_F(TwoShips, BlockLandingUnderAHeadIsEatenThenCrashes) {
    const struct {
        const char* Name;
        float OffX;  // ship 1's head offset before the next frame's move
        int16_t Ghost;
        bool Lost;
    } cases[] = {
        {"still on the cell", 0, 0, true},
        {"moved on to the next cell", 14, 0, false},
        {"a ghost", 0, 5, false},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 10, 10, 4, 5);
        LayStraightShip(2, 30, 20, 4, 5);
        PlaceItem(Food, 1, 10, 10, 6, 20);
        FoodStep(VersusRules);
        EXPECT_EQ(ArenaMap[10][10], 1) << c.Name;
        EXPECT_EQ(ShipLength(1), 6) << c.Name;
        EXPECT_EQ(EventLog().EffectNames(), std::vector<std::string>{"eat"}) << c.Name;
        Ships[1].Seg[1].OffX = c.OffX;
        Ships[1].GhostTime = c.Ghost;
        ShipFrame();
        EXPECT_EQ(Ships[1].Speed, c.Lost ? 0 : 2) << c.Name;
    }
}

// The movement step makes no self-crash test and the crossing step no wall crash.
TEST_F(TwoShips, HeadTestsLeftOutOfMovementAndCrossing) {
    // A 2 x 2 loop: the solo movement step finds segment 4 on the head's cell.
    LayShip(1, {{10, 10}, {11, 10}, {11, 11}, {10, 11}, {9, 11}}, 1);
    Ships[1].Seg[1].OffY = -14;
    Ships[1].Seg[4] = {10, 9, 0, 0, -1, 3, 0};
    MoveSegments(1, VersusRules);
    EXPECT_EQ(Ships[1].Speed, 2);
    MoveSegments(1, SoloRules);
    EXPECT_EQ(Ships[1].Speed, 0);

    FreshGame();
    LayStraightShip(1, 10, 10, 4, 3);
    ArenaMap[10][10] = 1;
    CrossingStep(1, VersusRules);
    EXPECT_EQ(Ships[1].Speed, 2);
    HeadCrashTests(1, VersusRules);
    EXPECT_EQ(Ships[1].Speed, 0);
}

// Where the ships' bodies share a cell (left from a Ghost Drive), the ship
// whose crossing step comes first loses its tail from that cell, leaving
// debris where the cells are free; the other keeps its segment there.
TEST_F(TwoShips, FirstCrossingShipLosesTailFromSharedCell) {
    LayStraightShip(1, 20, 10, 4, 8);  // segment 5 on (16, 10)
    LayStraightShip(2, 16, 6, 1, 8);   // segment 5 on (16, 10)
    CrossingStep(1, VersusRules);
    EXPECT_EQ(ShipLength(1), 4);
    for (int16_t x = 13; x <= 16; ++x) EXPECT_EQ(ArenaMap[x][10], 2) << x;
    EXPECT_EQ(ShipLength(2), 8);
    EXPECT_EQ(Ships[2].Seg[5].Active, -1);
    EXPECT_EQ(EventLog().EffectNames(), std::vector<std::string>{"trap"});
    // Under Ghost Drive of either ship nothing is cut.
    FreshGame();
    LayStraightShip(1, 20, 10, 4, 8);
    LayStraightShip(2, 16, 6, 1, 8);
    Ships[2].GhostTime = 1;
    CrossingStep(1, VersusRules);
    EXPECT_EQ(ShipLength(1), 8);
    EXPECT_TRUE(EventLog().EffectNames().empty());
}

// The cut by overlap where two ships share the arena cuts the crossing ship
// from the crossing segment itself, whichever index is lower, with a trap for
// each segment found on its cell; the lookup must find exactly what a scan of
// both ships, each from segment 2 to 500, finds.
TEST_F(TwoShips, CutsAsThePlainScanOfBothShips) {
    const auto plainCuts = [](Ship (&ships)[ShipCount + 1], int16_t p, ArenaCells& arena, int& traps) {
        Ship& ship = ships[p];
        const auto cutTail = [&](int16_t from) { PlainCutTail(ship, arena, from); };
        for (int16_t i = MaxSegments; i >= 2; --i) {
            const ShipSegment& s = ship.Seg[i];
            if (s.Active == 0) continue;
            if ((arena[s.X][s.Y] > 0 && ship.GhostTime == 0) || s.Cut != 0) {
                ++traps, cutTail(i);
                continue;
            }
            for (int16_t q = 1; q <= 2; ++q)
                for (int16_t k = 2; k <= MaxSegments; ++k) {
                    const ShipSegment& o = ships[q].Seg[k];
                    if (q == p && k == i) continue;
                    if (ship.GhostTime != 0 || ships[q].GhostTime != 0) continue;
                    if (o.Active != -1 || o.X != s.X || o.Y != s.Y) continue;
                    ++traps, cutTail(i);
                }
        }
    };
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        FreshGame(seed);
        Roller roll(seed);
        for (int16_t q = 1; q <= 2; ++q) {
            LayCrowdedShip(q, roll);
            Ships[q].GhostTime = roll(5) == 0 ? 3 : 0;
        }
        for (int wall = roll(3); wall > 0; --wall) ArenaMap[10 + roll(5)][10 + roll(4)] = 1;
        const auto p = static_cast<int16_t>(1 + roll(2));
        ArenaCells arena;
        std::copy(&ArenaMap[0][0], &ArenaMap[0][0] + sizeof(arena) / sizeof(int16_t), &arena[0][0]);
        Ship want[ShipCount + 1];
        std::copy(Ships, Ships + ShipCount + 1, want);
        int traps = 0;
        plainCuts(want, p, arena, traps);
        CrossingStep(p, VersusRules);
        for (int16_t q = 1; q <= 2; ++q)
            for (int16_t i = 1; i <= MaxSegments; ++i)
                ASSERT_EQ(Ships[q].Seg[i].Active, want[q].Seg[i].Active)
                    << "seed " << seed << " ship " << q << " segment " << i;
        ASSERT_TRUE(std::equal(&arena[0][0], &arena[0][0] + sizeof(arena) / sizeof(int16_t), &ArenaMap[0][0]))
            << "seed " << seed;
        ASSERT_EQ(EventLog().EffectNames().size(), static_cast<size_t>(traps)) << "seed " << seed;
        ASSERT_EQ(Ships[p].Speed, 2) << "seed " << seed;  // no wall crash at the end
    }
}

// Both heads on the food: both eat it, without points, each putting off its own speed-up.
TEST_F(TwoShips, BothHeadsOnTheFoodBothEatIt) {
    LayShip(1, {{10, 10}, {11, 10}, {12, 10}}, 3);
    LayShip(2, {{10, 10}, {10, 11}}, 1);
    Ships[1].SpeedUpCountdown = 100;
    Ships[2].SpeedUpCountdown = 190;
    Ships[1].Speed = 0;  // destroyed in this frame's body test: it eats all the same
    PlaceItem(Food, 5, 10, 10, 6, 20);
    FoodStep(VersusRules);
    EXPECT_EQ(ShipLength(1), 4);
    EXPECT_EQ(ShipLength(2), 3);
    EXPECT_EQ(Ships[1].SpeedUpCountdown, 115);
    EXPECT_EQ(Ships[2].SpeedUpCountdown, 200);
    EXPECT_EQ(Ships[1].Score, 0);
    EXPECT_EQ(Ships[2].Score, 0);
    EXPECT_EQ(FloatTexts[1].Active, 0);
    EXPECT_EQ(EventLog().EffectNames(), (std::vector<std::string>{"eat", "eat"}));
    EXPECT_EQ(Food.Active, 0);
    EXPECT_EQ(Food.Fade, 6);  // it fades out
}

// A food lives 20 seconds and never spawns as a block on the start rows.
TEST_F(TwoShips, FoodLives20sNoBlockOnTheStartRows) {
    // Only row 7 and row 19 are free beyond the heads' lines.
    std::vector<Cell> open;
    for (int16_t x = 2; x <= 35; ++x) open.push_back({x, 7}), open.push_back({x, 19});
    for (int16_t y = 2; y <= 24; ++y) open.push_back({2, y}), open.push_back({35, y});
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        FreshGame(seed);
        WallEverythingBut(open);
        LayShip(1, {{2, 12}}, 1);
        LayShip(2, {{35, 13}}, 2);
        Food = {};
        FoodStep(VersusRules);
        ASSERT_EQ(Food.Active, -1) << seed;
        EXPECT_TRUE(Food.Y == 7 || Food.Y == 19) << seed << ": " << Food.X << "," << Food.Y;
        EXPECT_NE(Food.Kind, 1) << seed;
        EXPECT_EQ(Food.Life, 20);
    }
}

TEST_F(TwoShips, NoItemSpawnsOnEitherHeadsLineNorUnderEitherShip) {
    const struct {
        const char* Name;
        void (*Arrange)();
        Cell Want;
    } cases[] = {
        {"ship 2's head column", [] { Ships[2].Seg[1].X = 2; }, {3, 2}},
        {"ship 2's head row", [] { Ships[2].Seg[1].Y = 2; }, {2, 3}},
        {"ship 2's body", [] { Ships[2].Seg[3].X = 2, Ships[2].Seg[3].Y = 2; }, {3, 2}},
        {"the food on it", [] { Food.Active = -1, Food.X = 2, Food.Y = 2; }, {3, 2}},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 20, 12, 4, 5);
        LayStraightShip(2, 20, 16, 4, 5);
        c.Arrange();
        int16_t x = 0, y = 0;
        ASSERT_TRUE(FindSpawnCell(VersusRules, Food, x, y, 0)) << c.Name;
        EXPECT_EQ(x, c.Want.X) << c.Name;
        EXPECT_EQ(y, c.Want.Y) << c.Name;
    }
}

// A power-up lives 15 seconds and is taken as drawn from the versus list.
TEST_F(TwoShips, PowerUpLives15sTakenAsDrawnFromItsList) {
    int seen[9] = {};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        FreshGame(seed);
        LayStraightShip(1, 20, 12, 4, 5, 8);  // at speed 8 a Speed Up is not picked again
        LayStraightShip(2, 20, 16, 4, 5, 1);  // nor a Speed Down at speed 1
        SpawnPowerUp(VersusRules);
        ASSERT_EQ(PowerUp.Active, -1);
        EXPECT_EQ(PowerUp.Life, 15);
        ++seen[PowerUp.Kind];
    }
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[7], 0);
    for (int kind : {2, 3, 4, 5, 6, 8}) EXPECT_GT(seen[kind], 25) << kind;
}

// Taking a power-up acts on the taker and queues its text with the player's name.
TEST_F(TwoShips, PowerUpActsOnTheTakerAndNamesHim) {
    struct Fields {
        int16_t Speed, Pending, Weapon, Ghost, Lives, Countdown;
    };
    const struct {
        int16_t Kind, Player, Speed, Lives;
        const char* Text;
        Fields Want;
        std::vector<std::string> Sounds;
    } cases[] = {
        {SpeedUpPowerUp, 1, 8, 3, "P1 Speed Up!|", {8, -1, 2, 4, 3, 50}, {"pup", "speed"}},
        {WeaponPowerUp, 2, 3, 3, "P2 Weapon!|", {3, 0, 7, 4, 3, 50}, {"pup"}},
        {GhostDrivePowerUp, 2, 3, 3, "P2 Ghost Drive!|", {3, 0, 2, 14, 3, 50}, {"pup"}},
        {SpeedDownPowerUp, 1, 1, 3, "P1 Speed Down!|", {1, 0, 2, 4, 3, 50}, {"pup"}},
        {ExtraLifePowerUp, 2, 3, 3, "P2 Extra Life!|", {3, 0, 2, 4, 4, 50}, {"pup"}},
        {ExtraLifePowerUp, 1, 3, 5, "P1 Extra Life!|", {3, 0, 2, 4, 5, 50}, {"pup"}},
        {RefillPowerUp, 2, 3, 3, "P2 Refill!|", {3, 0, 2, 4, 3, 200}, {"pup"}},
    };
    for (const auto& c : cases) {
        FreshGame();
        const int16_t other = c.Player == 1 ? 2 : 1;
        LayStraightShip(c.Player, 20, 12, 4, 5, c.Speed);
        LayStraightShip(other, 20, 16, 4, 5, 4);
        for (int16_t p = 1; p <= 2; ++p) {
            Ships[p].WeaponTime = 2, Ships[p].GhostTime = 4, Ships[p].SpeedUpCountdown = 50;
            Ships[p].Lives = c.Lives;
        }
        MessageQueue = "P1 Weapon!|";
        PlaceItem(PowerUp, c.Kind, 20, 12, 2, 15);
        PowerUpStep(VersusRules);
        EXPECT_EQ(PowerUp.Active, 0) << c.Text;
        EXPECT_EQ(MessageQueue, std::string("P1 Weapon!|") + c.Text);
        EXPECT_EQ(EventLog().EffectNames(), c.Sounds) << c.Text;
        EXPECT_EQ(platform::virt::LastPresented().Pixel(320, 240), 0xFFFFFFu) << c.Text;  // the flash
        const Ship& ship = Ships[c.Player];
        const Fields got{ship.Speed, PendingSpeedUp[c.Player], ship.WeaponTime, ship.GhostTime, ship.Lives,
                         ship.SpeedUpCountdown};
        EXPECT_EQ(got.Speed, c.Want.Speed) << c.Text;
        EXPECT_EQ(got.Pending, c.Want.Pending) << c.Text;
        EXPECT_EQ(got.Weapon, c.Want.Weapon) << c.Text;
        EXPECT_EQ(got.Ghost, c.Want.Ghost) << c.Text;
        EXPECT_EQ(got.Lives, c.Want.Lives) << c.Text;
        EXPECT_EQ(got.Countdown, c.Want.Countdown) << c.Text;
        // The other ship is left alone.
        EXPECT_EQ(Ships[other].WeaponTime, 2) << c.Text;
        EXPECT_EQ(Ships[other].SpeedUpCountdown, 50) << c.Text;
        EXPECT_EQ(Ships[other].Lives, c.Lives) << c.Text;
        EXPECT_EQ(PendingSpeedUp[other], 0) << c.Text;
    }
}

TEST_F(TwoShips, BothHeadsOnAPowerUpBothTakeIt) {
    LayShip(1, {{10, 10}, {11, 10}}, 3);
    LayShip(2, {{10, 10}, {10, 11}}, 1);
    PlaceItem(PowerUp, WeaponPowerUp, 10, 10, 6, 15);
    const int32_t presents = platform::virt::PresentCount();
    PowerUpStep(VersusRules);
    EXPECT_EQ(Ships[1].WeaponTime, 5);
    EXPECT_EQ(Ships[2].WeaponTime, 5);
    EXPECT_EQ(MessageQueue, "P1 Weapon!|P2 Weapon!|");
    EXPECT_EQ(platform::virt::PresentCount(), presents + 2);
}

TEST_F(TwoShips, TheTwoSpeedUpCountdownsRunSideBySide) {
    LayStraightShip(1, 20, 12, 4, 5, 3);
    LayStraightShip(2, 20, 16, 4, 5, 8);
    Ships[1].SpeedUpCountdown = 3;
    Ships[2].SpeedUpCountdown = 1;
    for (int16_t p = 1; p <= 2; ++p) QuarterSecondRule(p, VersusRules);
    EXPECT_EQ(Ships[1].SpeedUpCountdown, 2);
    EXPECT_EQ(Ships[2].SpeedUpCountdown, 200);
    EXPECT_EQ(PendingSpeedUp[1], 0);
    EXPECT_EQ(PendingSpeedUp[2], -1);
    EXPECT_EQ(MessageQueue, "P2 Speed Up!|");
    EXPECT_EQ(EventLog().EffectNames(), std::vector<std::string>{"speed"});
    CrossingStep(2, VersusRules);
    EXPECT_EQ(Ships[2].Speed, 8);  // at 8 it stays 8
    EXPECT_EQ(PendingSpeedUp[2], 0);
}

// The second rules run the items, then both weapons, then both Ghost Drives, without a Multiplier.
TEST_F(TwoShips, SecondRulesInTheirOrderForBothShips) {
    LayStraightShip(1, 20, 12, 4, 5);
    LayStraightShip(2, 10, 16, 3, 5);
    PlaceItem(Food, 3, 5, 5, 6, 1);
    PlaceItem(PowerUp, 3, 6, 6, 6, 2);
    Ships[1].WeaponTime = 3;
    Ships[2].WeaponTime = 1;
    Ships[1].GhostTime = 1;
    Ships[2].GhostTime = 2;
    Ships[1].MultiplierTime = 2;  // never set in a match: no rule runs it down
    RunSecondRules(VersusRules);
    EXPECT_EQ(EventLog().EffectNames(), (std::vector<std::string>{"back", "shot", "shot", "counta", "back", "counta"}));
    EXPECT_EQ(PowerUp.Life, 1);
    EXPECT_EQ(Shots[1].X, 21);
    EXPECT_EQ(Shots[2].X, 9);
    EXPECT_EQ(Ships[1].MultiplierTime, 2);
    // Player 2's weapon ran out: its mark lies over the right-hand panel.
    EXPECT_EQ(support::GFXPage.Pixel(625, 373), 0xFFFFFFu);
    EXPECT_EQ(support::GFXPage.Pixel(15, 373), 0u);
}

// A shot blasts walls for nothing and hits either ship, heads included.
TEST_F(TwoShips, ShotsHitEitherShipHeadsIncluded) {
    const struct {
        const char* Name;
        int16_t Ship;
        int16_t Segment;
        bool Destroyed;
    } cases[] = {
        {"the firing ship's own head", 1, 1, true},
        {"the other ship's head", 2, 1, true},
        {"the other ship's body", 2, 4, false},
        {"segment 500 of a full ship", 2, 500, false},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 20, 12, 4, 5);
        LayStraightShip(2, 30, 20, 4, 5);
        if (c.Segment == 500) LayStraightShip(2, 30, 20, 1, 500), Ships[2].GhostTime = 1;
        Ship& target = Ships[c.Ship];
        target.Seg[c.Segment].X = 8;
        target.Seg[c.Segment].Y = 12;
        FireShot(10, 12, 3);  // flying left from (10, 12)
        for (int frame = 0; frame < 4; ++frame) UpdateShots(1, VersusRules);
        EXPECT_EQ(Shots[1].Active, 0) << c.Name;
        EXPECT_EQ(target.Seg[c.Segment].Active, 0) << c.Name;
        EXPECT_EQ(target.Speed, c.Destroyed ? 0 : 2) << c.Name;
        if (c.Segment < MaxSegments) {
            EXPECT_EQ(target.Seg[c.Segment + 1].Active, 0) << c.Name;
            EXPECT_EQ(target.Seg[c.Segment + 2].Cut, -1) << c.Name;
        } else {
            EXPECT_EQ(target.Seg[499].Active, -1) << c.Name;
        }
        EXPECT_EQ(Ships[c.Ship == 1 ? 2 : 1].Speed, 2) << c.Name;
    }

    // A wall is blasted free, but nothing scores.
    FreshGame();
    LayStraightShip(1, 20, 12, 4, 5);
    LayStraightShip(2, 30, 20, 4, 5);
    ArenaMap[8][12] = 1;
    FireShot(10, 12, 3);
    for (int frame = 0; frame < 4; ++frame) UpdateShots(1, VersusRules);
    EXPECT_EQ(ArenaMap[8][12], 0);
    EXPECT_EQ(Ships[1].Score, 0);
    EXPECT_EQ(FloatTexts[1].Active, 0);
    EXPECT_EQ(EventLog().EffectNames(), (std::vector<std::string>{"shot", "blast"}));
}

// A shot where both ships share a cell hits both, and passes over cells where a tail once lay.
TEST_F(TwoShips, ShotHitsBothShipsOnASharedCell) {
    LayStraightShip(1, 20, 12, 4, 5);
    LayStraightShip(2, 12, 8, 1, 8);    // segment 5 on (12, 12)
    Ships[1].Seg[4] = {12, 12, 0, 0, -1, 4, 0};
    Ships[1].Seg[5] = {11, 12, 0, 0, -1, 4, 0};
    Ships[2].Seg[8] = {9, 12, 0, 0, 0, 1, 0};  // cut off before: inactive
    FireShot(14, 12, 3);
    for (int frame = 0; frame < 4; ++frame) UpdateShots(1, VersusRules);
    EXPECT_EQ(Shots[1].Active, 0);
    EXPECT_EQ(Ships[1].Seg[4].Active, 0);
    EXPECT_EQ(Ships[2].Seg[5].Active, 0);
    const auto sounds = EventLog().EffectNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "blast"), 2);

    FreshGame();
    LayStraightShip(1, 20, 12, 4, 5);
    LayStraightShip(2, 30, 20, 4, 5);
    Ships[2].Seg[9] = {9, 12, 0, 0, 0, 1, 0};
    FireShot(12, 12, 3);
    for (int frame = 0; frame < 6; ++frame) UpdateShots(1, VersusRules);
    EXPECT_EQ(Shots[1].Active, -1);
    EXPECT_EQ(Shots[1].X, 9);
}

TEST_F(TwoShips, TheFoodsLabelShowsTheSecondsItHasLeft) {
    LoadPictures();
    LayStraightShip(1, 20, 12, 4, 5);
    const struct {
        int16_t Y;
        int32_t Top;  // from the cell's corner: below the food in rows 1 to 12, above it further down
    } cases[] = {{5, 18}, {12, 18}, {13, -12}};
    for (const auto& c : cases) {
        PlaceItem(Food, 5, 10, c.Y, 6, 17);
        support::FillBox(support::GFXPage, 0, 0, 640, 480, 0);
        DrawFoodLabel(1, VersusRules);
        const std::vector<uint32_t> label = support::GFXPage.Pixels;
        support::FillBox(support::GFXPage, 0, 0, 640, 480, 0);
        support::DrawFontTextCentered("17", 4, CellTop(c.Y) + c.Top, support::SRCPAINT, support::SRCAND, CellLeft(10),
                                      CellLeft(10) + 16);
        EXPECT_TRUE(label == support::GFXPage.Pixels) << "row " << c.Y;
        EXPECT_NE(std::count(label.begin(), label.end(), 0u), static_cast<long>(label.size())) << "row " << c.Y;
    }
    Food.Kind = 1;  // a block has no label
    support::FillBox(support::GFXPage, 0, 0, 640, 480, 0);
    DrawFoodLabel(1, VersusRules);
    EXPECT_EQ(std::count(support::GFXPage.Pixels.begin(), support::GFXPage.Pixels.end(), 0u), 640 * 480);
}

}  // namespace
