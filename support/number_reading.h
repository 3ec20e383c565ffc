// Reading the number a text begins with, as the tags' values and the score
// server's table rows write them.
#pragma once

#include <string>
#include <string_view>

namespace support {

// The number at the start of Text: the characters in Skipped are passed over
// wherever they stand ("1 5" reads 15 with a blank among them), then an
// optional sign, digits, a decimal point with digits, and an exponent (the
// letter E, an optional sign, digits); reading stops at the first character
// that cannot continue the number, and text with no number reads 0. A
// magnitude too large for a double reads as infinity, one too small as 0.
double ReadLeadingNumber(std::string_view Text, std::string_view Skipped = " ");

}  // namespace support
