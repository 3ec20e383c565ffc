#include "tests/play/pilot.h"

#include <cstdio>
#include <deque>
#include <map>
#include <utility>

#include "game/game_records.h"
#include "game/message_queue.h"
#include "platform/virtual/virtual_platform.h"
#include "play/game_clock.h"
#include "play/message_display.h"
#include "screens/player_controls.h"
#include "screens/saved_data.h"
#include "tests/play/solo_run.h"
#include "tests/test_support/event_log.h"

namespace pilot {

namespace {

using game::ArenaMap;
using game::Ships;

struct Cell {
    int16_t X = 0, Y = 0;
    bool operator<(const Cell& o) const { return X != o.X ? X < o.X : Y < o.Y; }
    bool operator==(const Cell& o) const { return X == o.X && Y == o.Y; }
};

Plan plan;
std::function<void()> look;
std::function<void()> passLook;
std::vector<Frame> frames;
std::map<int32_t, platform::Surface> pages;
std::string script;
int32_t turns = 0;
int32_t lastPresent = -1;
Cell decidedFor{-1, -1};       // the cell whose way out was last decided
Cell decidedFrom{-1, -1};      // and the head's cell at that moment
std::map<Cell, int16_t> route; // fixed ways out of cells (the square)
bool squareDone = false;
bool quitting = false;
int32_t alternate = 0;

Cell Step(Cell c, int16_t dir) {
    switch (dir) {
        case 1: --c.Y; break;
        case 2: ++c.Y; break;
        case 3: --c.X; break;
        case 4: ++c.X; break;
        default: break;
    }
    if (c.X < 1) c.X = game::ArenaColumns;
    if (c.X > game::ArenaColumns) c.X = 1;
    if (c.Y < 1) c.Y = game::ArenaRows;
    if (c.Y > game::ArenaRows) c.Y = 1;
    return c;
}

int16_t Clockwise(int16_t dir) { return dir == 1 ? 4 : dir == 4 ? 2 : dir == 2 ? 3 : 1; }
int16_t Anticlockwise(int16_t dir) { return dir == 1 ? 3 : dir == 3 ? 2 : dir == 2 ? 4 : 1; }

bool OnBody(Cell c) {
    for (int16_t i = 2; i <= game::MaxSegments; ++i) {
        const game::ShipSegment& s = Ships[1].Seg[i];
        if (s.Active == -1 && s.X == c.X && s.Y == c.Y) return true;
    }
    return false;
}

bool Blocked(Cell c) { return ArenaMap[c.X][c.Y] > 0 || OnBody(c); }

// The way out of Start (entered moving In) on a shortest route to Target,
// or 0 when none is found.
int16_t RouteTo(Cell start, int16_t in, Cell target) {
    struct Node {
        Cell At;
        int16_t In, First;
    };
    bool seen[game::ArenaColumns + 1][game::ArenaRows + 1][5] = {};
    std::deque<Node> queue{{start, in, 0}};
    seen[start.X][start.Y][in] = true;
    while (!queue.empty()) {
        const Node node = queue.front();
        queue.pop_front();
        for (const int16_t out : {node.In, Clockwise(node.In), Anticlockwise(node.In)}) {
            const Cell next = Step(node.At, out);
            const int16_t first = node.First ? node.First : out;
            if (next == target) return first;
            if (Blocked(next) || seen[next.X][next.Y][out]) continue;
            seen[next.X][next.Y][out] = true;
            queue.push_back({next, out, first});
        }
    }
    return 0;
}

// How many free cells can be reached from Start.
int32_t RoomFrom(Cell start) {
    if (Blocked(start)) return 0;
    bool seen[game::ArenaColumns + 1][game::ArenaRows + 1] = {};
    std::deque<Cell> queue{start};
    seen[start.X][start.Y] = true;
    int32_t room = 0;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        ++room;
        for (int16_t dir = 1; dir <= 4; ++dir) {
            const Cell next = Step(c, dir);
            if (!Blocked(next) && !seen[next.X][next.Y]) {
                seen[next.X][next.Y] = true;
                queue.push_back(next);
            }
        }
    }
    return room;
}

// The way out of Start with the most room ahead, straight on when equal.
int16_t Survive(Cell start, int16_t in) {
    int16_t best = in;
    int32_t bestRoom = RoomFrom(Step(start, in));
    for (const int16_t out : {Clockwise(in), Anticlockwise(in)}) {
        const int32_t room = RoomFrom(Step(start, out));
        if (room > bestRoom) {
            best = out;
            bestRoom = room;
        }
    }
    return best;
}

int32_t FoodsEaten() { return game::ShipLength(1) - 10; }
bool PowerUpTaken() { return !testing_support::EventLog().Events("sound vqdat\\sfx\\pup.dat").empty(); }
bool GoalsMet() { return FoodsEaten() >= plan.FoodsToEat && (!plan.TakePowerUp || PowerUpTaken()); }

// Lays out the square when the two cells on the head's left, beyond the next
// one, are free: up, left, down, and the head meets its own body.
void PlanSquare(Cell next, int16_t in) {
    const int16_t left = Anticlockwise(in), back = Anticlockwise(left);
    const Cell side = Step(next, left), corner = Step(side, back);
    if (Blocked(side) || Blocked(corner)) return;
    route[next] = left;
    route[side] = back;
    route[corner] = Anticlockwise(back);
    squareDone = true;
}

int16_t WayOut(Cell next, int16_t in) {
    if (auto fixed = route.find(next); fixed != route.end()) return fixed->second;
    if (plan.TakePowerUp && !PowerUpTaken() && game::PowerUp.Active == -1)
        if (const int16_t dir = RouteTo(next, in, {game::PowerUp.X, game::PowerUp.Y})) return dir;
    // The food is also where the ship waits for a power-up: on the move, away from its body.
    if (!GoalsMet() && game::Food.Active == -1 && game::Food.Kind != 1)
        if (const int16_t dir = RouteTo(next, in, {game::Food.X, game::Food.Y})) return dir;
    if (!GoalsMet()) return Survive(next, in);
    if (plan.SquareIntoBody && !squareDone) PlanSquare(next, in);
    if (auto fixed = route.find(next); fixed != route.end()) return fixed->second;
    return in;
}

// The key that turns a head moving In to Out, in player 1's control style.
int16_t TurnKey(int16_t in, int16_t out) {
    const screens::KeySet& keys = screens::SaveData.PlayerKeys[1];
    const bool other = (alternate++ % 2) != 0;
    switch (screens::SaveData.ControlStyle[1]) {
        case screens::Relative: return out == Clockwise(in) ? keys.Clockwise : keys.Anticlockwise;
        case screens::Diagonal:
            if (in == 1 || in == 2) {
                if (out == 4) return other ? keys.DownRight : keys.UpRight;
                return other ? keys.DownLeft : keys.UpLeft;
            }
            if (out == 1) return other ? keys.UpLeft : keys.UpRight;
            return other ? keys.DownRight : keys.DownLeft;
        default: return out == 1 ? keys.Up : out == 2 ? keys.Down : out == 3 ? keys.Left : keys.Right;
    }
}

void Steer() {
    const game::ShipSegment& head = Ships[1].Seg[1];
    const Cell here{head.X, head.Y};
    const Cell next = Step(here, head.Dir);
    if (next == decidedFor && here == decidedFrom) return;
    decidedFor = next;
    decidedFrom = here;
    const int16_t out = WayOut(next, head.Dir);
    if (out != head.Dir) {
        Press(TurnKey(head.Dir, out));
        ++turns;
    }
}

void Quit() {
    quitting = true;
    // Clear of the key handler's 0.15 s guard after the last turn key.
    Press(27, 0.2);
    Press(40, 0.7);
    Press(13, 1.2);
}

void AfterGameFrame() {
    const game::Ship& ship = Ships[1];
    const int32_t drawnSeconds = frames.empty() ? 0 : frames.back().GameSeconds;
    frames.push_back({platform::virt::PresentCount(), drawnSeconds, play::GameSeconds, play::GameClock, play::CountZoom,
                      ship.Seg[1].X, ship.Seg[1].Y, ship.Seg[1].Dir, ship.Speed, ship.SpeedUpCountdown,
                      play::CurrentMessage});
    if (!pages.count(drawnSeconds)) pages[drawnSeconds] = platform::virt::LastPresented();
    if (look) look();
    if (play::GameSeconds < 3 || ship.Speed == 0 || quitting) return;
    if (plan.QuitAfterGoals && GoalsMet()) {
        Quit();
        return;
    }
    Steer();
}

}  // namespace

