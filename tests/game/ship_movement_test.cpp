// Coilship movement: sliding and wrapping, the self-crash test, the crossing
// step's follow, cuts, steering by the three control styles, the pending
// speed-up and the wall crash.
#include <gtest/gtest.h>

#include "game/game_records.h"
#include "game/ship_movement.h"
#include "game/steering.h"
#include "screens/input_capture.h"
#include "screens/saved_data.h"
#include "tests/game/game_fixture.h"
#include "tests/test_support/event_log.h"

namespace {

using namespace game;
using namespace game_fixture;
using testing_support::EventLog;

class Movement : public ::testing::Test {
protected:
    void SetUp() override { FreshGame(); }
};

// A key straight into the queue, as if the key handler had let it through.
void QueueKey(int16_t player, int16_t key) {
    screens::PlayerKeyQueue& queue = screens::KeyQueue[player];
    queue.Keys[++queue.Count] = key;
}

// At speed three the head carries its overshoot into the next cell and onto the new axis.
TEST_F(Movement, AtSpeedThreeTheOvershootCarriesOntoTheNewAxis) {
    LayStraightShip(1, 10, 10, 4, 3, 3);
    for (int frame = 1; frame <= 5; ++frame) {
        MoveSegments(1);
        EXPECT_EQ(Ships[1].Seg[1].OffX, 3 * frame);
        EXPECT_EQ(CellCrossed[1], 0) << frame;
    }
    MoveSegments(1);
    EXPECT_EQ(CellCrossed[1], -1);
    EXPECT_EQ(Ships[1].Seg[1].X, 11);
    EXPECT_EQ(Ships[1].Seg[1].OffX, 2);
    EXPECT_EQ(Ships[1].Seg[3].X, 9);

    QueueKey(1, KeyUp);
    CrossingStep(1);
    const ShipSegment& head = Ships[1].Seg[1];
    EXPECT_EQ(head.Dir, 1);
    EXPECT_EQ(head.OffY, -2);
    EXPECT_EQ(head.OffX, 0);
    EXPECT_EQ(Ships[1].Seg[2].Dir, 4);  // takes the head's old direction
    EXPECT_EQ(Ships[1].Speed, 3);
}

TEST_F(Movement, SegmentsEnterTheNextCellAndWrapAtTheArenaEdges) {
    const struct {
        int16_t X, Y;
        float OffX, OffY;
        int16_t Dir, Speed;
        int16_t WantX, WantY;
        float WantOffX, WantOffY;
        int16_t Crossed;
    } cases[] = {
        {36, 10, 15, 0, 4, 2, 1, 10, 1, 0, -1},     // column 37 is column 1
        {1, 10, -15, 0, 3, 2, 36, 10, -1, 0, -1},   // column 0 is column 36
        {10, 25, 0, 14, 2, 2, 10, 1, 0, 0, -1},     // row 26 is row 1
        {10, 1, 0, -14, 1, 2, 10, 25, 0, 0, -1},    // row 0 is row 25
        {10, 10, 0, -13, 1, 2, 10, 10, 0, -15, 0},  // still inside the cell
        {10, 10, 0, 0, 0, 8, 10, 10, 0, 0, 0},      // a new segment does not move
    };
    for (const auto& c : cases) {
        LayShip(1, {{c.X, c.Y}}, c.Dir, c.Speed);
        Ships[1].GhostTime = 5;  // through the border
        Ships[1].Seg[1].OffX = c.OffX;
        Ships[1].Seg[1].OffY = c.OffY;
        MoveSegments(1);
        const ShipSegment& s = Ships[1].Seg[1];
        EXPECT_EQ(s.X, c.WantX) << c.X << "," << c.Y << " dir " << c.Dir;
        EXPECT_EQ(s.Y, c.WantY) << c.X << "," << c.Y << " dir " << c.Dir;
        EXPECT_EQ(s.OffX, c.WantOffX) << c.X << "," << c.Y << " dir " << c.Dir;
        EXPECT_EQ(s.OffY, c.WantOffY) << c.X << "," << c.Y << " dir " << c.Dir;
        EXPECT_EQ(CellCrossed[1], c.Crossed) << c.X << "," << c.Y << " dir " << c.Dir;
    }
}

TEST_F(Movement, AGhostRunsThroughTheBorderAndComesOutOnTheFarSide) {
    LayStraightShip(1, 35, 12, 4, 4, 8);
    Ships[1].GhostTime = 3;
    for (int frame = 0; frame < 4; ++frame) {
        MoveSegments(1);
        if (CellCrossed[1] != 0) CrossingStep(1);
    }
    EXPECT_EQ(Ships[1].Seg[1].X, 1);  // 35, 36, then 37 = 1
    EXPECT_EQ(Ships[1].Speed, 8);
    EXPECT_EQ(Ships[1].Seg[2].X, 36);
}

// The smallest loop that crashes: a 2 x 2 square, whose head enters the cell
// of segment 4. The test is made before segment 4 moves out of it.
TEST_F(Movement, EnteringSegmentFoursCellCrashesUnlessGhost) {
    for (int16_t ghost : {0, 10}) {
        LayShip(1, {{10, 10}, {11, 10}, {11, 11}, {10, 11}}, 2);
        Ship& ship = Ships[1];
        ship.GhostTime = ghost;
        ship.Seg[1].OffY = 14;  // down, about to enter (10, 11)
        ship.Seg[2].Dir = 3, ship.Seg[2].OffX = -14;
        ship.Seg[3].Dir = 1, ship.Seg[3].OffY = -14;
        ship.Seg[4].Dir = 4, ship.Seg[4].OffX = 14;
        MoveSegments(1);
        EXPECT_EQ(ship.Seg[1].Y, 11);
        EXPECT_EQ(ship.Speed, ghost == 0 ? 0 : 2) << "ghost " << ghost;
        // A crashed ship stops at once: segment 4 no longer moves.
        EXPECT_EQ(ship.Seg[4].X, ghost == 0 ? 10 : 11);
    }
}

// The directions shift one place down the chain at each crossing.
TEST_F(Movement, DirectionsShiftDownTheChainAtEachCrossing) {
    LayShip(1, {{10, 10}, {9, 10}, {8, 10}, {7, 10}}, 4);
    Ships[1].Seg[1].Dir = 1;  // the head has just turned up
    Ships[1].Seg[1].OffY = -2;
    Ships[1].Seg[2].OffX = 2;
    CrossingStep(1);
    EXPECT_EQ(Ships[1].Seg[2].Dir, 1);
    EXPECT_EQ(Ships[1].Seg[2].OffX, 0);   // the cross axis is cleared
    EXPECT_EQ(Ships[1].Seg[2].OffY, -2);  // and the new one taken from ahead
    EXPECT_EQ(Ships[1].Seg[3].Dir, 4);
    CrossingStep(1);
    EXPECT_EQ(Ships[1].Seg[3].Dir, 1);
    EXPECT_EQ(Ships[1].Seg[4].Dir, 4);
}

// A part sitting on a solid cell or marked by a shot is cut into debris.
TEST_F(Movement, PartsOnSolidOrShotMarkedCellsTurnToDebris) {
    const struct {
        const char* Name;
        std::vector<int16_t> OnWalls;  // segments of the ten whose cells are walls
        int16_t Marked;                // a segment marked by a shot, 0 none
        int16_t Ghost;
        int16_t Length;
        size_t Traps;
    } cases[] = {
        {"one segment on a wall", {6}, 0, 0, 5, 1},
        {"a ghost passes the wall", {6}, 0, 10, 10, 0},
        {"a marked segment is cut even for a ghost", {}, 6, 10, 5, 1},
        {"the ghost ran out inside a wall", {4, 5, 6}, 0, 0, 3, 3},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 20, 10, 4, 10);  // segments 1 to 10 on columns 20 down to 11
        for (int16_t i : c.OnWalls) ArenaMap[21 - i][10] = 1;
        if (c.Marked != 0) Ships[1].Seg[c.Marked].Cut = -1;
        Ships[1].GhostTime = c.Ghost;
        CrossingStep(1);
        EXPECT_EQ(ShipLength(1), c.Length) << c.Name;
        EXPECT_EQ(EventLog().EffectNames(), std::vector<std::string>(c.Traps, "trap")) << c.Name;
        for (int16_t i = 2; i <= 10; ++i) {
            const int16_t cell = ArenaMap[21 - i][10];
            const bool wall = std::find(c.OnWalls.begin(), c.OnWalls.end(), i) != c.OnWalls.end();
            EXPECT_EQ(cell, wall ? 1 : i > c.Length ? 2 : 0) << c.Name << " segment " << i;
        }
    }
}

