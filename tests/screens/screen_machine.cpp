/*
 * Runs a screen body in a fresh virtual machine's main window and then offers helpers to inspect
 * the pages it snapshotted. Run resets the machine and key state, queues the input and snapshot
 * times, and stores body and prepare in file-level function objects. It then hands Load, Activate,
 * the screens' key and mouse handlers and the saved socket handlers to RunMainWindow, and returns
 * the machine's end reason. Socket handlers set through SetSocketHandlers carry over into every
 * later run.
 */
#include "tests/screens/screen_machine.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/window.h"
#include "screens/input_capture.h"
#include "support/display.h"
#include "support/font_text.h"
#include "support/frame_timing.h"
#include "support/sound_effects.h"
#include "tests/test_support/program_start.h"
#include "tests/test_support/virtual_machine.h"

namespace screen_machine {

namespace {

// Activate takes no parameters, so it reads body and prepare from here; Run must store them before
// RunMainWindow starts.
std::function<void()> screenBody;
std::function<void()> screenPrepare;
void (*socketArrival)(int16_t, int32_t) = nullptr;
void (*socketError)(int16_t, int16_t) = nullptr;

// The page size is set before the picture surfaces and display mode are created.
void Load() {
    support::InitSound();
    platform::RandomizeFromClock();
    support::SoundVolume = 100;
    support::InitFontCells();
    support::ScreenWidth = 640;
    support::ScreenHeight = 480;
    support::CreatePictureSurfaces();
    support::SetDisplayMode(640, 480);
    support::InitTimer();
}

// prepare is optional, but body is called unchecked.
void Activate() {
    if (screenPrepare) screenPrepare();
    screenBody();
}

}  // namespace

std::string Run(const std::function<void()>& body, const std::vector<InputEvent>& input, double until,
                const std::function<void()>& prepare, const std::vector<double>& snapshots, double timeOfDay,
                uint32_t startTickCount) {
    platform::virt::Options options;
    options.Until = until;
    options.TimeOfDay = timeOfDay;
    options.StartTickCount = startTickCount;
    testing_support::FreshMachine(options);
    testing_support::FreshKeyState();
    // Events and snapshot requests are queued before the window runs, so they are in place when
    // virtual time starts.
    for (const InputEvent& event : input) platform::virt::Schedule(event);
    for (double t : snapshots) platform::virt::RequestSnapshot(t);
    screenBody = body;
    screenPrepare = prepare;
    platform::WindowHandlers handlers;
    handlers.Load = &Load;
    handlers.Activate = &Activate;
    handlers.KeyDown = &screens::Form_KeyDown;
    handlers.KeyPress = &screens::Form_KeyPress;
    handlers.MouseDown = &screens::Form_MouseDown;
    handlers.SocketDataArrival = socketArrival;
    handlers.SocketError = socketError;
    platform::RunMainWindow(handlers);
    return platform::virt::EndReason();
}

void SetSocketHandlers(void (*arrival)(int16_t, int32_t), void (*error)(int16_t, int16_t)) {
    socketArrival = arrival;
    socketError = error;
}

// blank is static, so the returned reference outlives the call; a miss redraws it as a black 640 x
// 480 page.
const platform::Surface& SnapshotPage(size_t i) {
    static platform::Surface blank;
    const auto& snapshots = platform::virt::Snapshots();
    if (i < snapshots.size() && snapshots[i].Taken) return snapshots[i].Page;
    ADD_FAILURE() << "snapshot " << i << " was not taken";
    platform::CreateSurface(blank, 640, 480, 0);
    return blank;
}

Spot FindColour(const platform::Surface& page, uint32_t colour) {
    for (int32_t y = 0; y < page.Height; ++y)
        for (int32_t x = 0; x < page.Width; ++x)
            if (page.Pixel(x, y) == colour) return {x, y};
    return {};
}

int32_t LitPixelsOutsideRows(const platform::Surface& page, const std::vector<std::pair<int32_t, int32_t>>& rows) {
    int32_t lit = 0;
    for (int32_t y = 0; y < page.Height; ++y) {
        bool inside = false;
        // Row pairs are inclusive: {10, 12} skips rows 10, 11 and 12.
        for (const auto& [first, last] : rows) inside = inside || (y >= first && y <= last);
        if (inside) continue;
        for (int32_t x = 0; x < page.Width; ++x)
            if (page.Pixel(x, y) != 0) ++lit;
    }
    return lit;
}

// Pixels is row-major with width 640, so (1, 2) lands at index 1281.
void PlainTitleScene(uint32_t colour) {
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x) support::Screens.Pixels[static_cast<size_t>(y) * 640 + x] = colour;
}

}  // namespace screen_machine
