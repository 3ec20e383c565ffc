// xpilot: a test aid for the real-window tests, not part of the game. It
// watches the arena of a solo game in a real window and steers the coilship
// to the food with arrow keys sent through xdotool, until the game's trace
// says that something was eaten (it then exits 0) or that the ship crashed
// or the time ran out (exit 1).
//   xpilot WINDOW TRACE SECONDS
// It reads the screen the way a player does: walls and food by their
// sprites, free cells by holding nothing but black, stars and the food's
// label, the head by its blue picture; every other cell counts as taken.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assets/pictures.h"
#include "support/sound_files.h"

namespace {

constexpr int Columns = 36, Rows = 25, Cell = 16, Left = 32, Top = 40;
constexpr int PageWidth = 640, PageHeight = 480;

using Rgb = uint32_t;  // 0xRRGGBB
Rgb MakeRgb(int r, int g, int b) { return static_cast<Rgb>((r << 16) | (g << 8) | b); }

struct Page {
    std::vector<Rgb> Pixels;
    Rgb At(int x, int y) const { return Pixels[static_cast<size_t>(y) * PageWidth + x]; }
};

// A 16 x 16 sprite of the Tiles sheet; 0 marks a transparent pixel.
using Sprite = std::array<Rgb, Cell * Cell>;

std::vector<Sprite> LoadSprites() {
    const assets::Picture tiles = assets::TilesPicture();
    std::vector<Sprite> sprites(static_cast<size_t>(tiles.Height / Cell));
    for (size_t k = 0; k < sprites.size(); ++k)
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                const uint8_t* p = tiles.Rgb + 3 * ((static_cast<size_t>(k) * Cell + y) * tiles.Width + x);
                sprites[k][static_cast<size_t>(y) * Cell + x] = MakeRgb(p[0], p[1], p[2]);
            }
    return sprites;
}

bool Grab(Display* display, Window window, Page& page) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    const int x0 = (attributes.width - PageWidth) / 2, y0 = (attributes.height - PageHeight) / 2;
    if (x0 < 0 || y0 < 0) return false;
    XImage* image = XGetImage(display, window, x0, y0, PageWidth, PageHeight, AllPlanes, ZPixmap);
    if (!image) return false;
    page.Pixels.resize(static_cast<size_t>(PageWidth) * PageHeight);
    for (int y = 0; y < PageHeight; ++y)
        for (int x = 0; x < PageWidth; ++x)
            page.Pixels[static_cast<size_t>(y) * PageWidth + x] = static_cast<Rgb>(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return true;
}

// Black, a star's grey (a multiple of 17) or the food label's two greys.
bool Background(Rgb c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r == g && g == b && (r % 17 == 0 || r == 223 || r == 194);
}

bool Matches(const Page& page, int left, int top, const Sprite& sprite, int allowedMisses = 0) {
    int misses = 0;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            const Rgb want = sprite[static_cast<size_t>(y) * Cell + x];
            if (want != 0 && page.At(left + x, top + y) != want && ++misses > allowedMisses) return false;
        }
    return true;
}

// '#' a wall block, 'F' food, '.' free, '?' anything else (the ship, debris,
// a power-up, texts).
char Classify(const Page& page, const std::vector<Sprite>& sprites, int cx, int cy) {
    const int left = Left + Cell * (cx - 1), top = Top + Cell * (cy - 1);
    if (Matches(page, left, top, sprites[0])) return '#';
    for (size_t k = 1; k <= 11; ++k)
        if (Matches(page, left, top, sprites[k])) return 'F';
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            if (!Background(page.At(left + x, top + y))) return '?';
    return '.';
}

struct Head {
    int X = 0, Y = 0;  // page pixels of the sprite's top-left corner
    int Dir = 0;       // 1 up, 2 down, 3 left, 4 right
};

// The head: the box of the pixels in the head's blues, and which of its four
// turned pictures stands there (the head lights may cover a few pixels).
std::optional<Head> FindHead(const Page& page, const std::vector<Sprite>& sprites) {
    std::set<Rgb> blues;
    for (Rgb c : sprites[12])
        if (c != 0 && ((c & 0xFF) > ((c >> 16) & 0xFF) + 40)) blues.insert(c);
    int minX = PageWidth, minY = PageHeight;
    for (int y = Top; y < Top + Rows * Cell; ++y)
        for (int x = Left; x < Left + Columns * Cell; ++x)
            if (blues.count(page.At(x, y))) minX = std::min(minX, x), minY = std::min(minY, y);
    if (minX == PageWidth || minX + Cell > PageWidth || minY + Cell > PageHeight) return std::nullopt;
    for (int dir = 1; dir <= 4; ++dir)
        if (Matches(page, minX, minY, sprites[static_cast<size_t>(11 + dir)], 12)) return Head{minX, minY, dir};
    return std::nullopt;
}

const int DX[5] = {0, 0, 0, -1, 1}, DY[5] = {0, -1, 1, 0, 0};
int Reverse(int dir) { return dir == 1 ? 2 : dir == 2 ? 1 : dir == 3 ? 4 : 3; }
const char* KeyName(int dir) { return dir == 1 ? "Up" : dir == 2 ? "Down" : dir == 3 ? "Left" : "Right"; }

struct Grid {
    char Cells[Columns + 1][Rows + 1] = {};
    char At(int x, int y) const { return x < 1 || x > Columns || y < 1 || y > Rows ? '#' : Cells[x][y]; }
    bool Open(int x, int y) const { return At(x, y) == '.' || At(x, y) == 'F'; }
};

