#include "game/arena.h"

#include <cstdlib>

#include "game/game_records.h"
#include "platform/program_error.h"
#include "support/dice_and_geometry.h"
#include "support/rounding.h"

namespace game {

int16_t BoxCover[35 + 1][24 + 1];
int16_t DifficultyBonus = 0;

namespace {

int16_t Roll(int32_t sides) { return static_cast<int16_t>(support::Dice(sides, 1)); }

bool Solid(int x, int y) { return ArenaMap[x][y] > 0; }

// Setting (x, y) would complete a solid 2 x 2 block with three cells already set.
bool CompletesBlock(int x, int y) {
    return (Solid(x - 1, y) && Solid(x - 1, y - 1) && Solid(x, y - 1)) ||
           (Solid(x, y - 1) && Solid(x + 1, y - 1) && Solid(x + 1, y)) ||
           (Solid(x + 1, y) && Solid(x + 1, y + 1) && Solid(x, y + 1)) ||
           (Solid(x, y + 1) && Solid(x - 1, y + 1) && Solid(x - 1, y));
}

// A cell the enclosure test looks at; one outside the arena is outside the array (9).
int16_t CheckedCell(int x, int y) {
    if (x < 1 || x > ArenaColumns || y < 1 || y > ArenaRows) platform::RaiseError(platform::err::SubscriptOutOfRange);
    return ArenaMap[x][y];
}

bool OnInnerRing(int x, int y) { return x == 2 || x == 35 || y == 2 || y == 24; }

}  // namespace

void ClearStartRow(int16_t Row) {
    for (int x = 2; x <= 35; ++x) ArenaMap[x][Row] = 0;
}

void AddWallBox() {
    const int16_t x1 = static_cast<int16_t>(Roll(32) + 2);
    const int16_t y1 = static_cast<int16_t>(Roll(21) + 2);
    int16_t x2 = 0, y2 = 0;
    do {  // only the opposite corner is drawn again, as a pair
        x2 = static_cast<int16_t>(Roll(32) + 2);
        y2 = static_cast<int16_t>(Roll(21) + 2);
    } while (std::abs(x1 - x2) < 3 || std::abs(y1 - y2) < 3);

    const int stepX = x2 > x1 ? 1 : -1, stepY = y2 > y1 ? 1 : -1;
    for (int y = y1;; y += stepY) {
        for (int x = x1;; x += stepX) {
            // Every cell of the box takes a roll, inside cells too.
            const int16_t roll = Roll(8);
            const bool outline = x == x1 || x == x2 || y == y1 || y == y2;
            if (roll >= 2 && outline && !CompletesBlock(x, y)) ArenaMap[x][y] = 1;
            ++BoxCover[x][y];
            if (x == x2) break;
        }
        if (y == y2) break;
    }
}

void ClearDoorways() {
    for (int y = 2; y <= 24; ++y) {
        for (int x = 2; x <= 35; ++x) {
            // Each test reads the arena as the scan has left it so far.
            if (ArenaMap[x][y - 1] == 0 && Solid(x - 1, y - 1) && Solid(x + 1, y - 1)) ArenaMap[x][y] = 0;
            if (ArenaMap[x + 1][y] == 0 && Solid(x + 1, y - 1) && Solid(x + 1, y + 1)) ArenaMap[x][y] = 0;
            if (ArenaMap[x][y + 1] == 0 && Solid(x - 1, y + 1) && Solid(x + 1, y + 1)) ArenaMap[x][y] = 0;
            if (ArenaMap[x - 1][y] == 0 && Solid(x - 1, y - 1) && Solid(x - 1, y + 1)) ArenaMap[x][y] = 0;
        }
    }
}

int16_t IsEnclosedCell(int16_t X, int16_t Y) {
    struct Cell {
        int16_t X, Y;
    };
    // Every free cell enters the queue at most once, after the start cell.
    Cell queue[ArenaColumns * ArenaRows + 1];
    bool visited[ArenaColumns + 1][ArenaRows + 1] = {};
    int head = 0, tail = 0;
    CheckedCell(X, Y);  // the start must lie in the arena; every queued neighbour is checked as it is looked at
    queue[tail++] = {X, Y};
    bool enclosed = true;
    while (head < tail) {
        const Cell cell = queue[head++];
        if (OnInnerRing(cell.X, cell.Y)) {
            enclosed = false;
            break;
        }
        visited[cell.X][cell.Y] = true;
        const Cell neighbours[4] = {{static_cast<int16_t>(cell.X - 1), cell.Y},
                                    {cell.X, static_cast<int16_t>(cell.Y - 1)},
                                    {cell.X, static_cast<int16_t>(cell.Y + 1)},
                                    {static_cast<int16_t>(cell.X + 1), cell.Y}};
        for (const Cell& next : neighbours) {
            if (CheckedCell(next.X, next.Y) == 0 && !visited[next.X][next.Y]) {
                visited[next.X][next.Y] = true;
                queue[tail++] = next;
            }
        }
    }
    if (!enclosed) {
        // A pocket: a dead end, or a cell boxed in on three sides.
        const int solid = (CheckedCell(X, Y - 1) > 0) + (CheckedCell(X, Y + 1) > 0) + (CheckedCell(X - 1, Y) > 0) +
                          (CheckedCell(X + 1, Y) > 0);
        if (solid >= 3) enclosed = true;
    }
    return enclosed ? -1 : 0;
}

void BuildArena(int16_t Versus) {
    for (int x = 1; x <= ArenaColumns; ++x)
        for (int y = 1; y <= ArenaRows; ++y)
            ArenaMap[x][y] = (x == 1 || x == ArenaColumns || y == 1 || y == ArenaRows) ? 1 : 0;
    for (int x = 2; x <= 35; ++x)
        for (int y = 2; y <= 24; ++y) BoxCover[x][y] = 0;

    for (int box = 1; box <= 3; ++box) AddWallBox();

    if (Versus != 0) {
        ClearStartRow(7);
        ClearStartRow(19);
    } else {
        ClearStartRow(13);
    }

    ClearDoorways();

    // Walls that no free path from the inner ring reaches add nothing to the bonus.
    for (int16_t y = 2; y <= 24; ++y)
        for (int16_t x = 2; x <= 35; ++x)
            if (ArenaMap[x][y] > 0 && IsEnclosedCell(x, y) == -1) BoxCover[x][y] = 0;

    int32_t cover = 0;
    for (int x = 2; x <= 35; ++x)
        for (int y = 2; y <= 24; ++y) cover += BoxCover[x][y];
    DifficultyBonus = support::RoundHalfEven<int16_t>(100.0 * cover / 900.0);
}

}  // namespace game
