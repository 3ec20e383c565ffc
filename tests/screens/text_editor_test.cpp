// The one-line text editor on the virtual window: what typing, Backspace,
// Enter and Escape do to the text and which sounds they play, the result's
// trimming and capitals, the masked line, the blinking cursor and the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/starfield.h"
#include "platform/virtual/virtual_platform.h"
#include "screens/input_capture.h"
#include "screens/text_editor.h"
#include "tests/screens/screen_machine.h"
#include "tests/support/font_fixture.h"
#include "tests/test_support/event_log.h"

namespace {

using font_fixture::MarkerOf;
using screen_machine::Char;
using screen_machine::FindColour;
using screen_machine::InputEvent;
using screen_machine::Key;
using screen_machine::Spot;

constexpr int32_t Enter = 13, Escape = 27, Backspace = 8;
const std::string Move = "sound vqdat\\sfx\\move.dat";
const std::string Select = "sound vqdat\\sfx\\select.dat";
const std::string Back = "sound vqdat\\sfx\\back.dat";

// Typed input, one step every 0.1 s (a frame is 0.04 s): a character as
// itself, Backspace as '\b', Enter as '\n', Escape as '\x1b'.
std::vector<InputEvent> Typing(const std::string& keys, double start = 0.1) {
    std::vector<InputEvent> input;
    double t = start;
    for (char c : keys) {
        if (c == '\n') {
            input.push_back(Key(t, Enter));
        } else if (c == '\x1b') {
            input.push_back(Key(t, Escape));
        } else if (c == '\b') {
            input.push_back(Key(t, Backspace));
        } else {
            input.push_back(Char(t, static_cast<unsigned char>(c)));
        }
        t += 0.1;
    }
    return input;
}

std::vector<std::string> Repeat(const std::string& sound, int times) { return std::vector<std::string>(times, sound); }
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string result = "(none)";
int16_t masked = 0;

std::string RunEditor(const std::vector<InputEvent>& input, double until = 20,
                      const std::vector<double>& snapshots = {}, double timeOfDay = 43200) {
    result = "(none)";
    return screen_machine::Run([] { result = screens::EditText("ENTER YOUR NAME!", masked); }, input, until,
                               &font_fixture::Install, snapshots, timeOfDay);
}

// ---------------------------------------------------------------------------

struct TypingCase {
    const char* Name;
    std::string Keys;
    std::string Result;
    std::vector<std::string> Sounds;
};

class Editing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Editing, GivesTrimmedCapitals) {
    masked = 0;
    ASSERT_EQ(RunEditor(Typing(GetParam().Keys)), "activate returned");
    EXPECT_EQ(result, GetParam().Result);
    EXPECT_EQ(testing_support::EventLog().Sounds(), GetParam().Sounds);
    EXPECT_EQ(screens::LastKeyCode, 0);
    EXPECT_EQ(screens::PendingKeyAscii, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Editing,
    ::testing::Values(
        TypingCase{"Joe", "jOe\n", "Joe", Then(Repeat(Move, 3), {Select})},
        TypingCase{"McDonald", "mc dONALD\n", "Mc Donald", Then(Repeat(Move, 9), {Select})},
        TypingCase{"DigitsStartAWord", "2pac\n", "2Pac", Then(Repeat(Move, 4), {Select})},
        // One character is not enough: that Enter does nothing and plays nothing.
        TypingCase{"OneCharacterIsNotEnough", "x\ny\n", "Xy", Then(Repeat(Move, 2), {Select})},
        // The length test counts the blank; the result is trimmed.
        TypingCase{"ABlankAndALetter", " a\n", "A", Then(Repeat(Move, 2), {Select})},
        TypingCase{"OnlyBlanksGiveNothing", "   \n", "", Then(Repeat(Move, 3), {Select})},
        TypingCase{"EscapeGivesNothing", "abc\x1b", "", Then(Repeat(Move, 3), {Back})},
        TypingCase{"EscapeOnAnEmptyLine", "\x1b", "", {Back}},
        // A 16th character is dropped, still with the move sound.
        TypingCase{"FifteenAtMost", "abcdefghijklmnopq\n", "Abcdefghijklmno", Then(Repeat(Move, 17), {Select})},
        // Backspace on an empty line sounds and changes nothing.
        TypingCase{"Backspace", "\bab\bc\n", "Ac", Then(Repeat(Move, 5), {Select})},
        TypingCase{"EmptiedThenEnter", "ab\b\b\ncd\n", "Cd", Then(Repeat(Move, 6), {Select})},
        // Punctuation and other characters are dropped without a sound.
        TypingCase{"PunctuationIsIgnored", "o'-.,!b\t\n", "Ob", Then(Repeat(Move, 2), {Select})}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.Name; });

// The key handler keeps only the first character typed within one frame.
TEST(TextEditor, TwoCharactersInOneFrameGiveOnlyTheFirst) {
    masked = 0;
    ASSERT_EQ(RunEditor({Char(0.1, 'a'), Char(0.101, 'b'), Char(0.3, 'c'), Key(0.5, Enter)}), "activate returned");
    EXPECT_EQ(result, "Ac");
}

TEST(TextEditor, ACharacterOrKeyFromBeforeTheEditorIsForgotten) {
    masked = 0;
    static std::string text;
    ASSERT_EQ(screen_machine::Run(
                  [] {
                      screens::PendingKeyAscii = 'z';
                      screens::LastKeyCode = Enter;
                      text = screens::EditText("ENTER YOUR NAME!", 0);
                  },
                  Typing("ab\n"), 20, &font_fixture::Install),
              "activate returned");
    EXPECT_EQ(text, "Ab");
}

// ---------------------------------------------------------------------------

struct MaskCase {
    int16_t Masked;
    char Shown;
};

class MaskedLine : public ::testing::TestWithParam<MaskCase> {};

// " abc" and the cursor: five glyphs of 20 centred on 320, the text from x 290.
TEST_P(MaskedLine, ShowsAsterisksForAMaskedText) {
    masked = GetParam().Masked;
    // "c" is taken at 0.32 s, Enter at 0.40 s.
    ASSERT_EQ(RunEditor(Typing("abc\n"), 20, {0.35}), "activate returned");
    const platform::Surface& page = screen_machine::SnapshotPage(0);
    for (int32_t i = 0; i < 3; ++i) {
        const char shown = GetParam().Shown == '*' ? '*' : static_cast<char>('a' + i);
        EXPECT_EQ(page.Pixel(290 + 20 * i, 200), MarkerOf(shown)) << i;
    }
    EXPECT_EQ(page.Pixel(270, 200), MarkerOf(' '));  // the balancing blank
    EXPECT_EQ(result, "Abc");
}

INSTANTIATE_TEST_SUITE_P(Flags, MaskedLine,
                         ::testing::Values(MaskCase{-1, '*'}, MaskCase{1, '*'}, MaskCase{0, 'a'}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) {
                             return info.param.Masked == -1  ? std::string("MinusOne")
                                    : info.param.Masked == 0 ? std::string("Zero")
                                                             : std::string("One");
                         });

// ---------------------------------------------------------------------------

struct CursorCase {
    double TimeOfDay;
    char Cursor;
};

class BlinkingCursor : public ::testing::TestWithParam<CursorCase> {};

// The cursor shows while the time of day over 0.5, rounded with halves to
// even, is even. The first frame is drawn at the starting time itself; the
// empty line " -" starts at x 300, the cursor at 320.
TEST_P(BlinkingCursor, FollowsTheClockInHalfSeconds) {
    masked = 0;
    EXPECT_EQ(RunEditor({}, 0.02, {0.01}, GetParam().TimeOfDay), "until");
    EXPECT_EQ(screen_machine::SnapshotPage(0).Pixel(320, 200), MarkerOf(GetParam().Cursor));
}

INSTANTIATE_TEST_SUITE_P(Times, BlinkingCursor,
                         ::testing::Values(CursorCase{43200.0, '-'}, CursorCase{43200.2, '-'},
                                           CursorCase{43200.25, '-'},  // 86400.5 goes to 86400
                                           CursorCase{43200.3, ' '}, CursorCase{43200.5, ' '},
                                           CursorCase{43200.75, '-'}),  // 86401.5 goes to 86402
                         [](const ::testing::TestParamInfo<CursorCase>& info) {
                             return "At" + std::to_string(static_cast<int>(info.param.TimeOfDay * 100) % 100);
                         });

// ---------------------------------------------------------------------------

TEST(TextEditor, DrawsTheHeadingPromptAndBarsOverTheStars) {
    masked = 0;
    ASSERT_EQ(RunEditor({}, 0.1, {0.01}), "until");
    const platform::Surface& page = screen_machine::SnapshotPage(0);
    EXPECT_EQ(FindColour(page, MarkerOf('H')), (Spot{210, 5}));  // "HIGH SCORE!" in 20 x 30 glyphs
    EXPECT_EQ(page.Pixel(210, 34), MarkerOf('H'));
    EXPECT_EQ(page.Pixel(210, 35), 0x101010u);
    EXPECT_EQ(FindColour(page, MarkerOf('Y')), (Spot{280, 170}));  // "ENTER YOUR NAME!": 16 glyphs from x 160
    EXPECT_EQ(page.Pixel(300, 40), 0x999999u);
    EXPECT_EQ(page.Pixel(300, 440), 0x999999u);
    EXPECT_EQ(page.Pixel(300, 460), 0x101010u);
}

// The stars fly out of (160, 105); a star on the field's edge is still drawn,
// one step beyond it starts again within 50 units of the centre.
TEST(TextEditor, StarsFlyOutOfTheirCentreAndStartAgainNearIt) {
    masked = 0;
    static int16_t smallest = 0, largest = 0;
    ASSERT_EQ(screen_machine::Run(
                  [] {
                      for (int i = 1; i <= support::StarCount; ++i) {
                          // Straight left, speed 1: x 0 after the first frame.
                          support::Stars[i] = {0, 0, 1, 270, 159};
                      }
                      support::Stars[1] = {0, 0, 1, 90, 10};  // straight right: (171, 105) after one frame
                      screens::EditText("ENTER YOUR NAME!", 0);
                      smallest = 1000;
                      largest = -1000;
                      for (int i = 2; i <= support::StarCount; ++i) {
                          smallest = std::min(smallest, support::Stars[i].Radius);
                          largest = std::max(largest, support::Stars[i].Radius);
                      }
                  },
                  // Escape is seen after the third frame.
                  {Key(0.1, Escape)}, 5, &font_fixture::Install, {0.02}),
              "activate returned");
    const platform::Surface& first = screen_machine::SnapshotPage(0);
    EXPECT_EQ(first.Pixel(342, 210), 0x111111u);
    EXPECT_EQ(first.Pixel(0, 210), 0x111111u);
    EXPECT_EQ(first.Pixel(1, 211), 0x111111u);
    // Restarted in the second frame with at most 50, grown by at most 2 in the third.
    EXPECT_GE(smallest, 2);
    EXPECT_LE(largest, 52);
}

}  // namespace
