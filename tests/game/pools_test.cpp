// Floating texts, effects and shots: the pools' limits, the updates, shots
// blasting walls and cutting the ship, the weapon and the drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/effects.h"
#include "game/float_texts.h"
#include "game/game_records.h"
#include "game/pools.h"
#include "game/ship_movement.h"
#include "game/shots.h"
#include "support/display.h"
#include "tests/game/game_fixture.h"
#include "tests/test_support/event_log.h"

namespace {

using namespace game;
using namespace game_fixture;
using testing_support::EventLog;

class Pools : public ::testing::Test {
protected:
    void SetUp() override { FreshGame(); }
};

struct Placed {
    int16_t Kind, X, Y;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> ActiveEffects() {
    std::vector<Placed> effects;
    for (int16_t slot = 1; slot <= PoolSlots; ++slot)
        if (Effects[slot].Active != 0) effects.push_back({Effects[slot].Kind, Effects[slot].X, Effects[slot].Y});
    return effects;
}

int ActiveCount(auto& pool) {
    int n = 0;
    for (int16_t slot = 1; slot <= PoolSlots; ++slot) n += pool[slot].Active != 0;
    return n;
}

TEST_F(Pools, AFullPoolDropsTheSixthEntryAndItsSound) {
    for (int n = 0; n < 6; ++n) {
        FireShot(10, 10, 4);
        AddEffect(10, 10, BlastEffect);
        AddFloatText(10, 10, "20");
    }
    EXPECT_EQ(ActiveCount(Shots), 5);
    EXPECT_EQ(ActiveCount(Effects), 5);
    EXPECT_EQ(ActiveCount(FloatTexts), 5);
    const auto sounds = EventLog().EffectNames();
    for (const char* name : {"shot", "blast", "score"})
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), name), 5) << name;

    // A freed slot is the first to be taken again.
    Shots[3].Active = 0;
    FireShot(20, 5, 1);
    EXPECT_EQ(Shots[3].X, 20);
    EXPECT_EQ(Shots[3].OffY, 0);
}

// Texts rise for twenty frames and effects shrink from their kinds radius.
TEST_F(Pools, TextsRise20FramesEffectsShrinkFromTheirRadius) {
    AddFloatText(100, 50, "40");
    AddEffect(3, 4, BlastEffect);
    AddEffect(3, 4, PickUpEffect);
    AddEffect(3, 4, TrailEffect);
    EXPECT_EQ(Effects[1].Radius, 20);
    EXPECT_EQ(Effects[2].Radius, 10);
    EXPECT_EQ(Effects[3].Radius, 4);
    EXPECT_EQ(EventLog().EffectNames(), (std::vector<std::string>{"score", "blast"}));  // only the blast sounds
    std::vector<int> lastFrame(4, 0);
    for (int frame = 1; frame <= 20; ++frame) {
        UpdateFloatTexts();
        UpdateEffects();
        if (FloatTexts[1].Active != 0) lastFrame[0] = frame;
        for (int16_t slot = 1; slot <= 3; ++slot)
            if (Effects[slot].Active != 0) lastFrame[slot] = frame;
    }
    EXPECT_EQ(lastFrame, (std::vector<int>{19, 19, 9, 3}));
    EXPECT_EQ(FloatTexts[1].Y, 30);
}

// A shot blasts the first solid cell for ten times the speed with a trail when it enters at offset zero.
TEST_F(Pools, AShotBlastsTheFirstSolidCellTrailAtOffsetZero) {
    const struct {
        const char* Name;
        int16_t FromX;
        int Frames;  // until the blast
        std::vector<Placed> Effects;
    } cases[] = {
        {"fired onto the wall", 11, 1, {{BlastEffect, 11, 10}}},
        {"flying in from afar", 9, 4, {{TrailEffect, 10, 10}, {BlastEffect, 11, 10}, {TrailEffect, 11, 10}}},
    };
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 5, 20, 4, 3, 3);
        ArenaMap[11][10] = 2;
        FireShot(c.FromX, 10, 4);
        for (int frame = 1; frame < c.Frames; ++frame) UpdateShots(1);
        EXPECT_EQ(Shots[1].Active, -1) << c.Name;
        UpdateShots(1);
        EXPECT_EQ(Shots[1].Active, 0) << c.Name;
        EXPECT_EQ(ArenaMap[11][10], 0) << c.Name;
        EXPECT_EQ(ActiveEffects(), c.Effects) << c.Name;
        EXPECT_EQ(Ships[1].Score, 30) << c.Name;
        EXPECT_EQ(FloatTexts[1].Text, "30") << c.Name;
        EXPECT_EQ(FloatTexts[1].X, 16 * 10 + 8) << c.Name;
        EXPECT_EQ(FloatTexts[1].Y, 16 * 9 - 8) << c.Name;
    }
}

// A shot opens the border and a later one vanishes through the hole.
TEST_F(Pools, AShotOpensTheBorderALaterOneLeavesThroughIt) {
    LayStraightShip(1, 5, 20, 4, 3);
    FireShot(35, 10, 4);
    for (int frame = 0; frame < 2; ++frame) UpdateShots(1);
    EXPECT_EQ(ArenaMap[36][10], 0);
    FireShot(35, 10, 4);
    for (int frame = 0; frame < 4; ++frame) UpdateShots(1);
    EXPECT_EQ(Shots[1].Active, 0);
    EXPECT_EQ(Ships[1].Score, 20);  // only the border cell scored
    FireShot(10, 2, 1);             // upward through the top wall
    for (int frame = 0; frame < 6; ++frame) UpdateShots(1);
    EXPECT_EQ(ArenaMap[10][1], 0);
    EXPECT_EQ(Shots[1].Active, 0);
}

