// The rows and the TOTAL line of a score table frame: each row 28 characters
// of 20 x 20 glyphs (the marker field, the name, filler blanks, the score and
// two blanks), centred on the page, so names start at x 80 and scores end at
// x 560.
#pragma once

#include <string>

#include "online/score_table_reply.h"

namespace online {

// A row's text. A name and score text longer than 24 characters together
// lose the end of the name, so that every row keeps its 28 characters.
std::string TableRowText(const std::string& Name, double Score, bool Marked);

// "TOTAL:", filler blanks and the total, 24 characters while the total text
// has at most 18; a longer total follows "TOTAL:" at once.
std::string TableTotalText(double Total);

// Draws rows 10 up to 1 whose score is above 0, at y 50 + 30 x row, names as
// they stand (their braces are drawn, never read as markup), and returns the
// sum of their scores. The one marked row is the lowest holding
// HighlightScore, when HighlightName is empty or only blanks or is its name.
double DrawTableRows(const TableRowList& Rows, double HighlightScore, const std::string& HighlightName);

// The grey line and the TOTAL text under the rows.
void DrawTableTotal(double Total);

}  // namespace online
