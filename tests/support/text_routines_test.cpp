// Trimming, capitalising, dropping, counting and finding in texts.
#include <gtest/gtest.h>

#include "support/text_routines.h"
#include "tests/support/error_expect.h"

using namespace support;

namespace {

// Only spaces and tabs are cut, at both ends; carriage returns stay, so "\rab\r" comes back
// unchanged, and blank or empty text gives "".
TEST(TrimBlanks, BlanksAndTabsOnly) {
    struct Case {
        const char* Text;
        const char* Result;
    };
    const Case cases[] = {
        {"\t  ab c ", "ab c"}, {"\rab\r", "\rab\r"}, {" \r x\t", "\r x"}, {"   ", ""}, {"", ""}, {"a", "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimBlanks(c.Text), c.Result) << c.Text;
}

TEST(ProperCase, Words) {
    struct Case {
        const char* Text;
        const char* Result;
    };
    // The first letter after a digit, hyphen or brace is capitalised and every other letter is
    // lowered; an apostrophe does not start a word, outer blanks go and inner ones stay.
    const Case cases[] = {
        {"jOHN o'neil", "John O'neil"},
        {"2pac", "2Pac"},
        {"  mary-jane  smith ", "Mary-Jane  Smith"},
        {"a", "A"},
        {"", ""},
        {"x-ray{bold:true}", "X-Ray{Bold:True}"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProperCase(c.Text), c.Result) << c.Text;
    // With -1, small words such as "of", "the" and "and" stay lower case unless they are the first
    // or last word.
    EXPECT_EQ(ProperCase("the lord OF THE rings", -1), "The Lord of the Rings");
    EXPECT_EQ(ProperCase("war and a", -1), "War and A");  // the last word is capitalised
}

// True is -1 and false 0; only the ASCII letters count, so 91 to 96 and 200 are not letters.
TEST(IsLetter, Ranges) {
    const struct {
        int16_t Code;
        int16_t Result;
    } cases[] = {{64, 0}, {65, -1}, {90, -1}, {91, 0}, {96, 0}, {97, -1}, {122, -1}, {123, 0}, {48, 0}, {200, 0}};
    for (const auto& c : cases) EXPECT_EQ(IsLetter(c.Code), c.Result) << c.Code;
}

// DropLeft takes a count past the end as all of the text, but DropRight raises InvalidCall for it,
// and both raise it for a negative count.
TEST(DropLeftAndRight, CountsAndErrors) {
    EXPECT_EQ(DropLeft("abc", 0), "abc");
    EXPECT_EQ(DropLeft("abc", 1), "bc");
    EXPECT_EQ(DropLeft("abc", 3), "");
    EXPECT_EQ(DropLeft("abc", 5), "");
    EXPECT_EQ(DropRight("abc", 0), "abc");
    EXPECT_EQ(DropRight("abc", 1), "ab");
    EXPECT_EQ(DropRight("abc", 3), "");
    ExpectRunTimeError(platform::err::InvalidCall, [] { DropLeft("abc", -1); });
    ExpectRunTimeError(platform::err::InvalidCall, [] { DropRight("abc", 4); });
    ExpectRunTimeError(platform::err::InvalidCall, [] { DropRight("abc", -1); });
}

// Matches may overlap, so "aa" is found twice in "aaa"; 0 ignores case and -1 matches it exactly,
// and an empty text or an empty search gives 0.
TEST(CountOccurrences, OverlapAndCase) {
    struct Case {
        const char* Text;
        const char* Find;
        int16_t CaseSensitive;
        int16_t Count;
    };
    const Case cases[] = {
        {"|a|b|", "|", 0, 3}, {"aaa", "aa", 0, 2}, {"AbAB", "ab", 0, 2}, {"AbAB", "ab", -1, 0},
        {"AbAB", "Ab", -1, 1}, {"", "a", 0, 0},     {"abc", "", 0, 0},     {"abc", "abcd", 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CountOccurrences(c.Text, c.Find, c.CaseSensitive), c.Count) << c.Text;
    // 40000 matches do not fit the 16-bit count, which is an Overflow.
    ExpectRunTimeError(platform::err::Overflow, [] { CountOccurrences(std::string(40000, 'x'), "x", -1); });
}

// Positions count from 1; n past the last match, an empty search or no match at all gives the
// text's length plus 1, and n of 0 or below gives 0.
TEST(FindNth, Positions) {
    struct Case {
        const char* Text;
        const char* Find;
        int32_t N;
        int32_t Position;
    };
    const Case cases[] = {
        {"|a|b|", "|", 1, 1}, {"|a|b|", "|", 2, 3}, {"|a|b|", "|", 3, 5}, {"|a|b|", "|", 5, 6},
        {"|a|b|", "|", 0, 0}, {"|a|b|", "|", -2, 0}, {"aaa", "aa", 2, 2},  {"abc", "", 1, 4},
        {"aBc", "b", 1, 4},  // case-sensitive
    };
    for (const Case& c : cases) EXPECT_EQ(FindNth(c.Text, c.Find, c.N), c.Position) << c.Text << " " << c.N;
}

}  // namespace
