/*
 * Reads a leading decimal number by hand. It collects the mantissa's digits and where the point
 * falls, passing over the Skipped characters, then reads an exponent. The digits are rewritten as
 * normalised text and given to std::from_chars, which does the rounding; only the extremes are
 * decided here, from the leading digit's decimal exponent.
 */
#include "support/number_reading.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace support {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double ReadLeadingNumber(std::string_view Text, std::string_view Skipped) {
    size_t i = 0;
    const size_t n = Text.size();
    auto skip = [&](size_t& at) {
        while (at < n && Skipped.find(Text[at]) != std::string_view::npos) ++at;
    };
    bool negative = false;
    skip(i);
    if (i < n && (Text[i] == '+' || Text[i] == '-')) negative = Text[i++] == '-';

    std::string digits;    // the mantissa's digits, without the point
    int64_t pointAt = -1;  // how many digits stand before the point
    for (skip(i); i < n; skip(i)) {
        if (IsDigit(Text[i])) {
            digits.push_back(Text[i++]);
        } else if (Text[i] == '.' && pointAt < 0) {
            pointAt = static_cast<int64_t>(digits.size());
            ++i;
        } else {
            break;
        }
    }
    if (pointAt < 0) pointAt = static_cast<int64_t>(digits.size());

    int64_t exponent = 0;
    // An E is an exponent only after some digits; an E followed by no digits leaves the exponent
    // 0.
    if (!digits.empty() && i < n && (Text[i] == 'E' || Text[i] == 'e')) {
        size_t j = i + 1;
        skip(j);
        bool negativeExponent = false;
        if (j < n && (Text[j] == '+' || Text[j] == '-')) negativeExponent = Text[j++] == '-';
        for (;; ++j) {
            skip(j);
            if (j >= n || !IsDigit(Text[j])) break;
            exponent = std::min<int64_t>(exponent * 10 + (Text[j] - '0'), 1'000'000);  // far past any double
        }
        if (negativeExponent) exponent = -exponent;
    }

    const size_t firstNonZero = digits.find_first_not_of('0');
    // No digits, or only zeros, read as 0 with no sign: "-0" gives positive zero.
    if (firstNonZero == std::string::npos) return 0.0;
    // The decimal exponent of the leading digit decides overflow and underflow.
    const int64_t leading = pointAt - 1 - static_cast<int64_t>(firstNonZero) + exponent;
    double magnitude;
    if (leading > 309) {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (leading < -330) {
        magnitude = 0.0;
    } else {
        // Normalised text "0.<digits>E<leading + 1>" for the standard reader.
        const std::string text = "0." + digits.substr(firstNonZero) + "e" + std::to_string(leading + 1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
        (void)end;
        if (error == std::errc::result_out_of_range)
            magnitude = leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace support
