// Small text routines: trimming, capitalising, dropping, counting and finding.
// Character positions are 1-based.
#pragma once

#include <cstdint>
#include <string>

namespace support {

// Text without blanks and tabs at both ends; other white space stays.
std::string TrimBlanks(const std::string& Text);
// Text without blanks (code 32 only) at both ends.
std::string TrimSpaces(const std::string& Text);

// Text with its letters in upper case.
std::string UpperText(std::string Text);

// Each word capitalised, the rest in lower case ("jOHN o'neil" -> "John O'neil",
// "2pac" -> "2Pac"), without blanks at both ends. With KeepMinorWords the
// words the, in, of, and, a stay in lower case unless first or last.
std::string ProperCase(const std::string& Text, int16_t KeepMinorWords = 0);

// -1 for A to Z and a to z, else 0.
int16_t IsLetter(int16_t Code);

// Text without its first Count characters; a negative Count is an invalid call (5).
std::string DropLeft(const std::string& Text, int32_t Count);
// Text without its last Count characters; Count outside 0..length is an invalid call (5).
std::string DropRight(const std::string& Text, int32_t Count);

// How often Find occurs in Text, overlapping occurrences included; unless
// CaseSensitive the letters' case does not matter. An empty Find occurs nowhere.
// More than 32767 is an overflow (6).
int16_t CountOccurrences(const std::string& Text, const std::string& Find, int16_t CaseSensitive = 0);

// The position of the N-th occurrence of Find (case-sensitive, overlapping),
// 0 for N <= 0, the length + 1 when there are fewer (an empty Find has none).
int32_t FindNth(const std::string& Text, const std::string& Find, int32_t N);

}  // namespace support
