// Runs a modal screen inside the virtual window with the shell's key and mouse
// handlers, after a load handler that sets up what the screens draw with: the
// picture sheets, the fonts' cells, the 640 x 480 page and display, the timer
// and the sound devices.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/surface.h"
#include "platform/virtual/virtual_platform.h"

namespace screen_machine {

using platform::virt::InputEvent;
using platform::virt::InputKind;

inline InputEvent Key(double time, int32_t code) { return {time, InputKind::Key, code, 0}; }
inline InputEvent Char(double time, int32_t code) { return {time, InputKind::Char, code, 0}; }
inline InputEvent Click(double time, int32_t button) { return {time, InputKind::Click, button, 0}; }

// A fresh machine that stops at virtual time `until` (so a screen that never
// returns cannot hang a test), the input scheduled, then body run as the
// window's activation handler. prepare runs after loading, before body, to
// replace sheets with test pictures; a snapshot of the presented page is
// asked for at each of the snapshot times; the clock of the day starts at
// timeOfDay and the millisecond tick count at startTickCount. Returns the end
// reason: "activate returned" when body came back.
std::string Run(const std::function<void()>& body, const std::vector<InputEvent>& input = {}, double until = 20,
                const std::function<void()>& prepare = {}, const std::vector<double>& snapshots = {},
                double timeOfDay = 43200, uint32_t startTickCount = 0);

// The window's socket handlers in the runs that follow (none until given).
void SetSocketHandlers(void (*arrival)(int16_t socket, int32_t bytesTotal), void (*error)(int16_t socket, int16_t number));

// The page of snapshot i; a test failure and a blank page when it was not taken.
const platform::Surface& SnapshotPage(size_t i);

// The first pixel, row by row, of the given colour; {-1, -1} when there is none.
struct Spot {
    int32_t X = -1;
    int32_t Y = -1;
    bool operator==(const Spot&) const = default;
};
Spot FindColour(const platform::Surface& page, uint32_t colour);

// The pixels of the page outside the given rows that are not black.
int32_t LitPixelsOutsideRows(const platform::Surface& page, const std::vector<std::pair<int32_t, int32_t>>& rows);

// Fills the title scene (frame 1 of Screens) with one colour.
void PlainTitleScene(uint32_t colour);

}  // namespace screen_machine
