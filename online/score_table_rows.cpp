#include "online/score_table_rows.h"

#include "support/dice_and_geometry.h"
#include "support/display.h"
#include "support/font_text.h"
#include "support/layout_text.h"
#include "support/number_text.h"
#include "support/rounding.h"

namespace online {

using namespace support;

namespace {

constexpr size_t NameAndScoreColumns = 24;
constexpr size_t TotalColumns = 18;
constexpr int32_t GlyphSize = 20;

std::string Blanks(size_t filled, size_t columns) { return std::string(filled < columns ? columns - filled : 0, ' '); }

// Draws Text centred on the page in font 1 with 20 x 20 glyphs, every
// character as a glyph: the text goes out in pieces none of which holds both
// braces, so that no piece is read as markup.
void DrawPlainTextCentered(const std::string& Text, int32_t Y) {
    const double width = static_cast<double>(Text.size()) * GlyphSize;
    int32_t x = Floor<int32_t>(ScreenWidth / 2.0 - width / 2);
    size_t from = 0;
    while (from < Text.size()) {
        size_t to = Text.find('}', from);
        if (to == from) ++to;  // a "}" alone
        if (to == std::string::npos) to = Text.size();
        x += DrawFontText(Text.substr(from, to - from), 1, x, Y, SRCPAINT, SRCAND, 0, 0, GlyphSize, GlyphSize);
        from = to;
    }
}

}  // namespace

std::string TableRowText(const std::string& Name, double Score, bool Marked) {
    const std::string score = NumberText(Score);
    const size_t room = score.size() < NameAndScoreColumns ? NameAndScoreColumns - score.size() : 0;
    const std::string name = Name.substr(0, room);
    return (Marked ? "> " : "  ") + name + Blanks(name.size() + score.size(), NameAndScoreColumns) + score + "  ";
}

std::string TableTotalText(double Total) {
    const std::string total = NumberText(Total);
    return "TOTAL:" + Blanks(total.size(), TotalColumns) + total;
}

double DrawTableRows(const TableRowList& Rows, double HighlightScore, const std::string& HighlightName) {
    const bool anyName = HighlightName.find_first_not_of(' ') != std::string::npos;
    bool markerGiven = false;
    double total = 0;
    for (int16_t row = TableRowCount; row >= 1; --row) {
        const screens::HighScoreEntry& entry = Rows[row];
        if (entry.Score > 0) {
            const bool marked =
                entry.Score == HighlightScore && !markerGiven && (!anyName || entry.Name == HighlightName);
            DrawPlainTextCentered(TableRowText(entry.Name, entry.Score, marked), 50 + 30 * row);
            total += entry.Score;
        }
        // The lowest row holding the score decides: no row above it is marked.
        if (entry.Score == HighlightScore) markerGiven = true;
    }
    return total;
}

void DrawTableTotal(double Total) {
    FillBox(GFXPage, 70, 380, 570, 381, 0x252525);
    DrawFontTextCentered(TableTotalText(Total), 1, 390, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, GlyphSize, GlyphSize);
}

}  // namespace online