TEST_F(Movement, TwoBodySegmentsOnOneCellCutTheTailFromTheLowerOne) {
    const struct {
        const char* Name;
        std::vector<Cell> Cells;
        int16_t Ghost;
        int16_t Length;
        size_t Traps;
    } cases[] = {
        {"segments 3 and 7", {{10, 5}, {10, 6}, {10, 7}, {11, 7}, {12, 7}, {12, 8}, {10, 7}, {10, 8}}, 0, 2, 1},
        {"not for a ghost", {{10, 5}, {10, 6}, {10, 7}, {11, 7}, {12, 7}, {12, 8}, {10, 7}, {10, 8}}, 5, 8, 0},
        {"the head never counts", {{10, 5}, {10, 6}, {10, 7}, {11, 7}, {10, 5}, {12, 8}}, 0, 6, 0},
        {"two pairs, two cuts",
         {{10, 5}, {10, 6}, {10, 7}, {11, 7}, {10, 7}, {12, 8}, {13, 8}, {14, 8}, {15, 8}, {14, 8}},
         0, 2, 2},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayShip(1, c.Cells, 2);
        Ships[1].GhostTime = c.Ghost;
        CrossingStep(1);
        EXPECT_EQ(ShipLength(1), c.Length) << c.Name;
        EXPECT_EQ(EventLog().EffectNames(), std::vector<std::string>(c.Traps, "trap")) << c.Name;
        for (size_t n = 1; n < c.Cells.size(); ++n) {
            const bool cut = static_cast<int16_t>(n + 1) > c.Length;
            EXPECT_EQ(ArenaMap[c.Cells[n].X][c.Cells[n].Y], cut ? 2 : 0) << c.Name << " segment " << n + 1;
        }
    }
}

