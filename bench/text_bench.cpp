// Text engine costs: a 40-character line at the cell size and at 20 x 20, a
// message box's wrapped text, and a hostile name with giant glyph tags.
#include <benchmark/benchmark.h>

#include <string>

#include "support/display.h"
#include "support/font_text.h"
#include "support/layout_text.h"

namespace {

using namespace support;

const std::string Line40 = "THE QUICK BROWN FOX JUMPS OVER 13 DOGS!!";  // 40 characters
const std::string MessageBoxText =
    "You have unlocked the {BOLD:TRUE}Versus Game{BOLD:FALSE}! Two players share one keyboard: "
    "each steers a coilship, eats food and dodges walls, debris and the other ship. The last ship "
    "flying wins the round.";

void SetUpFonts() {
    static const bool ready = [] {
        CreatePictureSurfaces();
        InitFontCells();
        ScreenWidth = 640;
        ScreenHeight = 480;
        DisplayHeight = 480;
        return true;
    }();
    (void)ready;
}

void DrawLine40(benchmark::State& state) {
    SetUpFonts();
    const int32_t size = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawFontText(Line40, 1, 10, 100, SRCPAINT, SRCAND, 0, 0, size, size));
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(DrawLine40)->Arg(10)->Arg(20);

void MeasureLine40(benchmark::State& state) {
    SetUpFonts();
    for (auto _ : state) benchmark::DoNotOptimize(DrawFontText(Line40, 1, 10, 100, 0, 0));
}
BENCHMARK(MeasureLine40);

void WrapMessageBox(benchmark::State& state) {
    SetUpFonts();
    const bool measureOnly = state.range(0) == 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawFontTextWrapped(MessageBoxText, 120, 150, 400, 1, -1, 0,
                                                     measureOnly ? 0 : SRCPAINT, measureOnly ? 0 : SRCAND));
    state.SetLabel(std::to_string(MessageBoxText.size()) + " chars, " + (measureOnly ? "measure" : "draw"));
}
BENCHMARK(WrapMessageBox)->Arg(0)->Arg(1);

void HostileName(benchmark::State& state) {
    SetUpFonts();
    // A name as the score server might send it: two full-page glyphs.
    const std::string name = "{WIDTH:640}{HEIGHT:2000000000}A{WIDTH:-640}A{WIDTH:640}A";
    for (auto _ : state) DrawFontTextCentered(name, 1, 0, SRCPAINT, SRCAND, 0);
}
BENCHMARK(HostileName);

void HostileLongName(benchmark::State& state) {
    SetUpFonts();
    // Twenty giant glyphs stepping back and forth: the coverage budget stops
    // the copies after two pages' worth.
    std::string name = "{HEIGHT:2000000000}";
    for (int i = 0; i < 20; ++i) name += "{WIDTH:640}A{WIDTH:-640}@";
    for (auto _ : state) DrawFontTextCentered(name, 1, 0, SRCPAINT, SRCAND, 0, NotGiven, 0, -1);
    state.SetLabel(std::to_string(name.size()) + " chars, bold");
}
BENCHMARK(HostileLongName);

}  // namespace