void Fly(const Plan& p) {
    plan = p;
    look = nullptr;
    passLook = nullptr;
}

void Watch(std::function<void()> Look) { look = std::move(Look); }
void EachPass(std::function<void()> Look) { passLook = std::move(Look); }

void Press(int16_t Code, double Delay) {
    const double at = platform::virt::Now() + Delay;
    platform::virt::Schedule({at, platform::virt::InputKind::Key, Code, 0});
    char line[64];
    std::snprintf(line, sizeof line, "%.5f key %d\n", at, Code);
    script += line;
}

void Arm() {
    frames.clear();
    pages.clear();
    script.clear();
    turns = 0;
    lastPresent = -1;
    decidedFor = decidedFrom = {-1, -1};
    route.clear();
    squareDone = quitting = false;
    alternate = 0;
    platform::virt::Schedule({0.00005, platform::virt::InputKind::Key, solo_run::PilotMarkKey, 0});
}

void Wake() {
    // In the wait that paces a game frame, the frame's end count has just been
    // read, at or after its start count; inside the frame (and in the screens
    // it opens) the end count is the last frame's, before the start count.
    const bool pacing = play::GameFrameStartCount > 0 && play::GameFrameEndCount >= play::GameFrameStartCount;
    if (pacing && platform::virt::PresentCount() != lastPresent) {
        lastPresent = platform::virt::PresentCount();
        AfterGameFrame();
    }
    if (passLook) passLook();
    // Every message pass, so that a frame that overran its period, whose wait
    // is a single pass, is seen too.
    platform::virt::Schedule({platform::virt::Now() + 0.00005, platform::virt::InputKind::Key, solo_run::PilotMarkKey, 0});
}

const std::vector<Frame>& Frames() { return frames; }
const std::string& Script() { return script; }

const platform::Surface& FirstPageAt(int32_t DrawnSeconds) {
    static const platform::Surface none;
    const auto page = pages.find(DrawnSeconds);
    return page == pages.end() ? none : page->second;
}
int32_t Turns() { return turns; }

}  // namespace pilot
