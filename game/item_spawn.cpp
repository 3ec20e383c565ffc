#include "game/item_spawn.h"

#include <string>

#include "game/arena.h"
#include "support/dice_and_geometry.h"

namespace game {

namespace {

// One search's view of the arena, which does not change while it runs: the
// cells the ships' segments lie on, and the enclosure test's answers so far.
struct SpawnCells {
    const GameRules& rules;
    const FieldItem& other;
    bool occupied[ArenaColumns + 1][ArenaRows + 1] = {};
    int8_t enclosed[ArenaColumns + 1][ArenaRows + 1] = {};  // 0 not asked yet, 1 open, 2 enclosed

    SpawnCells(const GameRules& r, const FieldItem& o) : rules(r), other(o) {
        for (int16_t p = 1; p <= rules.ShipsInPlay; ++p)
            for (int16_t i = 1; i <= MaxSegments; ++i) {
                const ShipSegment& segment = Ships[p].Seg[i];
                if (segment.Active == -1) occupied[segment.X][segment.Y] = true;
            }
    }

    bool InHeadLine(int16_t x, int16_t y) const {
        for (int16_t p = 1; p <= rules.ShipsInPlay; ++p)
            if (Ships[p].Seg[1].X == x || Ships[p].Seg[1].Y == y) return true;
        return false;
    }

    bool Enclosed(int16_t x, int16_t y) {
        int8_t& answer = enclosed[x][y];
        if (answer == 0) answer = IsEnclosedCell(x, y) != 0 ? 2 : 1;
        return answer == 2;
    }

    bool Passes(int16_t x, int16_t y) {
        if (occupied[x][y] || InHeadLine(x, y) || ArenaMap[x][y] > 0) return false;
        if (other.Active != 0 && other.X == x && other.Y == y) return false;
        return !Enclosed(x, y);
    }
};

}  // namespace

bool FindSpawnCell(const GameRules& Rules, const FieldItem& Other, int16_t& X, int16_t& Y, int32_t Tries) {
    SpawnCells cells(Rules, Other);
    for (int32_t attempt = 1; attempt <= Tries; ++attempt) {
        const auto x = static_cast<int16_t>(1 + support::Dice(34, 1));
        const auto y = static_cast<int16_t>(1 + support::Dice(23, 1));
        if (cells.Passes(x, y)) return X = x, Y = y, true;
    }
    // A crowded arena: look through the cells in order, and give up when none passes.
    for (int16_t y = 2; y <= ArenaRows - 1; ++y)
        for (int16_t x = 2; x <= ArenaColumns - 1; ++x)
            if (cells.Passes(x, y)) return X = x, Y = y, true;
    return false;
}

namespace {

// Lays Item on a cell that passes, active with Life seconds; false when none passes.
bool PlaceNewItem(const GameRules& rules, FieldItem& item, const FieldItem& other, int16_t life) {
    int16_t x = 0, y = 0;
    if (!FindSpawnCell(rules, other, x, y)) return false;
    item.X = x;
    item.Y = y;
    item.Active = -1;
    item.Life = life;
    return true;
}

}  // namespace

void SpawnFood(const GameRules& Rules) {
    if (!PlaceNewItem(Rules, Food, PowerUp, Rules.FoodLife)) return;
    const bool startRow = Food.Y == Rules.StartRows[0] || Food.Y == Rules.StartRows[1];
    Food.Kind = static_cast<int16_t>(13 - support::Dice(startRow ? 11 : 12, 1));
}

void SpawnPowerUp(const GameRules& Rules) {
    if (!PlaceNewItem(Rules, PowerUp, Food, Rules.PowerUpLife)) return;
    // The solo game's one ship decides which speed changes would be useless.
    const int16_t speed = Ships[1].Speed;
    do {
        PowerUp.Kind = static_cast<int16_t>(std::stoi(support::PickFromList(Rules.PowerUpKinds, 1)));
    } while (Rules.RedrawUselessKinds != 0 && ((PowerUp.Kind == 2 && speed == 8) || (PowerUp.Kind == 5 && speed == 1)));
}

}  // namespace game