// The crossing step finds overlapping segments through a table of cells; on
// crowded ships (segments piled on a few cells, gaps, marks, walls) it must cut
// exactly as the plain scan of every k from 2 to 500 does, with as many traps.
TEST_F(Movement, TheCrossingStepCutsAsThePlainScanDoes) {
    const auto plainCuts = [](Ship ship, int16_t (&arena)[ArenaColumns + 1][ArenaRows + 1], int& traps) {
        const auto cutTail = [&](int16_t from) { PlainCutTail(ship, arena, from); };
        for (int16_t i = MaxSegments; i >= 2; --i) {
            const ShipSegment& s = ship.Seg[i];
            if (s.Active == 0) continue;
            if (arena[s.X][s.Y] > 0 || s.Cut != 0) {
                ++traps, cutTail(i);
                continue;
            }
            for (int16_t k = 2; k <= MaxSegments; ++k) {
                const ShipSegment& o = ship.Seg[k];
                if (k == i || o.Active != -1 || o.X != s.X || o.Y != s.Y) continue;
                ++traps;
                const int16_t m = std::min(i, k);
                cutTail(m);
                i = m;
                break;
            }
        }
        return ship;
    };
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        FreshGame(seed);
        Roller roll(seed);
        Ship& ship = Ships[1];
        LayCrowdedShip(1, roll);
        for (int wall = roll(3); wall > 0; --wall) ArenaMap[10 + roll(5)][10 + roll(4)] = 1;
        int16_t arena[ArenaColumns + 1][ArenaRows + 1];
        std::copy(&ArenaMap[0][0], &ArenaMap[0][0] + sizeof(arena) / sizeof(int16_t), &arena[0][0]);
        int traps = 0;
        const Ship want = plainCuts(ship, arena, traps);
        CrossingStep(1);
        for (int16_t i = 1; i <= MaxSegments; ++i)
            ASSERT_EQ(ship.Seg[i].Active, want.Seg[i].Active) << "seed " << seed << " segment " << i;
        ASSERT_TRUE(std::equal(&arena[0][0], &arena[0][0] + sizeof(arena) / sizeof(int16_t), &ArenaMap[0][0]))
            << "seed " << seed;
        ASSERT_EQ(EventLog().EffectNames().size(), static_cast<size_t>(traps)) << "seed " << seed;
    }
}

