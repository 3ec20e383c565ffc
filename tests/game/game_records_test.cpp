// A new game's set-up, growing a ship and measuring it.
#include <gtest/gtest.h>

#include "game/arena.h"
#include "game/game_records.h"
#include "game/pools.h"
#include "support/starfield.h"
#include "platform/clock.h"
#include "tests/support/error_expect.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace game;
using namespace support;

// Seed 11 is set before each test, so the arena ResetGame rolls is the same on every run.
class GameRecords : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshMachine();
        platform::SeedRandom(11);
    }
};

// Compares all seven segment fields, since the tests check that leftovers survive as well as what
// is laid out.
bool SameSegment(const ShipSegment& a, const ShipSegment& b) {
    return a.X == b.X && a.Y == b.Y && a.OffX == b.OffX && a.OffY == b.OffY && a.Active == b.Active &&
           a.Dir == b.Dir && a.Cut == b.Cut;
}

// Compares segments 1 to MaxSegments and every per-ship counter, so any stray write shows up.
bool SameShip(const Ship& a, const Ship& b) {
    for (int i = 1; i <= MaxSegments; ++i)
        if (!SameSegment(a.Seg[i], b.Seg[i])) return false;
    return a.Lives == b.Lives && a.Score == b.Score && a.Speed == b.Speed && a.GhostTime == b.GhostTime &&
           a.WeaponTime == b.WeaponTime && a.MultiplierTime == b.MultiplierTime &&
           a.SpeedUpCountdown == b.SpeedUpCountdown;
}

bool SameItem(const FieldItem& a, const FieldItem& b) {
    return a.Kind == b.Kind && a.X == b.X && a.Y == b.Y && a.Active == b.Active && a.Fade == b.Fade &&
           a.Frame == b.Frame && a.Life == b.Life;
}

// The expected straight layout: Count segments heading Dir on Row, the head at HeadX and each next
// segment StepX columns on.
struct Layout {
    int16_t Player, Count, Dir, Row, HeadX, StepX;
};

// Segments past Count are only checked to be inactive; their other fields may hold leftovers. Cut
// must be 0 on all of them.
void ExpectLaidOut(const Layout& l) {
    const Ship& ship = Ships[l.Player];
    for (int i = 1; i <= MaxSegments; ++i) {
        const ShipSegment& s = ship.Seg[i];
        EXPECT_EQ(s.Cut, 0) << l.Player << " segment " << i;
        if (i > l.Count) {
            EXPECT_EQ(s.Active, 0) << l.Player << " segment " << i;
            continue;
        }
        EXPECT_EQ(s.Active, -1) << l.Player << " segment " << i;
        EXPECT_EQ(s.X, l.HeadX + l.StepX * (i - 1)) << l.Player << " segment " << i;
        EXPECT_EQ(s.Y, l.Row);
        EXPECT_EQ(s.Dir, l.Dir);
        EXPECT_EQ(s.OffX, 0);
        EXPECT_EQ(s.OffY, 0);
    }
    EXPECT_EQ(ShipLength(l.Player), l.Count);
}

// The start state shared by every laid-out ship; only the lives differ, 1 solo and 5 versus.
void ExpectStarted(const Ship& ship, int16_t lives) {
    EXPECT_EQ(ship.Lives, lives);
    EXPECT_EQ(ship.Speed, 2);
    EXPECT_EQ(ship.GhostTime, 0);
    EXPECT_EQ(ship.WeaponTime, 0);
    EXPECT_EQ(ship.MultiplierTime, 0);
    EXPECT_EQ(ship.SpeedUpCountdown, 200);
}

// Fills a ship with leftovers of an earlier game: every field non-zero.
void Scribble(Ship& ship) {
    // Every field is non-zero, so a field ResetGame leaves alone shows its old value.
    for (int i = 1; i <= MaxSegments; ++i) ship.Seg[i] = {7, 8, -3.5f, 2.25f, -1, 2, -1};
    ship.Lives = 3;
    ship.Score = 1234;
    ship.Speed = 7;
    ship.GhostTime = 9;
    ship.WeaponTime = 4;
    ship.MultiplierTime = 6;
    ship.SpeedUpCountdown = 17;
}

