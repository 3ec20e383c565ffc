// The score submission's request: the name, the total, the check value, the
// clock value, the game kind and the password, in that order.
#pragma once

#include <cstdint>
#include <string>

namespace online {

// The highest position of the total that the check value may name: the most
// digits a 32-bit total has, so that any of its digits may be checked.
inline constexpr int32_t CheckPositionLimit = 10;

// Every character but A to Z, a to z and 0 to 9 as "%" and its code in two
// upper-case hexadecimal digits ("Star Pilot" -> "Star%20Pilot").
std::string PercentEncoded(const std::string& Text);

// A position k from 1 to the smaller of the total text's length and
// CheckPositionLimit, drawn with Dice, then the k-th character of the total
// text: "28" for 98760 and k 2.
std::string CheckValue(const std::string& TotalText);

// The time of day held in single precision and written through 64 bits, so
// that it shows the single value's own digits (45296.51953125).
std::string ClockValue(float SecondsSinceMidnight);

// "GET /vorquill_highscores.php?n=...&s=...&c=...&i=...&t=...&p=... HTTP/1.1":
// the name without blanks and tabs at either end, and the password, each
// percent-encoded; t is "y" for a turbo game.
std::string SubmissionRequestLine(const std::string& PlayerName, const std::string& TotalText,
                                  const std::string& Check, const std::string& Clock, int16_t Turbo,
                                  const std::string& Password);

}  // namespace online
