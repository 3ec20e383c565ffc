/*
 * Builds the GET request line that submits a score. The name and the password are percent-encoded.
 * The check value pairs a randomly drawn position in the total's text with the character at that
 * position. The clock value writes the single-precision time of day through double.
 */
#include "online/score_submission.h"

#include <algorithm>

#include "support/dice_and_geometry.h"
#include "support/number_text.h"
#include "support/text_routines.h"

namespace online {

std::string PercentEncoded(const std::string& Text) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : Text) {
        const auto code = static_cast<unsigned char>(c);
        // Only ASCII letters and digits pass unchanged. Each byte of a multi-byte character is
        // encoded separately, and the unsigned code keeps both hex indexes within 0 to 15.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += Hex[code >> 4];
            encoded += Hex[code & 15];
        }
    }
    return encoded;
}

std::string CheckValue(const std::string& TotalText) {
    // TotalText must not be empty, because k - 1 indexes it directly. With a 12-character total,
    // only positions 1 to 10 can ever be drawn.
    const int32_t sides = std::min(static_cast<int32_t>(TotalText.size()), CheckPositionLimit);
    const int32_t k = support::Dice(sides, 1);
    return support::NumberText(k) + TotalText[static_cast<size_t>(k) - 1];
}

std::string ClockValue(float SecondsSinceMidnight) { return support::NumberText(static_cast<double>(SecondsSinceMidnight)); }

std::string SubmissionRequestLine(const std::string& PlayerName, const std::string& TotalText,
                                  const std::string& Check, const std::string& Clock, int16_t Turbo,
                                  const std::string& Password) {
    return "GET /vorquill_highscores.php?n=" + PercentEncoded(support::TrimBlanks(PlayerName)) + "&s=" + TotalText +
           "&c=" + Check + "&i=" + Clock + "&t=" + (Turbo != 0 ? "y" : "n") + "&p=" + PercentEncoded(Password) +
           " HTTP/1.1";
}

}  // namespace online
