// The arena: the enclosure test on fixture arenas, the doorways, and whole
// arenas from a seed checked cell by cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/arena.h"
#include "game/game_records.h"
#include "platform/clock.h"
#include "tests/support/error_expect.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace game;

using ArenaPicture = std::vector<std::string>;  // 25 rows of 36 cells: '#' wall, 'd' debris, '.' free

void SetArena(const ArenaPicture& rows) {
    ASSERT_EQ(rows.size(), 25u);
    for (int y = 1; y <= 25; ++y) {
        ASSERT_EQ(rows[y - 1].size(), 36u) << "row " << y;
        for (int x = 1; x <= 36; ++x) {
            const char c = rows[y - 1][x - 1];
            ArenaMap[x][y] = c == '#' ? 1 : c == 'd' ? 2 : 0;
        }
    }
}

// Row y of the arena as digits, column 1 first.
std::string ArenaRow(int y) {
    std::string row;
    for (int x = 1; x <= 36; ++x) row += static_cast<char>('0' + ArenaMap[x][y]);
    return row;
}

void ExpectArena(const ArenaPicture& rows) {
    for (int y = 1; y <= 25; ++y) {
        std::string digits;
        for (char c : rows[y - 1]) digits += c == '#' ? '1' : c == 'd' ? '2' : '0';
        EXPECT_EQ(ArenaRow(y), digits) << "row " << y;
    }
}

class Arena : public ::testing::Test {
protected:
    void SetUp() override { testing_support::FreshMachine(); }
};

// A closed box, a solid block, a dead end, a box closed by debris, a box with
// a gap, a pocket on the inner ring, and a ring inside a ring whose only way
// out is one gap on the far side.
const ArenaPicture Fixture = {
    "####################################",
    "#..................................#",
    "#..................................#",
    "#..................................#",
    "#...#####..###..###..#####d........#",
    "#...#...#..###..#.#..#....d........#",
    "#...#...#..###..#.#..#....d........#",
    "#...#...#.......#.#..#....d........#",
    "#...#####............#####d........#",
    "#..................................#",
    "#..................................#",
    "#...######...#################.....#",
    "#...#....#...#...............#.....#",
    "#...#........#.#############.#.....#",
    "#...#....#...#.#...........#.#.....#",
    "#...######...#.#...........#.#.....#",
    "#............#.#...........#.......#",
    "#............#.#...........#.#.....#",
    "##...........#.#...........#.#.....#",
    "#.#..........#.#############.#.....#",
    "#............#...............#.....#",
    "#............#################.....#",
    "#..................................#",
    "#..................................#",
    "####################################",
};

// The enclosure test finds closed areas and pockets but not open cells.
TEST_F(Arena, EnclosureFindsClosedAreasAndPocketsNotOpenCells) {
    SetArena(Fixture);
    const struct {
        int16_t X, Y, Enclosed;
        const char* Name;
    } cases[] = {
        {7, 7, -1, "the middle of a closed box"},
        {6, 6, -1, "a corner inside a closed box, two solid neighbours"},
        {13, 6, -1, "a wall with walls on all four sides"},
        {12, 5, 0, "the corner of a solid block, free cells outside"},
        {5, 9, 0, "a wall of the closed box, judged by the free cells outside it"},
        {18, 6, -1, "the end of a dead end: a pocket"},
        {18, 7, 0, "the corridor of the dead end, two solid neighbours"},
        {18, 9, 0, "the mouth of the dead end"},
        {24, 7, -1, "inside a box closed on one side by debris"},
        {7, 14, 0, "inside a box with a gap"},
        {10, 14, 0, "the gap itself"},
        {2, 10, 0, "a free cell of the inner ring"},
        {2, 2, 0, "the inner ring's corner, two solid neighbours"},
        {2, 20, -1, "a cell of the inner ring with three solid neighbours"},
        {20, 13, 0, "the winding corridor between two rings, out through the far gap"},
        {15, 21, 0, "the far end of that corridor"},
        {22, 17, -1, "inside the inner ring"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsEnclosedCell(c.X, c.Y), c.Enclosed) << c.Name << " (" << c.X << ", " << c.Y << ")";
    }
    ExpectArena(Fixture);  // the test changes nothing
}

TEST_F(Arena, TheEnclosureTestLooksNoFurtherThanTheArena) {
    SetArena(Fixture);
    // A cell outside the arena, or a fill that would look past its edge (its
    // first look from a border cell goes left), is a subscript error.
    for (auto [x, y] : {std::pair{1, 10}, {0, 10}, {37, 5}, {10, 26}, {2, -3}}) {
        ExpectRunTimeError(platform::err::SubscriptOutOfRange, [x = x, y = y] {
            IsEnclosedCell(static_cast<int16_t>(x), static_cast<int16_t>(y));
        });
    }
}

