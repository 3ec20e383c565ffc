// Reading a world table from the score server's reply: ten rows between "<"
// and ">", separated by "|", each a name, ":" and a score.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/saved_data.h"

namespace online {

inline constexpr int16_t TableRowCount = 10;

// The ten rows of a score table, row 1 at the top (entry 0 unused).
using TableRowList = screens::HighScoreEntry[TableRowCount + 1];

// Fills Rows(1 to 10) from the reply's data block. False, with Rows in an
// unspecified state, when the block is unreadable: no ">" after its start, no
// ":" left for a row, or a score too large to hold. A block that ends before
// its tenth row, with no "|" after its last, leaves the missing rows empty.
bool ReadTableRows(const std::string& Reply, TableRowList& Rows);

// The number a row's score text begins with: blanks, tabs and line feeds
// are passed over wherever they stand, reading stops at the first character
// that cannot continue the number, and text without one reads 0.
double RowScore(std::string_view Text);

}  // namespace online