TEST_F(GameRecords, ASoloGameLaysOutShipOneAndLeavesShipTwoAlone) {
    Scribble(Ships[1]);
    Scribble(Ships[2]);
    // Copied before the reset, to prove a solo game leaves ship 2 as it was.
    const Ship before = Ships[2];
    ResetGame(0);
    // Ten segments on row 13 heading Dir 4, from column 23 back to column 14.
    ExpectLaidOut({1, 10, 4, 13, 23, -1});
    const Ship& ship = Ships[1];
    ExpectStarted(ship, 1);
    EXPECT_EQ(ship.Score, 0);
    // Inactive segments keep their other fields for GrowShip to overwrite.
    EXPECT_EQ(ship.Seg[11].X, 7);
    EXPECT_EQ(ship.Seg[11].OffX, -3.5f);
    EXPECT_TRUE(SameShip(before, Ships[2]));
}

TEST_F(GameRecords, AVersusGameLaysOutBothShipsAndKeepsTheirScores) {
    for (int16_t versus : {int16_t{-1}, int16_t{1}}) {  // any value but 0 is a versus game
        Scribble(Ships[1]);
        Scribble(Ships[2]);
        Ships[2].Score = 55;
        ResetGame(versus);
        // Ship 1 runs on row 19 from column 12 to 31; ship 2 runs on row 7 from column 25 to 6,
        // facing the other way.
        ExpectLaidOut({1, 20, 3, 19, 12, +1});
        ExpectLaidOut({2, 20, 4, 7, 25, -1});
        // Unlike a solo game, a versus reset keeps both scores: 1234 from Scribble and 55.
        EXPECT_EQ(Ships[1].Score, 1234);
        EXPECT_EQ(Ships[2].Score, 55);
        ExpectStarted(Ships[1], 5);
        ExpectStarted(Ships[2], 5);
    }
}

// A new game clears only the items flags and the shots and effects but not the floating texts.
TEST_F(GameRecords, ANewGameClearsItemsShotsAndEffectsNotTexts) {
    // Both items start active; after the reset only their Active and Fade are 0, and kind, place,
    // frame and life stay.
    Food = {5, 9, 10, -1, 6, 12, 3};
    PowerUp = {7, 20, 4, -1, 3, 2, 8};
    for (int slot = 1; slot <= PoolSlots; ++slot) {
        Shots[slot] = {4, 5, 8, 0, 4, -1};
        Effects[slot] = {1, 4, 5, 12, -1};
        FloatTexts[slot] = {100, 200, 7, "40", -1};
    }
    ResetGame(0);
    const FieldItem food{5, 9, 10, 0, 0, 12, 3}, powerUp{7, 20, 4, 0, 0, 2, 8};
    EXPECT_TRUE(SameItem(food, Food));
    EXPECT_TRUE(SameItem(powerUp, PowerUp));
    // Shots and effects lose only their Active flag (X 4 and Radius 12 stay); floating texts keep
    // every field, Active included.
    for (int slot = 1; slot <= PoolSlots; ++slot) {
        EXPECT_EQ(Shots[slot].Active, 0);
        EXPECT_EQ(Shots[slot].X, 4);
        EXPECT_EQ(Effects[slot].Active, 0);
        EXPECT_EQ(Effects[slot].Radius, 12);
        EXPECT_EQ(FloatTexts[slot].Active, -1);
        EXPECT_EQ(FloatTexts[slot].Life, 7);
        EXPECT_EQ(FloatTexts[slot].Text, "40");
    }
}

// A new game seeds the stars and builds an arena with its rings and start rows.
TEST_F(GameRecords, ANewGameSeedsStarsAndBuildsRingsAndStartRows) {
    for (int16_t versus : {int16_t{0}, int16_t{-1}}) {
        // Clearing star 1 first proves the reset gives it a speed again.
        Stars[1] = {};
        ResetGame(versus);
        EXPECT_NE(Stars[1].Speed, 0);
        for (int x = 1; x <= ArenaColumns; ++x) {
            for (int y = 1; y <= ArenaRows; ++y) {
                const bool border = x == 1 || x == 36 || y == 1 || y == 25;
                const bool inner = !border && (x == 2 || x == 35 || y == 2 || y == 24);
                // The start rows are free: row 13 solo, rows 7 and 19 versus. Other inner cells
                // may be wall or free, as rolled.
                const bool startRow = versus ? (y == 7 || y == 19) : y == 13;
                if (border)
                    EXPECT_EQ(ArenaMap[x][y], 1) << x << "," << y;
                else if (inner || startRow)
                    EXPECT_EQ(ArenaMap[x][y], 0) << x << "," << y;
                else
                    EXPECT_TRUE(ArenaMap[x][y] == 0 || ArenaMap[x][y] == 1);
            }
        }
    }
}

