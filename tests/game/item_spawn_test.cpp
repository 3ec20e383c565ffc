// Where a food or power-up may spawn, the order of the spawn's random draws,
// and the bounded search on an arena where no cell can pass.
#include <gtest/gtest.h>

#include "game/field_items.h"
#include "game/game_records.h"
#include "game/game_rules.h"
#include "game/item_spawn.h"
#include "platform/clock.h"
#include "support/dice_and_geometry.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace game;
using namespace game_fixture;

class ItemSpawn : public ::testing::Test {
protected:
    void SetUp() override { FreshGame(); }
};

// With no random tries the search takes the first passing cell of rows 2 to
// 24, so each refusal shows as the first cell, (2, 2), being passed over.
TEST_F(ItemSpawn, RefusesShipHeadLineSolidItemAndEnclosedCells) {
    const struct {
        const char* Name;
        void (*Arrange)();
        Cell Want;
    } cases[] = {
        {"an open arena", [] {}, {2, 2}},
        {"a body segment on it", [] { Ships[1].Seg[2].X = 2, Ships[1].Seg[2].Y = 2; }, {3, 2}},
        {"an inactive segment on it", [] { Ships[1].Seg[9] = {2, 2, 0, 0, 0, 0, 0}; }, {2, 2}},
        {"the head's column", [] { Ships[1].Seg[1].X = 2; }, {3, 2}},
        {"the head's row", [] { Ships[1].Seg[1].Y = 2; }, {2, 3}},
        {"solid", [] { ArenaMap[2][2] = 2; }, {3, 2}},
        {"the other item on it", [] { PowerUp.Active = -1, PowerUp.X = 2, PowerUp.Y = 2; }, {3, 2}},
        {"the other item gone from it", [] { PowerUp.Active = 0, PowerUp.X = 2, PowerUp.Y = 2; }, {2, 2}},
        {"a pocket", [] { ArenaMap[3][2] = 1; }, {4, 2}},
        {"a closed room", [] {
             // A room of 3 x 3 cells that no path joins to the inner ring,
             // and a corridor on row 20 from one side of the ring to the other.
             std::vector<Cell> open;
             for (int16_t x = 10; x <= 12; ++x)
                 for (int16_t y = 10; y <= 12; ++y) open.push_back({x, y});
             for (int16_t x = 2; x <= 35; ++x) open.push_back({x, 20});
             WallEverythingBut(open);
         }, {3, 20}},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 20, 12, 4, 5);
        c.Arrange();
        int16_t x = 0, y = 0;
        ASSERT_TRUE(FindSpawnCell(SoloRules, PowerUp, x, y, 0)) << c.Name;
        EXPECT_EQ(x, c.Want.X) << c.Name;
        EXPECT_EQ(y, c.Want.Y) << c.Name;
    }
}

TEST_F(ItemSpawn, TheFoodTakesTheFirstPassingRandomCellThenItsKind) {
    LayStraightShip(1, 20, 12, 4, 5);
    platform::SeedRandom(5);
    SpawnFood(SoloRules);
    // The same draws by hand: a column, a row, again until a cell passes; then the kind.
    platform::SeedRandom(5);
    int16_t x = 0, y = 0;
    do {
        x = static_cast<int16_t>(1 + support::Dice(34, 1));
        y = static_cast<int16_t>(1 + support::Dice(23, 1));
    } while (x == 20 || y == 12);  // the head's lines, the body included
    const auto kind = static_cast<int16_t>(13 - support::Dice(12, 1));
    EXPECT_EQ(Food.X, x);
    EXPECT_EQ(Food.Y, y);
    EXPECT_EQ(Food.Kind, kind);
    EXPECT_EQ(Food.Active, -1);
    EXPECT_EQ(Food.Life, 15);
}

TEST_F(ItemSpawn, NoBlockSpawnsOnTheStartRow) {
    // Only row 13 and row 12 are open (both reach the inner ring).
    std::vector<Cell> open;
    for (int16_t y : {12, 13})
        for (int16_t x = 2; x <= 35; ++x) open.push_back({x, y});
    int blocks[2] = {0, 0};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        FreshGame(seed);
        WallEverythingBut(open);
        LayShip(1, {{20, 5}}, 4);  // its column is refused
        SpawnFood(SoloRules);
        ASSERT_EQ(Food.Active, -1);
        ASSERT_TRUE(Food.Y == 12 || Food.Y == 13);
        if (Food.Kind == 1) ++blocks[Food.Y - 12];
    }
    EXPECT_EQ(blocks[1], 0);
    EXPECT_GT(blocks[0], 0);
}

// A walled in arena spawns nothing after its tries and a freed cell is found.
TEST_F(ItemSpawn, AWalledInArenaSpawnsNothingAFreedCellIsFound) {
    WallEverythingBut({});
    LayStraightShip(1, 20, 12, 4, 5);
    platform::SeedRandom(9);
    FoodStep(SoloRules);
    EXPECT_EQ(Food.Active, 0);
    EXPECT_EQ(Food.Fade, 0);
    // Exactly the tries' draws were made, two a try.
    const float next = platform::Rnd();
    platform::SeedRandom(9);
    for (int32_t n = 0; n < 2 * SpawnTries; ++n) platform::Rnd();
    EXPECT_EQ(next, platform::Rnd());

    // The ship fills the only open corridor, the inner ring's top row: no cell passes.
    FreshGame();
    std::vector<Cell> ring;
    for (int16_t x = 2; x <= 35; ++x) ring.push_back({x, 2});
    WallEverythingBut(ring);
    LayShip(1, ring, 3);
    FoodStep(SoloRules);
    EXPECT_EQ(Food.Active, 0);

    // A cell freed off the heads' lines is found, by chance or by the ordered look.
    ArenaMap[10][23] = 0;
    for (int16_t x = 2; x <= 35; ++x) ArenaMap[x][24] = 0;
    FoodStep(SoloRules);
    EXPECT_EQ(Food.Active, -1);
    EXPECT_EQ(Food.Y, 24);  // (10, 23) is a dead end
}

// A power up comes one second in forty keeps its fade and never speeds up at eight or down at one.
TEST_F(ItemSpawn, PowerUpsOneSecondInFortyNoSpeedUpAt8OrDownAt1) {
    for (int16_t speed : {1, 8}) {
        FreshGame(static_cast<uint64_t>(speed));
        LayStraightShip(1, 20, 12, 4, 5, speed);
        int spawns = 0, seconds = 0;
        while (spawns < 60) {
            PowerUp.Active = 0;
            PowerUp.Fade = 3;
            PowerUpSpawnRule(SoloRules);
            ++seconds;
            if (PowerUp.Active == 0) continue;
            ++spawns;
            EXPECT_EQ(PowerUp.Life, 10);
            EXPECT_EQ(PowerUp.Fade, 3);
            EXPECT_NE(PowerUp.Kind, speed == 8 ? 2 : 5);
            EXPECT_NE(PowerUp.Kind, 6);
            EXPECT_TRUE(PowerUp.X != 20 && PowerUp.Y != 12);
        }
        EXPECT_GT(seconds, 60 * 20);
        EXPECT_LT(seconds, 60 * 80);
    }
    // The chance is rolled even while a power-up lies on the field.
    FreshGame(3);
    LayStraightShip(1, 20, 12, 4, 5);
    PowerUp.Active = -1;
    PowerUpSpawnRule(SoloRules);
    const float next = platform::Rnd();
    platform::SeedRandom(3);
    platform::Rnd();
    EXPECT_EQ(next, platform::Rnd());
}

}  // namespace