TEST_F(Movement, CutTailLeavesDebrisOnlyOnFreeCells) {
    LayStraightShip(1, 20, 10, 4, 6);
    ArenaMap[16][10] = 1;  // segment 5 lies in a wall
    CutTail(1, 4);
    EXPECT_EQ(ShipLength(1), 3);
    EXPECT_EQ(Ships[1].Seg[6].Active, 0);
    EXPECT_EQ(ArenaMap[17][10], 2);
    EXPECT_EQ(ArenaMap[16][10], 1);
    EXPECT_EQ(ArenaMap[15][10], 2);
    EXPECT_EQ(ArenaMap[18][10], 0);
    EXPECT_TRUE(EventLog().EffectNames().empty());  // the trap sound is the crossing step's
}

TEST_F(Movement, EachControlStyleTurnsTheHeadByItsOwnKeys) {
    const struct {
        int16_t Style, Dir, Key, Want;
    } cases[] = {
        // OBJECTIVE: the direction of the key, never onto the head's own axis.
        {screens::Objective, 4, KeyUp, 1},
        {screens::Objective, 4, KeyDown, 2},
        {screens::Objective, 4, KeyLeft, 4},
        {screens::Objective, 4, KeyRight, 4},
        {screens::Objective, 1, KeyLeft, 3},
        {screens::Objective, 1, KeyRight, 4},
        {screens::Objective, 1, KeyDown, 1},
        {screens::Objective, 1, KeyClockwise, 1},
        // RELATIVE: a quarter turn to the ship's own left or right.
        {screens::Relative, 1, KeyAnticlockwise, 3},
        {screens::Relative, 1, KeyClockwise, 4},
        {screens::Relative, 2, KeyAnticlockwise, 4},
        {screens::Relative, 2, KeyClockwise, 3},
        {screens::Relative, 3, KeyAnticlockwise, 2},
        {screens::Relative, 3, KeyClockwise, 1},
        {screens::Relative, 4, KeyAnticlockwise, 1},
        {screens::Relative, 4, KeyClockwise, 2},
        {screens::Relative, 4, KeyUp, 4},
        // DIAGONAL: the half of the key across the head's axis counts.
        {screens::Diagonal, 1, KeyUpRight, 4},
        {screens::Diagonal, 2, KeyDownRight, 4},
        {screens::Diagonal, 1, KeyUpLeft, 3},
        {screens::Diagonal, 2, KeyDownLeft, 3},
        {screens::Diagonal, 4, KeyUpRight, 1},
        {screens::Diagonal, 3, KeyUpLeft, 1},
        {screens::Diagonal, 4, KeyDownLeft, 2},
        {screens::Diagonal, 3, KeyDownRight, 2},
        {screens::Diagonal, 4, KeyUp, 4},
        // Any other style steers with nothing.
        {0, 4, KeyUp, 4},
    };
    for (const auto& c : cases) {
        FreshGame();
        screens::SaveData.ControlStyle[1] = c.Style;
        LayStraightShip(1, 15, 12, c.Dir, 3);
        QueueKey(1, c.Key);
        CrossingStep(1);
        EXPECT_EQ(Ships[1].Seg[1].Dir, c.Want) << "style " << c.Style << " dir " << c.Dir << " key " << c.Key;
        EXPECT_EQ(screens::KeyQueue[1].Count, 0) << "the key is used up either way";
    }
}

// A turn puts the overshoot on the new axis with the new directions sign.
TEST_F(Movement, ATurnMovesTheOvershootToTheNewAxisAndSign) {
    const struct {
        int16_t Dir;
        float OffX, OffY;
        int16_t NewDir;
        float WantX, WantY;
    } cases[] = {
        {4, 2, 0, 1, 0, -2}, {4, 5, 0, 2, 0, 5}, {1, 0, -3, 4, 3, 0}, {2, 0, 7, 3, -7, 0}, {3, -1, 0, 2, 0, 1},
    };
    for (const auto& c : cases) {
        LayShip(1, {{10, 10}}, c.Dir);
        Ships[1].Seg[1].OffX = c.OffX;
        Ships[1].Seg[1].OffY = c.OffY;
        TurnHead(1, c.NewDir);
        EXPECT_EQ(Ships[1].Seg[1].Dir, c.NewDir);
        EXPECT_EQ(Ships[1].Seg[1].OffX, c.WantX) << c.Dir << " to " << c.NewDir;
        EXPECT_EQ(Ships[1].Seg[1].OffY, c.WantY) << c.Dir << " to " << c.NewDir;
    }
}

