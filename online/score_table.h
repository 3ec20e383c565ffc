// The score table screen: the local top ten or one of the four world tables
// fetched from the score server, ten rows under a title over stars flying out
// of (160, 90), until Enter, Escape or Space.
#pragma once

#include <cstdint>
#include <string>

namespace online {

// HighlightScore marks the row holding it (0 marks nothing); Online (not 0)
// fetches and shows the world table of TableKey ("topplayers", "bestscores",
// "besttotals" or "latestscores"), otherwise the local table is shown;
// HighlightName, unless empty or only blanks, must also be the row's name.
// A failed fetch ends the screen after its message.
void ShowScoreTable(double HighlightScore, int16_t Online, const std::string& HighlightName,
                    const std::string& TableKey);

// "WORLD " or "YOUR " and the table's name: "YOUR BEST SCORES", "WORLD TOP PLAYERS", ...
std::string ScoreTableTitle(int16_t Online, const std::string& TableKey);

}  // namespace online
