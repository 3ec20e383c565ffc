#include "online/score_table_reply.h"

#include <cmath>
#include <string_view>

#include "support/number_reading.h"

namespace online {

double RowScore(std::string_view Text) { return support::ReadLeadingNumber(Text, " \t\n"); }

bool ReadTableRows(const std::string& Reply, TableRowList& Rows) {
    // The data block: after the first "<" (the whole reply when there is
    // none), up to its first ">".
    std::string_view block = Reply;
    const size_t open = block.find('<');
    if (open != std::string_view::npos) block.remove_prefix(open + 1);
    const size_t close = block.find('>');
    if (close == std::string_view::npos) return false;
    block = block.substr(0, close);

    bool rowsLeft = true;
    for (int16_t row = 1; row <= TableRowCount; ++row) {
        if (!rowsLeft) {  // a short block: the rows it does not hold stay empty
            Rows[row] = {};
            continue;
        }
        const size_t colon = block.find(':');
        if (colon == std::string_view::npos) return false;
        Rows[row].Name = std::string(block.substr(0, colon));
        Rows[row].Score = RowScore(block.substr(colon + 1));
        if (!std::isfinite(Rows[row].Score)) return false;
        // The block loses everything up to and including its first "|".
        const size_t bar = block.find('|');
        if (bar == std::string_view::npos)
            rowsLeft = false;
        else
            block.remove_prefix(bar + 1);
    }
    return true;
}

}  // namespace online
