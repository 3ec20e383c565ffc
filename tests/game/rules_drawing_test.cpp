// Drawing the items, the food's label and the coilship with its copies over
// the arena's edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/coilship_drawing.h"
#include "game/game_records.h"
#include "game/item_drawing.h"
#include "game/ship_drawing.h"
#include "support/display.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace game;
using namespace game_fixture;

class RulesDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        FreshGame();
        LoadPictures();
    }
};

void ClearPage() { std::fill(support::GFXPage.Pixels.begin(), support::GFXPage.Pixels.end(), 0u); }

int LitPixels(int x1, int y1, int x2, int y2) {
    int lit = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) lit += support::GFXPage.Pixel(x, y) != 0;
    return lit;
}

TEST_F(RulesDrawing, AGrowingOrShrinkingItemIsAGreyBoxActiveOrNot) {
    for (int16_t active : {-1, 0}) {
        ClearPage();
        Food = {5, 10, 10, active, 3, 1, 15};  // cell corner (176, 184), centre (184, 192)
        PowerUp = {4, 20, 10, active, 5, 1, 10};  // centre (344, 192)
        DrawFood();
        DrawPowerUp();
        const auto& page = support::GFXPage;
        EXPECT_EQ(page.Pixel(181, 189), 0x666666u);
        EXPECT_EQ(page.Pixel(187, 195), 0x666666u);
        EXPECT_EQ(page.Pixel(180, 189), 0u);
        EXPECT_EQ(page.Pixel(188, 192), 0u);
        EXPECT_EQ(page.Pixel(339, 187), 0xAAAAAAu);
        EXPECT_EQ(LitPixels(0, 0, 639, 479), 7 * 7 + 11 * 11);
    }
}

// A shown food is its masked tile and a power up its animated icon in blue outlines.
TEST_F(RulesDrawing, FoodIsAMaskedTilePowerUpsAnOutlinedIcon) {
    Food = {5, 10, 10, -1, 6, 1, 15};
    PowerUp = {3, 20, 10, -1, 0, 7, 10};  // frame 7: animation row 1, outline blue 96
    DrawFood();
    DrawPowerUp();
    const auto& page = support::GFXPage;
    int tileDiffers = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t mask = support::Tiles.Pixel(16 + x, 64 + y), picture = support::Tiles.Pixel(x, 64 + y);
            tileDiffers += page.Pixel(176 + x, 184 + y) != (picture | (0 & mask));
        }
    EXPECT_EQ(tileDiffers, 0);
    const uint32_t blue = 96u << 16;
    EXPECT_EQ(page.Pixel(336, 184), blue);
    EXPECT_EQ(page.Pixel(351, 199), blue);
    EXPECT_EQ(page.Pixel(335, 183), blue);
    EXPECT_EQ(page.Pixel(352, 200), blue);
    EXPECT_EQ(page.Pixel(344, 192), support::PUpPics.Pixel(34 + 8, 17 + 8));
    EXPECT_EQ(page.Pixel(340, 190), support::PUpPics.Pixel(34 + 4, 17 + 6));
}

// The food label stands below the food in the upper rows above it below and not for a block or a fade.
TEST_F(RulesDrawing, TheFoodLabelSitsByRowAndNotForBlocksOrFades) {
    const struct {
        int16_t Kind, Y, Fade;
        int WantBelow, WantAbove;  // lit pixels expected in the band below / above the cell
    } cases[] = {{5, 12, 6, 1, 0}, {5, 13, 6, 0, 1}, {5, 5, 0, 1, 0}, {1, 5, 6, 0, 0}, {5, 5, 4, 0, 0}};
    for (const auto& c : cases) {
        ClearPage();
        LayStraightShip(1, 30, 20, 4, 10, 2);
        Food = {c.Kind, 10, c.Y, -1, c.Fade, 1, 15};
        DrawFoodLabel(1);
        const int top = CellTop(c.Y);
        const bool below = LitPixels(150, top + 18, 210, top + 27) > 0;
        const bool above = LitPixels(150, top - 12, 210, top - 3) > 0;
        EXPECT_EQ(below, c.WantBelow == 1) << c.Kind << " row " << c.Y << " fade " << c.Fade;
        EXPECT_EQ(above, c.WantAbove == 1) << c.Kind << " row " << c.Y << " fade " << c.Fade;
    }
}

// A segment over an arena edge is drawn again on the far side.
TEST_F(RulesDrawing, AnEdgeSegmentIsDrawnAgainOnTheFarSide) {
    const struct {
        int16_t X, Y;
        float OffX, OffY;
        int16_t DrawnOffX, DrawnOffY;  // to whole pixels, halves to even
        int16_t CopyX, CopyY;          // -1: no copy
    } cases[] = {
        {36, 10, 4, 0, 4, 0, 0, 10},       {1, 10, -4, 0, -4, 0, 37, 10},  {10, 1, 0, -5.5f, 0, -6, 10, 26},
        {10, 25, 0, 2.5f, 0, 2, 10, 0},    {36, 10, -4, 0, -4, 0, -1, -1}, {1, 10, 4, 0, 4, 0, -1, -1},
        {1, 10, -0.4f, 0, 0, 0, 37, 10},
    };
    for (const auto& c : cases) {
        LayShip(1, {{20, 12}, {c.X, c.Y}}, 4);
        Ships[1].GhostTime = 3;
        Ships[1].Seg[3] = {25, 25, 0, 0, 1, 4, 0};  // Active 1 is not -1: not drawn
        Ships[1].Seg[2].OffX = c.OffX;
        Ships[1].Seg[2].OffY = c.OffY;
        const int16_t offX = c.DrawnOffX, offY = c.DrawnOffY;
        ClearPage();
        DrawShipSegment(20, 12, 0, 0, -1, 4, -1, 1);
        DrawShipSegment(c.X, c.Y, offX, offY, 0, 4, -1, 1);
        if (c.CopyX >= 0) DrawShipSegment(c.CopyX, c.CopyY, offX, offY, 0, 4, -1, 1);
        const std::vector<uint32_t> expected = support::GFXPage.Pixels;
        ClearPage();
        DrawCoilship(1);
        EXPECT_TRUE(support::GFXPage.Pixels == expected) << c.X << "," << c.Y << " " << c.OffX << "," << c.OffY;
    }
}

}  // namespace