// The first move from (x, y), arriving in direction dir, on a shortest path to
// food that never turns back; 0 when no food can be reached.
int TowardFood(const Grid& grid, int x, int y, int dir) {
    struct Node { int X, Y, Dir, First; };
    bool seen[Columns + 1][Rows + 1][5] = {};
    std::deque<Node> queue{{x, y, dir, 0}};
    seen[x][y][dir] = true;
    while (!queue.empty()) {
        const Node n = queue.front();
        queue.pop_front();
        for (int d = 1; d <= 4; ++d) {
            if (d == Reverse(n.Dir)) continue;
            const int nx = n.X + DX[d], ny = n.Y + DY[d];
            if (!grid.Open(nx, ny) || seen[nx][ny][d]) continue;
            const int first = n.First == 0 ? d : n.First;
            if (grid.At(nx, ny) == 'F') return first;
            seen[nx][ny][d] = true;
            queue.push_back({nx, ny, d, first});
        }
    }
    return 0;
}

// How many open cells can be reached from (x, y), up to a limit.
int Room(const Grid& grid, int x, int y) {
    bool seen[Columns + 1][Rows + 1] = {};
    std::deque<std::pair<int, int>> queue{{x, y}};
    seen[x][y] = true;
    int count = 0;
    while (!queue.empty() && count < 400) {
        const auto [cx, cy] = queue.front();
        queue.pop_front();
        ++count;
        for (int d = 1; d <= 4; ++d) {
            const int nx = cx + DX[d], ny = cy + DY[d];
            if (grid.Open(nx, ny) && !seen[nx][ny]) seen[nx][ny] = true, queue.push_back({nx, ny});
        }
    }
    return count;
}

// The move to make at (x, y), arriving in direction dir: toward the food, or
// failing that where there is the most room.
int Choose(const Grid& grid, int x, int y, int dir) {
    if (const int food = TowardFood(grid, x, y, dir)) return food;
    int best = dir, bestRoom = -1;
    for (int d = 1; d <= 4; ++d) {
        if (d == Reverse(dir) || !grid.Open(x + DX[d], y + DY[d])) continue;
        const int room = Room(grid, x + DX[d], y + DY[d]);
        if (room > bestRoom) best = d, bestRoom = room;
    }
    return best;
}

// The trace's verdict since the pilot started: 1 eaten, -1 crashed, 0 not yet.
int Verdict(std::ifstream& trace) {
    std::string line;
    while (std::getline(trace, line)) {
        const auto heard = [&line](const char* file) {
            return line.find(std::string("sound ") + file) != std::string::npos;
        };
        if (heard(support::EatSound) || heard(support::PowerUpSound)) return 1;
        if (heard(support::NukeSound)) return -1;
    }
    trace.clear();  // at its end for now: later lines come as the game writes them
    return 0;
}

// Steers until the trace's verdict or the deadline: 0 eaten, 1 crashed or out of time.
int Pilot(Display* display, Window window, const char* tracePath, int seconds) {
    std::ifstream trace(tracePath);
    trace.seekg(0, std::ios::end);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const std::vector<Sprite> sprites = LoadSprites();

    Page page;
    Grid grid;
    int decidedX = -1, decidedY = -1, decidedDir = -1;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const int verdict = Verdict(trace)) {
            std::printf("xpilot: %s\n", verdict > 0 ? "eaten" : "crashed");
            return verdict > 0 ? 0 : 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!Grab(display, window, page)) continue;
        const std::optional<Head> head = FindHead(page, sprites);
        if (!head) continue;
        // The cell the head entered last, and how far it has gone on from it.
        const int rx = head->X - Left, ry = head->Y - Top;
        const bool across = head->Dir >= 3;
        if ((across ? ry : rx) % Cell != 0) continue;  // between cells across its way: not a clean picture
        const int along = across ? rx : ry;
        const bool backward = head->Dir == 1 || head->Dir == 3;
        const int cellAlong = (backward ? (along + Cell - 1) / Cell : along / Cell) + 1;
        const int progress = backward ? Cell * (cellAlong - 1) - along : along - Cell * (cellAlong - 1);
        const int cx = across ? cellAlong : rx / Cell + 1, cy = across ? ry / Cell + 1 : cellAlong;
        // A key acts when the head enters its next cell: decide once per cell,
        // while there is still time before it gets there.
        if (progress > 8 || (cx == decidedX && cy == decidedY && head->Dir == decidedDir)) continue;
        for (int y = 1; y <= Rows; ++y)
            for (int x = 1; x <= Columns; ++x) grid.Cells[x][y] = Classify(page, sprites, x, y);
        const int nx = cx + DX[head->Dir], ny = cy + DY[head->Dir];
        const int move = Choose(grid, nx, ny, head->Dir);
        decidedX = cx, decidedY = cy, decidedDir = head->Dir;
        if (move != head->Dir) std::system((std::string("xdotool key ") + KeyName(move)).c_str());
    }
    std::printf("xpilot: out of time\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: xpilot WINDOW TRACE SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xpilot: no display\n");
        return 2;
    }
    const int status = Pilot(display, std::strtoul(argv[1], nullptr, 0), argv[2], std::atoi(argv[3]));
    XCloseDisplay(display);
    return status;
}
