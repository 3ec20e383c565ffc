// The arena build-in: the growing square of walls, what every frame shows,
// the blinking bonus, its steps on the tick count and the flash at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/arena.h"
#include "game/arena_build.h"
#include "game/game_records.h"
#include "game/ship_drawing.h"
#include "platform/surface.h"
#include "support/display.h"
#include "support/layout_text.h"
#include "support/starfield.h"
#include "tests/screens/screen_machine.h"
#include "tests/test_support/event_log.h"

namespace {

using namespace game;
using namespace support;
using support::GFXPage;
using support::Tiles;

constexpr double BonusShown = 100.1;   // 500 fifths of a second: even
constexpr double BonusHidden = 100.3;  // 501 fifths: odd

// Every cell a wall but one free cell and one piece of debris in the
// bottom-left corner; dark stars; no ship.
void WalledArenaInTheDark() {
    for (int x = 1; x <= ArenaColumns; ++x)
        for (int y = 1; y <= ArenaRows; ++y) ArenaMap[x][y] = 1;
    ArenaMap[2][24] = 0;
    ArenaMap[3][24] = 2;
    for (int i = 1; i <= StarCount; ++i) Stars[i] = {100, 100, 0, 0, 0};
    for (int p = 1; p <= 2; ++p)
        for (int i = 1; i <= MaxSegments; ++i) Ships[p].Seg[i].Active = 0;
}

bool InMargin(int32_t x, int32_t y) { return x <= 32 || x >= 608 || y <= 40 || y >= 440; }

// What lies under the walls: black, and the light grey frame box one pixel
// inside the arena; the margins, drawn last, cover the arena's outer pixels.
uint32_t Underneath(int32_t x, int32_t y) {
    if (InMargin(x, y)) return 0x101010;
    const bool box = ((x == 33 || x == 607) && y >= 41 && y <= 439) || ((y == 41 || y == 439) && x >= 33 && x <= 607);
    return box ? 0xDDDDDD : 0;
}

bool CellShowsWall(const platform::Surface& page, int x, int y) {
    for (int32_t sy = 0; sy < 16; ++sy)
        for (int32_t sx = 0; sx < 16; ++sx) {
            const int32_t px = CellLeft(x) + sx, py = CellTop(y) + sy;
            const uint32_t wall = (Underneath(px, py) & Tiles.Pixel(16 + sx, sy)) | Tiles.Pixel(sx, sy);
            if (page.Pixel(px, py) != (InMargin(px, py) ? 0x101010 : wall)) return false;
        }
    return true;
}

bool CellShowsNothing(const platform::Surface& page, int x, int y) {
    for (int32_t sy = 0; sy < 16; ++sy)
        for (int32_t sx = 0; sx < 16; ++sx)
            if (page.Pixel(CellLeft(x) + sx, CellTop(y) + sy) != Underneath(CellLeft(x) + sx, CellTop(y) + sy))
                return false;
    return true;
}

// The step whose square of walls the page shows, or -1 when it shows no such
// square; the rows where the bonus text may blink are left out.
int ShownStep(const platform::Surface& page) {
    for (int step = 0; step <= 50; ++step) {
        bool all = true;
        for (int x = 1; x <= ArenaColumns && all; ++x)
            for (int y = 1; y <= ArenaRows && all; ++y) {
                if (y >= 13 && y <= 17) continue;
                const bool wall = ArenaMap[x][y] == 1 && x < step && 26 - y < step;
                all = wall ? CellShowsWall(page, x, y) : CellShowsNothing(page, x, y);
            }
        if (all) return step;  // steps 0 and 1 both show nothing: 0
    }
    return -1;
}

// The walls grow as a square from the bottom left corner and debris is not drawn.
TEST(ArenaBuild, WallsGrowAsASquareFromBottomLeftNoDebris) {
    screen_machine::Run(
        [] {
            WalledArenaInTheDark();
            const struct {
                int16_t Step;
                int Columns, FirstRow;  // walls show in columns 1 to Columns and rows FirstRow to 25
            } cases[] = {{0, 0, 26}, {1, 0, 26}, {2, 1, 25}, {10, 9, 17}, {26, 25, 1}, {37, 36, 1}, {50, 36, 1}};
            for (const auto& c : cases) {
                DrawArenaBuildFrame(c.Step, 0);
                for (int x = 1; x <= ArenaColumns; ++x)
                    for (int y = 1; y <= ArenaRows; ++y) {
                        const bool wall = ArenaMap[x][y] == 1 && x <= c.Columns && y >= c.FirstRow;
                        EXPECT_TRUE(wall ? CellShowsWall(GFXPage, x, y) : CellShowsNothing(GFXPage, x, y))
                            << "step " << c.Step << " cell (" << x << ", " << y << ")";
                    }
            }
        },
        {}, 5, {}, {}, BonusHidden);
}

// Whether the 16 x 16 squares at (left, top) of two pages are alike.
bool SameSquare(const platform::Surface& a, const platform::Surface& b, int32_t left, int32_t top) {
    for (int32_t y = top; y < top + 16; ++y)
        for (int32_t x = left; x < left + 16; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// A frame shows the stars lower the waiting ships the frame box and the margins.
TEST(ArenaBuild, AFrameShowsStarsShipsFrameBoxAndMargins) {
    screen_machine::Run(
        [] {
            ResetGame(-1);  // both ships laid out
            for (int x = 1; x <= ArenaColumns; ++x)
                for (int y = 1; y <= ArenaRows; ++y) ArenaMap[x][y] = 0;
            for (int i = 1; i <= StarCount; ++i) Stars[i] = {0, 0, 0, 0, 0};
            Stars[1] = {100, 30, 15, 0, 0};  // at (200, 100): 40 pixels below where the game draws it
            Stars[2] = {5, 5, 8, 0, 0};      // under the left margin
            Ships[1].Seg[2].OffX = 2.5f;     // 2 pixels along: halves go to the even neighbour
            for (int i = 3; i <= MaxSegments; ++i) Ships[1].Seg[i].Active = 0;
            Ships[2].GhostTime = 3;
            DrawArenaBuildFrame(0, 0);
            const platform::Surface solo = GFXPage;
            DrawArenaBuildFrame(0, 1);  // any value but 0 shows both ships
            const platform::Surface versus = GFXPage;

            EXPECT_EQ(solo.Pixel(200, 100), 0xFFFFFFu);
            EXPECT_EQ(solo.Pixel(201, 101), 0xFFFFFFu);
            EXPECT_EQ(solo.Pixel(200, 60), 0u);
            for (auto [x, y] : {std::pair{10, 50}, {2, 2}, {620, 300}, {300, 460}, {11, 51}})
                EXPECT_EQ(solo.Pixel(x, y), 0x101010u) << x << ", " << y;
            EXPECT_EQ(solo.Pixel(33, 200), 0xDDDDDDu);
            EXPECT_EQ(solo.Pixel(300, 439), 0xDDDDDDu);

            // The segments drawn by themselves on a black page.
            support::ClearScreen(0, -1, 0);
            DrawShipSegment(12, 19, 0, 0, -1, 3, 0, 1);
            DrawShipSegment(13, 19, 2, 0, 0, 3, 0, 1);
            DrawShipSegment(25, 7, 0, 0, -1, 4, -1, 2);
            DrawShipSegment(26 - 20, 7, 0, 0, 0, 4, -1, 2);
            const platform::Surface alone = GFXPage;
            for (const platform::Surface* page : {&solo, &versus}) {
                EXPECT_TRUE(SameSquare(*page, alone, CellLeft(12), CellTop(19))) << "ship 1's head";
                EXPECT_TRUE(SameSquare(*page, alone, CellLeft(13) + 2, CellTop(19))) << "ship 1's second segment";
            }
            EXPECT_TRUE(SameSquare(versus, alone, CellLeft(25), CellTop(7))) << "ship 2's head, a ghost";
            EXPECT_TRUE(SameSquare(versus, alone, CellLeft(6), CellTop(7))) << "ship 2's tail";
            EXPECT_TRUE(CellShowsNothing(solo, 25, 7)) << "no ship 2 with one player";
            EXPECT_TRUE(CellShowsNothing(solo, 6, 7));
        },
        {}, 5, {}, {}, BonusHidden);
}

TEST(ArenaBuild, TheBonusTextBlinksInFifthsOfASecond) {
    static platform::Surface frames[2], text;
    const double times[2] = {BonusShown, BonusHidden};
    for (int i = 0; i < 2; ++i) {
        screen_machine::Run(
            [i] {
                DifficultyBonus = i == 0 ? 37 : 0;
                for (int s = 1; s <= StarCount; ++s) Stars[s] = {0, 0, 0, 0, 0};
                for (int p = 1; p <= 2; ++p)
                    for (int k = 1; k <= MaxSegments; ++k) Ships[p].Seg[k].Active = 0;
                DrawArenaBuildFrame(0, 0);
                frames[i] = GFXPage;
                support::ClearScreen(0, -1, 0);
                support::DrawFontTextCentered("Difficulty Bonus: 37%", 2, 250, support::SRCPAINT, support::SRCAND, 0,
                                              support::NotGiven, 0, -1, 10, 20);
                text = GFXPage;
            },
            {}, 5, {}, {}, times[i]);
        if (i == 0) {
            int differing = 0, lit = 0;
            for (int32_t y = 240; y < 290; ++y)
                for (int32_t x = 40; x < 600; ++x) {
                    differing += frames[0].Pixel(x, y) != text.Pixel(x, y);
                    lit += text.Pixel(x, y) != 0;
                }
            EXPECT_EQ(differing, 0) << "\"Difficulty Bonus: 37%\" at 100.1 s";
            EXPECT_GT(lit, 100);
        }
    }
    for (int32_t y = 240; y < 290; ++y)
        for (int32_t x = 40; x < 600; ++x) ASSERT_EQ(frames[1].Pixel(x, y), 0u) << "nothing at 100.3 s";
}

// Runs the whole build-in over the walled arena with the tick count starting
// at startTicks and snapshots at the given times; the presents' times.
std::vector<double> RunBuild(uint32_t startTicks, const std::vector<double>& snapshots = {}) {
    EXPECT_EQ(screen_machine::Run(
                  [] {
                      WalledArenaInTheDark();
                      ShowArenaBuild(0);
                  },
                  {}, 20, {}, snapshots, BonusHidden, startTicks),
              "activate returned");
    return testing_support::EventLog().Times("present ");
}

// The build in steps every fifty milliseconds in hundredth second frames and ends with the white flash.
TEST(ArenaBuild, StepsEvery50msInFramesOf10msThenTheFlash) {
    const std::vector<double> presents = RunBuild(1'000'000);
    EXPECT_EQ(testing_support::EventLog().Sounds(), std::vector<std::string>{"sound vqdat\\sfx\\build.dat"});
    // Step 0 is one frame; each of the 50 steps lasts until more than 50 ms have passed.
    const size_t frames = presents.size() - 1;
    EXPECT_GE(frames, 1u + 50 * 5);
    EXPECT_LE(frames, 1u + 50 * 6);
    for (size_t i = 1; i < frames; ++i) EXPECT_NEAR(presents[i] - presents[i - 1], 0.0101, 0.001) << "frame " << i;
    EXPECT_NEAR(presents.back() - presents.front(), 3.0, 0.2);

    // Snapshots between the frames: the square only grows, and the last frame
    // before the flash shows the whole arena.
    std::vector<double> times;
    for (size_t i = 0; i < frames; i += 25) times.push_back(presents[i] + 0.005);
    times.push_back(presents[frames - 1] + 0.005);
    times.push_back(presents[frames] + 0.005);
    RunBuild(1'000'000, times);
    int last = 0;
    for (size_t i = 0; i + 1 < times.size(); ++i) {
        const int step = ShownStep(screen_machine::SnapshotPage(i));
        EXPECT_GE(step, last) << "at " << times[i];
        last = step;
    }
    EXPECT_GE(last, 37) << "the last frame shows every wall";
    const platform::Surface& flash = screen_machine::SnapshotPage(times.size() - 1);
    EXPECT_TRUE(std::all_of(flash.Pixels.begin(), flash.Pixels.end(), [](uint32_t p) { return p == 0xFFFFFFu; }));
    EXPECT_EQ(ShownStep(screen_machine::SnapshotPage(0)), 0) << "the first frame shows no wall";
}

// A tick count that wraps during the build in neither stops nor hurries the steps.
TEST(ArenaBuild, AWrappingTickCountNeitherStopsNorHurriesIt) {
    const std::vector<double> plain = RunBuild(1'000'000);
    for (uint32_t start : {0xFFFFFFFFu - 1500, 0xFFFFFFFFu - 20}) {
        const std::vector<double> wrapped = RunBuild(start);
        EXPECT_EQ(wrapped.size(), plain.size()) << start;
    }
}

}  // namespace
