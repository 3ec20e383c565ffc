// Drawing a coilship's segment: the mask and picture passes, the ghost look,
// the head sprites and their pulsing lights.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/ship_drawing.h"
#include "platform/surface.h"
#include "support/display.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace game;
using support::GFXPage;
using support::Tiles;

uint32_t Background(int32_t x, int32_t y) { return ((x * 7 + y * 13) & 0xFF) * 0x010101u ^ 0x405060u; }

void StartAt(double timeOfDay) {
    platform::virt::Options options;
    options.TimeOfDay = timeOfDay;
    testing_support::FreshMachine(options);
    support::CreatePictureSurfaces();
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x) platform::SetPixel(GFXPage, x, y, Background(x, y));
}

using Pixels = std::set<std::pair<int32_t, int32_t>>;  // (x, y) inside the sprite

// The page holds the sprite of Tiles row `row` at (left, top), masked unless
// ghost, the light pixels in `lightColour`, and the background everywhere else.
void ExpectSprite(int32_t left, int32_t top, int32_t row, bool ghost, const Pixels& lights, uint32_t lightColour,
                  const std::string& name) {
    int faults = 0;
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 0; x < 640; ++x) {
            const int32_t sx = x - left, sy = y - top;
            uint32_t expected = Background(x, y);
            if (sx >= 0 && sx < 16 && sy >= 0 && sy < 16) {
                const uint32_t picture = Tiles.Pixel(sx, 16 * row + sy), mask = Tiles.Pixel(16 + sx, 16 * row + sy);
                expected = lights.count({sx, sy}) ? lightColour : ((ghost ? expected : expected & mask) | picture);
            }
            if (GFXPage.Pixel(x, y) != expected && ++faults <= 3)
                ADD_FAILURE() << name << ": pixel (" << x << ", " << y << ") is " << std::hex << GFXPage.Pixel(x, y)
                              << ", expected " << expected;
        }
    }
}

Pixels Dots(int16_t c1, int16_t r1, int16_t c2, int16_t r2) {
    Pixels pixels;
    for (auto [c, r] : {std::pair{c1, r1}, std::pair{c2, r2}})
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx) pixels.insert({c + dx, r + dy});
    return pixels;
}

// Body segments are masked unless ghost and any is head but minus one is a body.
TEST(ShipDrawing, BodiesMaskedUnlessGhostAnyHeadButMinusOne) {
    const struct {
        int16_t X, Y, OffX, OffY, IsHead, Dir, Ghost;
        int32_t Left, Top;
        const char* Name;
    } cases[] = {
        {1, 1, 0, 0, 0, 4, 0, 32, 40, "a body at the arena's first cell"},
        {36, 25, 0, 0, 0, 1, 0, 592, 424, "a body at the last cell"},
        {10, 7, 5, -3, 0, 2, -1, 181, 133, "a ghost body, offset"},
        {10, 7, 0, 0, 1, 3, 0, 176, 136, "IsHead 1 draws a body without lights"},
        {37, 5, -4, 0, 0, 3, 0, 604, 104, "the wrap copy beyond column 36"},
        {0, 5, 4, 0, 0, 4, 0, 20, 104, "the wrap copy before column 1"},
        {5, 26, 0, -6, 0, 1, 0, 96, 434, "the wrap copy below row 25"},
        {5, 0, 0, 6, 0, 2, 1, 96, 30, "a ghost wrap copy above row 1"},
    };
    for (const auto& c : cases) {
        StartAt(100.38);
        DrawShipSegment(c.X, c.Y, c.OffX, c.OffY, c.IsHead, c.Dir, c.Ghost, 1);
        ExpectSprite(c.Left, c.Top, 16, c.Ghost != 0, {}, 0, c.Name);
    }
}

// A head faces its way with two opaque lights on its rear half even as a ghost.
TEST(ShipDrawing, AHeadFacesItsWayWithTwoLightsEvenAsAGhost) {
    const struct {
        int16_t Dir;
        Pixels Lights;
    } heads[] = {
        {1, Dots(4, 9, 10, 9)},
        {2, Dots(4, 5, 10, 5)},
        {3, Dots(9, 4, 9, 10)},
        {4, Dots(5, 4, 5, 10)},
    };
    for (const auto& h : heads) {
        for (int16_t ghost : {int16_t{0}, int16_t{-1}}) {
            StartAt(100.38);  // the brightest step: 12 * (5019 mod 20) = 228
            DrawShipSegment(20, 13, -2, 0, -1, h.Dir, ghost, 1);
            ExpectSprite(334, 232, 11 + h.Dir, ghost != 0, h.Lights, 228,
                         "head " + std::to_string(h.Dir) + (ghost ? " ghost" : ""));
        }
    }
}

// The lights pulse with the clock red for player one and blue for every other player.
TEST(ShipDrawing, LightsPulseRedForPlayerOneBlueForOthers) {
    const struct {
        double TimeOfDay;
        int16_t Player;
        uint32_t Colour;
    } cases[] = {
        {100.38, 1, 228},         {100.40, 1, 0},          {100.06, 1, 12 * 3},
        {100.10, 1, 12 * 5},      {100.38, 2, 228u << 16}, {100.02, 0, 12u << 16},
        {100.38, 3, 228u << 16},  {100.42, -1, 12u << 16},
    };
    for (const auto& c : cases) {
        StartAt(c.TimeOfDay);
        EXPECT_EQ(HeadLightLevel(), static_cast<int32_t>(c.Player == 1 ? c.Colour : c.Colour >> 16)) << c.TimeOfDay;
        DrawShipSegment(3, 3, 0, 0, -1, 4, 0, c.Player);
        ExpectSprite(64, 72, 15, false, Dots(5, 4, 5, 10), c.Colour,
                     "time " + std::to_string(c.TimeOfDay) + " player " + std::to_string(c.Player));
    }
}

}  // namespace
