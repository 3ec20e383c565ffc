// Key labels and the key-held test with the window in front and behind.
#include <gtest/gtest.h>

#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "support/keys.h"
#include "tests/test_support/virtual_machine.h"

using namespace support;

namespace {

// Letters and digits label themselves, and codes 96 to 105 become "NUM 0" to "NUM 9". Codes
// outside the table, negative codes and codes above 255 all give an empty label.
TEST(KeyName, WholeTable) {
    struct Case {
        int16_t Code;
        const char* Label;
    };
    const Case cases[] = {
        {1, "LEFT MOUSE"},  {2, "RIGHT MOUSE"}, {4, "MIDDLE MOUSE"}, {32, "SPACE"},     {13, "ENTER"},
        {27, "ESC"},        {9, "TAB"},          {16, "SHIFT"},        {17, "CTRL"},       {18, "ALT"},
        {8, "BACKSPACE"},   {93, "RIGHTCLICK"},  {37, "LEFT"},         {38, "UP"},         {39, "RIGHT"},
        {40, "DOWN"},       {188, ","},          {190, "."},           {191, "/"},         {220, "\\"},
        {186, ";"},         {192, "'"},          {219, "["},           {221, "]"},         {189, "-"},
        {187, "="},         {222, "#"},          {48, "0"},            {49, "1"},          {57, "9"},
        {65, "A"},          {77, "M"},           {90, "Z"},            {45, "INSERT"},     {46, "DELETE"},
        {33, "PAGE UP"},    {34, "PAGE DOWN"},   {36, "HOME"},         {35, "END"},        {96, "NUM 0"},
        {97, "NUM 1"},      {105, "NUM 9"},      {106, "NUM *"},       {107, "NUM +"},     {109, "NUM -"},
        {110, "NUM ."},     {111, "NUM /"},
        // Codes without a label.
        {0, ""},            {3, ""},             {112, ""},            {108, ""},          {47, ""},
        {58, ""},           {64, ""},            {91, ""},             {95, ""},           {255, ""},
        {-1, ""},           {32767, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyName(c.Code), c.Label) << c.Code;
}

// IsKeyDown reports -1 only while the key is held and the window has focus, and 0 otherwise. Enter
// is held from 0.001 s for one second, and focus is away from 0.5 s to 0.7 s.
TEST(IsKeyDown, HeldKeyCountsOnlyWithTheWindowInFront) {
    testing_support::FreshMachine();
    using platform::virt::InputEvent;
    using platform::virt::InputKind;
    platform::virt::Schedule(InputEvent{0.001, InputKind::Hold, 13, 1.0});
    platform::virt::Schedule(InputEvent{0.5, InputKind::FocusLost, 0, 0});
    platform::virt::Schedule(InputEvent{0.7, InputKind::FocusGained, 0, 0});
    // The key and focus state change only as messages are processed, so the virtual clock is
    // pumped forward to each checkpoint.
    auto runUntil = [](double t) {
        while (platform::virt::Now() < t) platform::ProcessMessages();
    };
    EXPECT_EQ(IsKeyDown(13), 0);  // not yet pressed
    runUntil(0.2);
    EXPECT_EQ(IsKeyDown(13), -1);
    EXPECT_EQ(IsKeyDown(27), 0);  // another key
    runUntil(0.6);
    EXPECT_EQ(IsKeyDown(13), 0);  // held, but another window is in front
    runUntil(0.8);
    EXPECT_EQ(IsKeyDown(13), -1);
    // The hold ends at 1.001 s, so by 1.2 s Enter is up again even with the window in front.
    runUntil(1.2);
    EXPECT_EQ(IsKeyDown(13), 0);  // released
}

}  // namespace