TEST_F(Arena, DoorwaysAreClearedOnTheArenaAsTheScanLeavesIt) {
    // A wall three cells thick with a one-cell gap in its top layer: clearing
    // the cell behind the gap opens the next layer's test, and so on down.
    ArenaPicture rows(25, "#..................................#");
    rows[0] = rows[24] = std::string(36, '#');
    rows[9] = "#...###########....................#";
    rows[9][9] = '.';  // the gap at (10, 10)
    rows[10] = "#...###########....................#";
    rows[11] = "#...#####d#####....................#";  // debris counts as solid
    // A free cell between two walls on the right, with a wall in front of it.
    rows[4] = "#...........................#.#....#";
    rows[5] = "#............................#.....#";
    SetArena(rows);
    ClearDoorways();
    ArenaPicture expected = rows;
    expected[10][9] = '.';  // behind the gap
    expected[11][9] = '.';  // behind that, once the cell above was cleared
    expected[5][29] = '.';  // in front of the gap at (30, 5)
    ExpectArena(expected);
}

// Whole arenas from one seed: the stars' 600 draws come first, then the three
// boxes (one second corner of the first box is drawn again), their cells'
// rolls and the 2 x 2 rule, the start rows, the doorways and the enclosed
// walls. The expected arenas and cover counts were worked out apart from the
// game's code, from the generator's draws for seed 7.
TEST_F(Arena, ASeededArenaIsBuiltCellByCellAsItsDrawsSay) {
    // Both games' boxes are the same: the start rows come after the boxes.
    const ArenaPicture Seed7Cover = {"0000000000000000000000000000000000",
         "0000000000000000000000000000000000",
         "0000000000000000000000000000000000",
         "0000000000000000000000000000000000",
         "0000000000000000000000000000000000",
         "0000000000000000000000000000000000",
         "0000000000111111111111111111111110",
         "0000000000111111111111111111111110",
         "0000000000111111111111111111111110",
         "0000000111022222222111111111111110",
         "0000000111222233333211111111111110",
         "0000000111111122222100000000000000",
         "0000000111111122222100000000000000",
         "0000000111111122222100000000000000",
         "0000000111111122220100000000000000",
         "0000000111111111111000000000000000",
         "0000000111111111111000000000000000",
         "0000000111111111111000000000000000",
         "0000000000000000000000000000000000",
         "0000000000000000000000000000000000",
         "0000000000000000000000000000000000",
         "0000000000000000000000000000000000",
         "0000000000000000000000000000000000"};
    const struct {
        int16_t Versus;
        ArenaPicture Cells;  // ArenaMap as digits
        ArenaPicture Cover;  // BoxCover of rows 2 to 24, columns 2 to 35
        int16_t Bonus;
    } cases[] = {
        {0,
         {"111111111111111111111111111111111111",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000001111111011011111111111101",
          "100000000001000000000000000000000001",
          "100000000001000000000000000000000001",
          "100000001111010101010000000000000101",
          "100000001001010101011111111101010101",
          "100000000000000000000000000000000001",
          "100000000000000100001000000000000001",
          "100000001000000100011000000000000001",
          "100000001000000111110000000000000001",
          "100000001000000000010000000000000001",
          "100000001000000000010000000000000001",
          "100000001111111111010000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "111111111111111111111111111111111111"},
         Seed7Cover,
         28},
        {-1,
         {"111111111111111111111111111111111111",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000001111111011011111111111101",
          "100000000001000000000000000000000001",
          "100000000001000000000000000000000001",
          "100000001111010101010000000000000101",
          "100000001001010101011111111101010101",
          "100000001000000100000000000000000001",
          "100000000000000100001000000000000001",
          "100000001000000100011000000000000001",
          "100000001000000111110000000000000001",
          "100000001000000000010000000000000001",
          "100000001000000000010000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "100000000000000000000000000000000001",
          "111111111111111111111111111111111111"},
         Seed7Cover,
         28},
    };
    for (const auto& c : cases) {
        platform::SeedRandom(7);
        ResetGame(c.Versus);
        for (int y = 1; y <= 25; ++y) EXPECT_EQ(ArenaRow(y), c.Cells[y - 1]) << "versus " << c.Versus << " row " << y;
        for (int y = 2; y <= 24; ++y) {
            std::string row;
            for (int x = 2; x <= 35; ++x) row += static_cast<char>('0' + BoxCover[x][y]);
            EXPECT_EQ(row, c.Cover[y - 2]) << "versus " << c.Versus << " cover of row " << y;
        }
        EXPECT_EQ(DifficultyBonus, c.Bonus) << "versus " << c.Versus;  // 249 / 9 = 27.7
    }
}

}  // namespace