// The queue gives one key per crossing and four clockwise turns come round again.
TEST_F(Movement, OneQueuedKeyPerCrossingFourTurnsComeRound) {
    LayStraightShip(1, 15, 12, 4, 3);
    PressKey(KeyUp);
    PressKey(KeyLeft);
    PressKey(KeyDown);  // a third key finds the queue full
    CrossingStep(1);
    EXPECT_EQ(Ships[1].Seg[1].Dir, 1);
    CrossingStep(1);
    EXPECT_EQ(Ships[1].Seg[1].Dir, 3);
    CrossingStep(1);
    EXPECT_EQ(Ships[1].Seg[1].Dir, 3);

    screens::SaveData.ControlStyle[1] = screens::Relative;
    std::vector<int16_t> dirs;
    for (int turn = 0; turn < 4; ++turn) {
        PressKey(KeyClockwise);
        CrossingStep(1);
        dirs.push_back(Ships[1].Seg[1].Dir);
    }
    EXPECT_EQ(dirs, (std::vector<int16_t>{1, 4, 2, 3}));
}

// A pending speed-up waits for the crossing step and stops at eight. A ship at
// speed 0 has crashed (into its own body, earlier in the same frame's
// movement step): the speed-up is used up and leaves it crashed.
TEST_F(Movement, ASpeedUpWaitsForTheCrossingAndStopsAtEight) {
    for (int16_t speed : {2, 8, 0}) {
        LayStraightShip(1, 15, 12, 4, 3, speed);
        PendingSpeedUp[1] = -1;
        MoveSegments(1);
        EXPECT_EQ(Ships[1].Speed, speed);
        CrossingStep(1);
        EXPECT_EQ(Ships[1].Speed, speed == 8 || speed == 0 ? speed : speed + 1);
        EXPECT_EQ(PendingSpeedUp[1], 0);
    }
}

// A head on a solid cell at a crossing crashes unless the ship is a ghost.
TEST_F(Movement, AHeadOnASolidCellCrashesUnlessGhost) {
    const struct {
        int16_t Cell, Ghost, WantSpeed;
    } cases[] = {{1, 0, 0}, {2, 0, 0}, {1, 4, 3}, {0, 0, 3}};
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 15, 12, 4, 3, 3);
        ArenaMap[15][12] = c.Cell;
        Ships[1].GhostTime = c.Ghost;
        MoveSegments(1);
        EXPECT_EQ(Ships[1].Speed, 3) << "the head is tested only at the crossing step";
        CrossingStep(1);
        EXPECT_EQ(Ships[1].Speed, c.WantSpeed) << c.Cell << " ghost " << c.Ghost;
    }
}

// A new segment waits on its cell until the next crossing then follows one cell behind.
TEST_F(Movement, ANewSegmentWaitsACrossingThenFollows) {
    LayStraightShip(1, 12, 10, 4, 3);
    GrowShip(1);  // segment 4 under the tail at (10, 10)
    for (int frame = 0; frame < 7; ++frame) MoveSegments(1);
    EXPECT_EQ(Ships[1].Seg[4].X, 10);
    EXPECT_EQ(Ships[1].Seg[4].OffX, 0);
    MoveSegments(1);  // everything else enters the next cell
    ASSERT_EQ(CellCrossed[1], -1);
    CrossingStep(1);
    EXPECT_EQ(ShipLength(1), 4) << "the tail and the new segment no longer share a cell";
    EXPECT_EQ(Ships[1].Seg[4].Dir, 4);
    for (int frame = 0; frame < 8; ++frame) MoveSegments(1);
    EXPECT_EQ(Ships[1].Seg[4].X, 11);
    EXPECT_EQ(Ships[1].Seg[3].X, 12);
}

}  // namespace