// A shot on a body segment cuts the ship there and the marked tail turns to debris at the next crossing.
TEST_F(Pools, AShotCutsTheShipAndItsTailBecomesDebris) {
    LayStraightShip(1, 20, 10, 4, 10);  // segment 5 at (16, 10)
    FireShot(16, 8, 2);
    for (int frame = 0; frame < 4; ++frame) UpdateShots(1);
    EXPECT_EQ(Shots[1].Active, 0);
    EXPECT_EQ(ActiveEffects(), (std::vector<Placed>{{TrailEffect, 16, 9}, {BlastEffect, 16, 10}, {TrailEffect, 16, 10}}));
    EXPECT_EQ(Ships[1].Seg[5].Active, 0);
    EXPECT_EQ(Ships[1].Seg[6].Active, 0);
    for (int16_t i = 7; i <= 10; ++i) EXPECT_EQ(Ships[1].Seg[i].Active, -1) << i;
    EXPECT_EQ(Ships[1].Seg[4].Cut, 0);
    EXPECT_EQ(Ships[1].Seg[500].Cut, -1);
    EXPECT_EQ(ShipLength(1), 4);
    EXPECT_EQ(Ships[1].Score, 0);

    CrossingStep(1);
    auto sounds = EventLog().EffectNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "trap"), 4);
    for (int16_t x = 11; x <= 14; ++x) EXPECT_EQ(ArenaMap[x][10], 2) << x;
    EXPECT_EQ(ArenaMap[15][10], 0);  // segments 5 and 6 vanished without debris
    for (int16_t i = 7; i <= 10; ++i) EXPECT_EQ(Ships[1].Seg[i].Active, 0) << i;

    // The head is never hit, and segment 500 has no segment behind it.
    FireShot(20, 8, 2);
    for (int frame = 0; frame < 6; ++frame) UpdateShots(1);
    EXPECT_EQ(Ships[1].Seg[1].Active, -1);
    ShotHitsSegment(1, 500);
    EXPECT_EQ(Ships[1].Seg[500].Active, 0);
}

// The weapon fires from the cell ahead of the head and marks its last shot.
TEST_F(Pools, TheWeaponFiresAheadOfTheHeadAndMarksItsShot) {
    const struct {
        int16_t Dir, X, Y;
    } cases[] = {{1, 10, 9}, {2, 10, 11}, {3, 9, 10}, {4, 11, 10}};
    for (const auto& c : cases) {
        FreshGame();
        LayStraightShip(1, 10, 10, c.Dir, 3);
        Ships[1].WeaponTime = 2;
        FireWeapon(1);
        EXPECT_EQ(Shots[1].X, c.X) << c.Dir;
        EXPECT_EQ(Shots[1].Y, c.Y) << c.Dir;
        EXPECT_EQ(Shots[1].Dir, c.Dir);
        EXPECT_EQ(Ships[1].WeaponTime, 1);
        EXPECT_EQ(support::GFXPage.Pixel(15, 373), 0u);
        FireWeapon(1);
        EXPECT_EQ(Ships[1].WeaponTime, 0);
        EXPECT_EQ(support::GFXPage.Pixel(15, 373), 0xFFFFFFu);
        EXPECT_EQ(support::GFXPage.Pixel(15, 365), 0xFFFFFFu);
        EXPECT_EQ(support::GFXPage.Pixel(15, 364), 0u);
        FireWeapon(1);
        EXPECT_EQ(Shots[3].Active, 0);
        EXPECT_EQ(EventLog().EffectNames(), (std::vector<std::string>{"shot", "shot"}));
    }
}

TEST_F(Pools, EffectsAreDrawnAsCirclesOnTheirCellsCentre) {
    AddEffect(10, 10, BlastEffect);   // centre (184, 192)
    AddEffect(20, 10, PickUpEffect);  // centre (344, 192)
    Effects[2].Radius = 9;
    AddEffect(10, 20, TrailEffect);   // centre (184, 352)
    DrawEffects();
    const auto& page = support::GFXPage;
    EXPECT_EQ(page.Pixel(184, 192), 0xFFFFFFu);
    EXPECT_EQ(page.Pixel(184 + 10, 192), 0xFFFFFFu);
    EXPECT_EQ(page.Pixel(184 + 11, 192), 0x80FFFFu);
    EXPECT_EQ(page.Pixel(184 + 20, 192), 0x80FFFFu);
    EXPECT_EQ(page.Pixel(184 + 21, 192), 0u);
    EXPECT_EQ(page.Pixel(344 + 18, 192), 0xFFFFFFu);  // a pick-up of radius 9 is a disc of 18
    EXPECT_EQ(page.Pixel(344 + 19, 192), 0u);
    const uint32_t inner = page.Pixel(184, 352), outer = page.Pixel(184 + 4, 352);
    EXPECT_EQ(inner & 0xFF00FFu, 0u);
    EXPECT_EQ(outer & 0xFF00FFu, 0u);
    EXPECT_GE(inner >> 8, 201u);
    EXPECT_LE(inner >> 8, 250u);
    EXPECT_GE(outer >> 8, 101u);
    EXPECT_LE(outer >> 8, 250u);
    EXPECT_EQ(page.Pixel(184 + 5, 352), 0u);
}

TEST_F(Pools, FloatingTextsShowOnlyInEvenTwentiethsOfASecond) {
    for (double timeOfDay : {43200.0, 43200.05}) {
        FreshGame(1, timeOfDay);
        LoadPictures();
        AddFloatText(100, 50, "120");
        DrawFloatTexts();
        const auto& pixels = support::GFXPage.Pixels;
        const bool drawn = std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; });
        EXPECT_EQ(drawn, timeOfDay == 43200.0) << timeOfDay;
    }
}

}  // namespace
