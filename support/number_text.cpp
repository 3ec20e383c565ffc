/*
 * Formats numbers by rounding to 15 significant digits with std::to_chars in scientific form, then
 * rebuilding that digit string and exponent as plain or exponent text. NumberText handles sign,
 * NaN, infinity and zero before MagnitudeText sees the value. ClockText and VersionText are built
 * from NumberText, with TwoDigits padding the clock fields.
 */
#include "support/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "support/rounding.h"

namespace support {

namespace {

constexpr int SignificantDigits = 15;

// The digits of the whole part with "," between groups of three.
std::string Grouped(const std::string& digits) {
    std::string result;
    const size_t lead = digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        // With seven digits the lead is 1, so commas go before positions 1 and 4: "1,234,567".
        if (i != 0 && (i - lead) % 3 == 0) result.push_back(',');
        result.push_back(digits[i]);
    }
    return result;
}

// The unsigned text of a finite, non-zero magnitude.
std::string MagnitudeText(double magnitude, bool groupThousands) {
    // Round to 15 significant digits: d.dddddddddddddde[+-]x
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                       SignificantDigits - 1);
    const std::string scientific(buffer, written.ptr);
    const size_t e = scientific.find('e');
    // 1234.5 is written "1.23450000000000e+03": the digits become "123450000000000", trimmed to
    // "12345", and exponent 3 gives four whole digits, so "1234.5".
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (exponent >= SignificantDigits || exponent < -4) {
        std::string text = digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const int magnitudeOfExponent = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitudeOfExponent < 10) text += "0";
        return text + std::to_string(magnitudeOfExponent);
    }
    // 0.05 has exponent -2: one zero after the point, then "5", giving ".05".
    if (exponent < 0) return "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t wholeDigits = static_cast<size_t>(exponent) + 1;
    // 200 leaves the digit "2" with exponent 2, so two zeros are appended to make three whole
    // digits.
    if (digits.size() < wholeDigits) digits.append(wholeDigits - digits.size(), '0');
    std::string whole = digits.substr(0, wholeDigits);
    if (groupThousands) whole = Grouped(whole);
    const std::string fraction = digits.substr(wholeDigits);
    return fraction.empty() ? whole : whole + "." + fraction;
}

// The last two characters of "0" followed by the decimal text: 5 -> "05".
std::string TwoDigits(int32_t value) {
    const std::string text = "0" + NumberText(value);
    return text.substr(text.size() - 2);
}

}  // namespace

std::string NumberText(double Value, int16_t ShowSign, int16_t SignOnZero, int16_t GroupThousands) {
    if (std::isnan(Value)) return "NaN";
    std::string sign;
    if (Value < 0)
        sign = "-";
    else if (ShowSign != 0 && (Value > 0 || SignOnZero != 0))
        sign = "+";
    if (std::isinf(Value)) return sign + "Inf";
    // -0.0 is not below 0, so negative zero prints as "0", or "+0" with both sign flags.
    if (Value == 0) return sign + "0";
    return sign + MagnitudeText(std::fabs(Value), GroupThousands != 0);
}

std::string ClockText(double Seconds, int16_t ShortMinutes, int16_t ShortHours, int16_t AlwaysHours) {
    // Rounding comes first, halves to even: 59.5 s becomes 60 and shows "01:00"; 3725 s shows
    // "01:02:05".
    const int32_t s = RoundHalfEven<int32_t>(Seconds);
    const int32_t hours = s / 60 / 60;
    const int32_t minutes = s / 60 % 60;
    const int32_t seconds = s % 60;
    std::string text = (ShortMinutes != 0 ? NumberText(minutes) : TwoDigits(minutes)) + ":" + TwoDigits(seconds);
    if (hours >= 1 || AlwaysHours != 0) text = (ShortHours != 0 ? NumberText(hours) : TwoDigits(hours)) + ":" + text;
    return text;
}

std::string VersionText(int16_t Alpha, int16_t Beta, int16_t ShowRevision) {
    std::string text = "v" + NumberText(VersionMajor) + "." + NumberText(VersionMinor);
    if (VersionRevision >= 1 || ShowRevision != 0) text += "." + NumberText(VersionRevision);
    if (int32_t{Alpha} + Beta >= 1) {
        // Alpha is checked first, so it wins when both are set.
        if (Alpha >= 1)
            text += " Alpha " + NumberText(Alpha);
        else if (Beta >= 1)
            text += " Beta " + NumberText(Beta);
    }
    return text;
}

}  // namespace support