TEST_F(GameRecords, GrowingAddsASegmentUnderTheTailThatStandsStill) {
    // After a solo reset the tail is segment 10 at (14, 13), so the new segment is 11.
    ResetGame(0);
    // Leftovers of an earlier, longer ship in every field, all of which GrowShip must overwrite.
    Ships[1].Seg[11] = {30, 30, 5, 5, 0, 3, -1};  // leftovers of an earlier, longer ship
    GrowShip(1);
    const ShipSegment& added = Ships[1].Seg[11];
    EXPECT_EQ(added.Active, -1);
    EXPECT_EQ(added.Cut, 0);
    EXPECT_EQ(added.X, 14);
    EXPECT_EQ(added.Y, 13);
    // Dir 0 leaves the added segment standing still under the tail, with zero offsets copied from
    // a tail at rest.
    EXPECT_EQ(added.Dir, 0);
    EXPECT_EQ(added.OffX, 0);
    EXPECT_EQ(added.OffY, 0);
    EXPECT_EQ(ShipLength(1), 11);

    // The tail's fractional offsets are copied as they are.
    Ships[1].Seg[11].OffX = -7.5f;
    Ships[1].Seg[11].OffY = 0.25f;
    // Growing again copies these offsets from segment 11 into segment 12.
    GrowShip(1);
    EXPECT_EQ(Ships[1].Seg[12].OffX, -7.5f);
    EXPECT_EQ(Ships[1].Seg[12].OffY, 0.25f);
    EXPECT_EQ(Ships[1].Seg[12].X, 14);
}

// The length is the unbroken run from the head and growing fills its end.
TEST_F(GameRecords, LengthIsTheUnbrokenRunGrowingFillsItsEnd) {
    // Each case marks runs of active segments and states ShipLength before and after one GrowShip.
    struct Case {
        const char* Name;
        std::initializer_list<int> ActiveRuns;  // pairs: first, last
        int16_t Length;
        int16_t Filled;       // the segment GrowShip takes, 0 for none
        int16_t LengthAfter;  // after GrowShip: a filled gap joins the run behind it
    };
    const Case cases[] = {
        {"full ship", {1, 500}, 500, 0, 500},
        {"second segment inactive, head inactive too", {3, 10}, 1, 2, 10},
        {"second segment inactive, head active", {1, 1}, 1, 2, 2},
        {"a gap after segment 5", {1, 5, 7, 10}, 5, 6, 10},
        {"segments 2 to 500 with the head's flag off", {2, 500}, 500, 0, 500},
    };
    for (const Case& c : cases) {
        Ship& ship = Ships[2];
        // All segments start inactive with non-zero offsets and Dir, and X spread by i % 36 + 1,
        // so a copied field can be told from a default one.
        for (int i = 1; i <= MaxSegments; ++i) ship.Seg[i] = {static_cast<int16_t>(i % 36 + 1), 5, 0.5f, -2, 0, 4, 0};
        for (auto it = c.ActiveRuns.begin(); it != c.ActiveRuns.end(); it += 2)
            for (int i = *it; i <= *(it + 1); ++i) ship.Seg[i].Active = -1;
        const Ship before = ship;
        // The head counts as length 1 even when its flag is off. A 500-long run needs no fill, and
        // GrowShip then changes nothing.
        EXPECT_EQ(ShipLength(2), c.Length) << c.Name;
        GrowShip(2);
        if (c.Filled == 0) {
            EXPECT_TRUE(SameShip(before, ship)) << c.Name;
            continue;
        }
        // The filled segment copies the one in front of it, even when that is an inactive head.
        const ShipSegment& from = before.Seg[c.Filled - 1];
        const ShipSegment& added = ship.Seg[c.Filled];
        EXPECT_EQ(added.Active, -1) << c.Name;
        EXPECT_EQ(added.X, from.X) << c.Name;
        EXPECT_EQ(added.Y, from.Y) << c.Name;
        EXPECT_EQ(added.OffX, from.OffX) << c.Name;
        EXPECT_EQ(added.Dir, 0) << c.Name;
        // Filling the gap at 6 joins the run 7 to 10, so the length jumps from 5 to 10.
        EXPECT_EQ(ShipLength(2), c.LengthAfter) << c.Name;
    }
}

TEST_F(GameRecords, APlayerOtherThanOneOrTwoIsOutsideTheShips) {
    // Players 0, 3 and -1 all fall outside the ships, and both calls raise SubscriptOutOfRange.
    for (int16_t player : {int16_t{0}, int16_t{3}, int16_t{-1}}) {
        ExpectRunTimeError(platform::err::SubscriptOutOfRange, [player] { ShipLength(player); });
        ExpectRunTimeError(platform::err::SubscriptOutOfRange, [player] { GrowShip(player); });
    }
}

}  // namespace
