#include "game/ship_drawing.h"

#include "game/tile_sprites.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "support/display.h"
#include "support/rounding.h"

namespace game {

using support::GFXPage;

namespace {

// The two light dots of a head, by Dir: the top-left pixel of each 2 x 2 dot
// inside the sprite, on the rear half of the head, one either side of its way.
struct Dot {
    int16_t Column, Row;
};
constexpr Dot HeadLights[5][2] = {
    {},
    {{4, 9}, {10, 9}},   // up
    {{4, 5}, {10, 5}},   // down
    {{9, 4}, {9, 10}},   // left
    {{5, 4}, {5, 10}},   // right
};

}  // namespace

int32_t HeadLightLevel() {
    const int64_t fiftieths = support::RoundHalfEven<int64_t>(static_cast<double>(platform::TimeOfDay()) / 0.02);
    return static_cast<int32_t>(12 * (fiftieths % 20));
}

void DrawShipSegment(int16_t X, int16_t Y, int16_t OffX, int16_t OffY, int16_t IsHead, int16_t Dir, int16_t Ghost,
                     int16_t Player) {
    const int32_t left = CellLeft(X) + OffX, top = CellTop(Y) + OffY;
    const bool head = IsHead == -1;
    // Without the mask a ghost's picture is ORed into whatever lies beneath.
    DrawTileSprite(static_cast<int16_t>(head ? 11 + Dir : BodyTileRow), left, top, Ghost == 0 ? -1 : 0);
    if (!head || Dir < 1 || Dir > 4) return;

    // Opaque, in Ghost Drive too; the level is read from the clock for every pixel.
    for (const Dot& dot : HeadLights[Dir]) {
        for (int dy = 0; dy <= 1; ++dy) {
            for (int dx = 0; dx <= 1; ++dx) {
                const uint32_t level = static_cast<uint32_t>(HeadLightLevel());
                const uint32_t colour = Player == 1 ? level : level << 16;  // red or blue
                platform::SetPixel(GFXPage, left + dot.Column + dx, top + dot.Row + dy, colour);
            }
        }
    }
}

}  // namespace game
