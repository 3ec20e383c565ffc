// Present on the real window: the back page copied to the full-screen window,
// scaled by a whole factor where the screen is larger than 640 x 480. Needs a
// display (run it under xvfb-run, e.g. with -s "-screen 0 1920x1080x24" to see
// the doubled page).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/display_mode.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

benchmark::State* running = nullptr;

// The window's activation: the display switch, then presents until the
// benchmark has enough.
void PresentFrames() {
    platform::ChangeDisplayMode(640, 480);
    platform::Surface page;
    platform::CreateSurface(page, 640, 480, 0x203040);
    uint32_t colour = 0;
    for (auto _ : *running) {
        ++colour;
        page.Pixels[colour % page.Pixels.size()] = colour;  // a page that changes
        platform::PresentPage(page, 640, 480);
        platform::ProcessMessages();
    }
    platform::EndProgram("done", platform::exit_status::Quit);
}

void PresentReal(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run it under xvfb-run");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    running = &state;
    platform::WindowHandlers handlers;
    handlers.Activate = &PresentFrames;
    if (platform::RunMainWindow(handlers) != platform::exit_status::Quit) state.SkipWithError("no window");
}
BENCHMARK(PresentReal)->Unit(benchmark::kMicrosecond);

}  // namespace
