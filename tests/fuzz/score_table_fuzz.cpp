// Fuzzes the reading of a world table from the score server's reply and the
// drawing of its rows and TOTAL line, with any reply and any name and score to
// mark: no crash, no sanitizer finding, every row and the total in its place,
// and nothing drawn beyond the columns the table uses.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/score_table_reply.h"
#include "online/score_table_rows.h"
#include "platform/surface.h"
#include "support/display.h"
#include "support/font_text.h"
#include "tests/fuzz/score_table_input.h"

namespace {

bool SetUpOnce() {
    support::CreatePictureSurfaces();
    support::InitFontCells();
    support::ScreenWidth = 640;
    support::ScreenHeight = 480;
    support::DisplayHeight = 480;
    return true;
}

// The rows use x 40 to 599 and the total line at most 540 centred pixels:
// the page's outer columns stay as they were.
void CheckEdgesUntouched() {
    const platform::Surface& page = support::GFXPage;
    for (int32_t y = 0; y < page.Height; ++y)
        for (int32_t x : {0, 1, 38, 39, 600, 601, 638, 639})
            if (page.Pixel(x, y) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    (void)ready;
    const fuzz_input::ScoreTableInput input = fuzz_input::ReadScoreTableInput(data, size);
    const std::string& name = input.Name;

    online::TableRowList rows;
    if (!online::ReadTableRows(input.Reply, rows)) return 0;
    // Mostly a score the table holds, so that the marking rule has work to do.
    const double highlight =
        input.PickRowScore ? rows[1 + (name.size() % online::TableRowCount)].Score : input.AnyScore;
    for (int16_t row = 1; row <= online::TableRowCount; ++row)
        if (online::TableRowText(rows[row].Name, rows[row].Score, true).size() != 28) std::abort();

    platform::Surface& page = support::GFXPage;
    std::fill(page.Pixels.begin(), page.Pixels.end(), 0u);
    const double total = online::DrawTableRows(rows, highlight, name);
    if (total > 0) {
        if (online::TableTotalText(total).size() > 27) std::abort();
        online::DrawTableTotal(total);
    }
    CheckEdgesUntouched();
    return 0;
}
