// The game state as the runner's --dump writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "game/arena.h"
#include "game/game_records.h"
#include "game/pools.h"
#include "game/running_loop.h"
#include "tools/headless/state_dump.h"

namespace {

using namespace game;

// Builds the expected "arena" array, one string per arena row: the given first row, then 24 copies
// of otherRows for rows 2 to 25.
std::string Arena(const std::string& firstRow, const std::string& otherRows) {
    std::string rows = "  \"arena\": [\n    \"" + firstRow + "\"";
    for (int y = 2; y <= 25; ++y) rows += ",\n    \"" + otherRows + "\"";
    return rows + "\n  ],\n";
}

// Each test starts from the records of a program that has just started,
// whatever the tests before it in the same process left.
class StateDump : public ::testing::Test {
protected:
    // The records are globals that outlive a test, so each one is reset to its zero value before
    // every test.
    void SetUp() override {
        std::fill(std::begin(Ships), std::end(Ships), Ship{});
        Food = PowerUp = FieldItem{};
        // ArenaMap is two-dimensional; filling from its first element for the whole element count
        // clears every cell.
        std::fill_n(&ArenaMap[0][0], sizeof ArenaMap / sizeof ArenaMap[0][0], int16_t{0});
        std::fill(std::begin(Shots), std::end(Shots), Shot{});
        std::fill(std::begin(Effects), std::end(Effects), Effect{});
        std::fill(std::begin(FloatTexts), std::end(FloatTexts), FloatText{});
        DifficultyBonus = 0;
    }
};

// With nothing set, both ships are still listed and food and powerup are still written, while the
// three pools come out as empty arrays.
TEST_F(StateDump, BeforeTheFirstGameEveryRecordIsZero) {
    // One arena row as the dump writes it: a digit for each of its 36 cells.
    const std::string zeros(36, '0');
    const std::string idleShip =
        "    {\"Lives\": 0, \"Score\": 0, \"Speed\": 0, \"GhostTime\": 0, \"WeaponTime\": 0, \"MultiplierTime\": 0, "
        "\"SpeedUpCountdown\": 0,\n      \"segments\": []}";
    const std::string item = "{\"Kind\": 0, \"X\": 0, \"Y\": 0, \"Active\": 0, \"Fade\": 0, \"Frame\": 0, \"Life\": 0}";
    // Compares the whole document, which also shows that without a running loop nothing follows
    // DifficultyBonus.
    EXPECT_EQ(tools::GameStateJson(), "{\n  \"ships\": [\n" + idleShip + ",\n" + idleShip + "\n  ],\n" +
                                          Arena(zeros, zeros) + "  \"food\": " + item + ",\n  \"powerup\": " + item +
                                          ",\n  \"shots\": [],\n  \"effects\": [],\n  \"floattexts\": [],\n"
                                          "  \"DifficultyBonus\": 0\n}\n");
}

// Shows active segments and pool records with every field and the running loop.
TEST_F(StateDump, ShowsSegmentsPoolsEveryFieldAndTheLoop) {
    // A segment is dumped as its index followed by its fields, leaving out the Active value (here
    // -1): this one is expected as [1, 23, 13, -7.5, 0.1, 4, 0].
    Ships[1].Seg[1] = {23, 13, -7.5f, 0.1f, -1, 4, 0};
    Ships[1].Seg[2] = {22, 13, 0, 0, 0, 4, 0};  // inactive: left out
    Ships[1].Seg[3] = {21, 13, 0, 0, 1, 0, -1}; // any Active but 0 counts
    Ships[1].Score = 1234.5;
    // Segment indexes are kept in the dump, so a single active segment deep in the second ship's
    // array is written as [500, ...].
    Ships[2].Seg[500] = {1, 25, 16, -16, -1, 2, -1};
    ArenaMap[1][1] = 1;
    // The arena is indexed [x][y]: cell (1,1) is the first character of row 1 and cell (36,1) its
    // last.
    ArenaMap[36][1] = 2;
    Food = {1, 9, 10, -1, 6, 17, 15};
    // Shots are written as X, Y, OffX, OffY, Dir, Active; like effects and float texts, only
    // records with a nonzero Active are listed.
    Shots[2] = {4, 5, 8, 0, 4, -1};
    Effects[5] = {3, 36, 25, 4, 1};
    FloatTexts[1] = {100, 200, 7, "say \"hi\" \\ caf\xe9", -1};
    // Active 0, so this float text must not appear in the "floattexts" list.
    FloatTexts[3] = {1, 2, 3, "gone", 0};
    DifficultyBonus = 224;

    const std::string solo = tools::GameStateJson();
    EXPECT_NE(solo.find("{\"Lives\": 0, \"Score\": 1234.5, "), std::string::npos);
    EXPECT_NE(solo.find("\"segments\": [\n        [1, 23, 13, -7.5, 0.1, 4, 0],\n        [3, 21, 13, 0, 0, 0, -1]\n"
                        "      ]}"),
              std::string::npos)
        << solo;
    EXPECT_NE(solo.find("\"segments\": [\n        [500, 1, 25, 16, -16, 2, -1]\n      ]}"), std::string::npos);
    // The first arena row is "1", then 34 zeros, then "2", and the second row is all zeros.
    EXPECT_NE(solo.find("  \"arena\": [\n    \"1" + std::string(34, '0') + "2\",\n    \"" + std::string(36, '0')),
              std::string::npos);
    EXPECT_NE(solo.find("\"food\": {\"Kind\": 1, \"X\": 9, \"Y\": 10, \"Active\": -1, \"Fade\": 6, \"Frame\": 17, "
                        "\"Life\": 15},"),
              std::string::npos);
    EXPECT_NE(solo.find("\"shots\": [\n    {\"X\": 4, \"Y\": 5, \"OffX\": 8, \"OffY\": 0, \"Dir\": 4, \"Active\": -1}\n  ],"),
              std::string::npos);
    EXPECT_NE(solo.find("\"effects\": [\n    {\"Kind\": 3, \"X\": 36, \"Y\": 25, \"Radius\": 4, \"Active\": 1}\n  ],"),
              std::string::npos);
    EXPECT_NE(solo.find("\"floattexts\": [\n    {\"X\": 100, \"Y\": 200, \"Life\": 7, "
                        "\"Text\": \"say \\\"hi\\\" \\\\ caf\\u00e9\", \"Active\": -1}\n  ],"),
              std::string::npos)
        << solo;
    EXPECT_NE(solo.find("\"DifficultyBonus\": 224\n}\n"), std::string::npos);
    // GameSeconds is only written while a running loop is registered, and none is at this point.
    EXPECT_EQ(solo.find("GameSeconds"), std::string::npos);

    {
        const int32_t seconds = 4;
        const float clock = 1.0200001f;
        const std::string queue = "Speed Up!|Weapon!|";
        // The state holds pointers to these locals, so the scope that publishes it must end before
        // they go out of scope.
        const RunningLoopState state{&seconds, &clock, &queue};
        RunningLoopScope running(state);
        const std::string looping = tools::GameStateJson();
        // While the scope is alive, the loop's three fields follow DifficultyBonus, which now gets
        // a trailing comma; the float clock is expected as 1.0200001.
        EXPECT_NE(looping.find("\"DifficultyBonus\": 224,\n  \"GameSeconds\": 4,\n  \"GameClock\": 1.0200001,\n"
                               "  \"MessageQueue\": \"Speed Up!|Weapon!|\"\n}\n"),
                  std::string::npos)
            << looping;
    }
    EXPECT_EQ(tools::GameStateJson(), solo) << "the loop's fields go when it ends";
}

}  // namespace
