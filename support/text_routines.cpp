/*
 * Text helpers on std::string that count positions from 1 and report bad counts through the
 * platform's numbered errors. Letter tests cover ASCII only through IsLetter, while case changes
 * use the C library's toupper and tolower. ProperCase is the one composite: it cases each
 * character, trims blanks, then on request lowers minor words in the middle of the text.
 */
#include "support/text_routines.h"

#include <cctype>
#include <vector>

#include "platform/program_error.h"
#include "support/rounding.h"

namespace support {

namespace {

// Returns "" when the text is empty or made only of chars; otherwise returns the span from the
// first to the last character not in chars.
std::string TrimChars(const std::string& text, const char* chars) {
    const size_t first = text.find_first_not_of(chars);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(chars) - first + 1);
}

// The cast to unsigned char keeps toupper and tolower defined for bytes above 127, which are
// negative as plain char on many platforms.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool Letter(char c) { return IsLetter(static_cast<unsigned char>(c)) != 0; }

// The words of the minor-word list keep their lower case inside a name.
void LowerMinorWords(std::string& text) {
    static const char* const minor[] = {"the", "in", "of", "and", "a"};
    struct Word {
        size_t Start, Length;
    };
    std::vector<Word> words;
    // Splits on blanks into start-and-length spans; a run of blanks makes no empty word.
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const size_t end = text.find(' ', i);
        const size_t stop = end == std::string::npos ? text.size() : end;
        words.push_back({i, stop - i});
        i = stop;
    }
    // The first and last words are skipped, so text of one or two words never changes, and "Lord
    // Of The Rings" becomes "Lord of the Rings". Each replacement has the same length, so the
    // later spans stay valid.
    for (size_t w = 1; w + 1 < words.size(); ++w) {
        std::string word = text.substr(words[w].Start, words[w].Length);
        for (char& c : word) c = Lower(c);
        for (const char* m : minor)
            if (word == m) text.replace(words[w].Start, words[w].Length, word);
    }
}

}  // namespace

std::string UpperText(std::string Text) {
    for (char& c : Text) c = Upper(c);
    return Text;
}

std::string TrimBlanks(const std::string& Text) { return TrimChars(Text, " \t"); }

std::string TrimSpaces(const std::string& Text) { return TrimChars(Text, " "); }

std::string ProperCase(const std::string& Text, int16_t KeepMinorWords) {
    std::string text = Text;
    for (size_t i = 0; i < text.size(); ++i) {
        // wordStart reads the previous character from the unchanged Text. Any character that is
        // neither a letter nor an apostrophe starts a word, a blank and a digit alike.
        const bool wordStart = i == 0 || (!Letter(Text[i - 1]) && Text[i - 1] != '\'');
        text[i] = i == 0 || (wordStart && Letter(text[i])) ? Upper(text[i]) : Lower(text[i]);
    }
    // Trimming comes after casing, so a leading blank still makes the first letter a word start.
    // The minor-word pass sees the trimmed text.
    text = TrimSpaces(text);
    if (KeepMinorWords != 0) LowerMinorWords(text);
    return text;
}

// True is -1, so callers can test the result against 0.
int16_t IsLetter(int16_t Code) { return (Code >= 65 && Code <= 90) || (Code >= 97 && Code <= 122) ? -1 : 0; }

std::string DropLeft(const std::string& Text, int32_t Count) {
    if (Count < 0) platform::RaiseError(platform::err::InvalidCall);
    // A Count equal to or beyond the length gives an empty text, not an error.
    if (static_cast<size_t>(Count) >= Text.size()) return "";
    return Text.substr(static_cast<size_t>(Count));
}

std::string DropRight(const std::string& Text, int32_t Count) {
    // A Count equal to the length gives ""; only counts beyond it are refused.
    if (Count < 0 || static_cast<size_t>(Count) > Text.size()) platform::RaiseError(platform::err::InvalidCall);
    return Text.substr(0, Text.size() - static_cast<size_t>(Count));
}

int16_t CountOccurrences(const std::string& Text, const std::string& Find, int16_t CaseSensitive) {
    if (Find.empty()) return 0;
    const std::string text = CaseSensitive != 0 ? Text : UpperText(Text);
    const std::string find = CaseSensitive != 0 ? Find : UpperText(Find);
    int64_t count = 0;
    // Searching again one character after each match counts overlaps, so "aa" occurs 3 times in
    // "aaaa". The count is kept in 64 bits, then narrowed by CheckedWhole.
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + 1)) ++count;
    return CheckedWhole<int16_t>(static_cast<double>(count));
}

int32_t FindNth(const std::string& Text, const std::string& Find, int32_t N) {
    if (N <= 0) return 0;
    // For "ab" in "abab", N = 1 gives 1, N = 2 gives 3, and N = 3 gives the not-found value 5.
    const int32_t notFound = CheckedWhole<int32_t>(static_cast<double>(Text.size()) + 1);
    if (Find.empty()) return notFound;
    size_t at = std::string::npos;
    for (int32_t i = 0; i < N; ++i) {
        at = Text.find(Find, at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return notFound;
    }
    return static_cast<int32_t>(at) + 1;
}

}  // namespace support
