// Keyboard and mouse capture on the virtual window: the repeat guard on the
// last key, the steering queues and their control styles, typed characters,
// mouse buttons.
#include <gtest/gtest.h>

#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "screens/input_capture.h"
#include "screens/save_file.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using platform::virt::InputEvent;
using platform::virt::InputKind;

struct Recorded {
    double At;
    int32_t Key;
};
std::vector<Recorded> recorded;
double runUntil = 0;

// The activation handler plays a screen: between two message passes it takes
// the last key, as every screen does.
void ScreenLoop() {
    while (platform::virt::Now() < runUntil) {
        platform::ProcessMessages();
        if (screens::LastKeyCode != 0) {
            recorded.push_back({platform::virt::Now(), screens::LastKeyCode});
            screens::LastKeyCode = 0;
        }
    }
}

// Runs the window with the game's input handlers from a fresh start of the
// program's input state, delivering events, until the given virtual time.
void RunInput(const std::vector<InputEvent>& events, double until = 1.0, double timeOfDay = 43200.0) {
    platform::virt::Options options;
    options.TimeOfDay = timeOfDay;
    testing_support::FreshMachine(options);
    for (const InputEvent& event : events) platform::virt::Schedule(event);
    screens::LastKeyCode = 0;
    screens::LastKeyTime = 0;
    screens::PendingKeyAscii = 0;
    screens::ClearKeyQueue(1);
    screens::ClearKeyQueue(2);
    recorded.clear();
    runUntil = until;
    platform::WindowHandlers handlers;
    handlers.KeyDown = &screens::Form_KeyDown;
    handlers.KeyPress = &screens::Form_KeyPress;
    handlers.MouseDown = &screens::Form_MouseDown;
    handlers.Activate = &ScreenLoop;
    platform::RunMainWindow(handlers);
}

InputEvent Key(double at, int32_t key) { return {at, InputKind::Key, key, 0}; }
InputEvent Char(double at, int32_t code) { return {at, InputKind::Char, code, 0}; }
InputEvent Click(double at, int32_t button) { return {at, InputKind::Click, button, 0}; }

std::vector<int32_t> RecordedKeys() {
    std::vector<int32_t> keys;
    for (const Recorded& r : recorded) keys.push_back(r.Key);
    return keys;
}

std::vector<int16_t> Queue(int16_t player) {
    const screens::PlayerKeyQueue& queue = screens::KeyQueue[player];
    return std::vector<int16_t>(queue.Keys + 1, queue.Keys + 1 + queue.Count);
}

// Both players in a style, with the first run's key sets.
void SetPlayers(int16_t style1, int16_t style2) {
    screens::SaveData.ControlStyle[1] = style1;
    screens::SaveData.ControlStyle[2] = style2;
    screens::SaveData.PlayerKeys[1] = {38, 40, 37, 39, 105, 103, 99, 97, 102, 100};
    screens::SaveData.PlayerKeys[2] = {87, 83, 65, 68, 79, 85, 190, 77, 76, 74};
}

TEST(InputCapture, OneKeyPer0_15sUnlessTheClockPassedMidnight) {
    const struct {
        double TimeOfDay;
        double Gap;
        size_t Recorded;
    } cases[] = {
        {43200, 0.1, 1},  {43200, 0.2, 2}, {43200, 0.14, 1}, {43200, 0.16, 2},
        {43200, 0, 1},     // the same moment: the guard's start is included
        {86399.95, 0.1, 2},  // the second press is at 0.06 s after midnight
        {86399.85, 0.1, 1},  // both before midnight
    };
    for (const auto& c : cases) {
        SetPlayers(1, 1);
        RunInput({Key(0.01, 40), Key(0.01 + c.Gap, 40)}, 1.0, c.TimeOfDay);
        EXPECT_EQ(recorded.size(), c.Recorded) << c.TimeOfDay << " + " << c.Gap;
        if (!recorded.empty()) {
            EXPECT_EQ(recorded[0].Key, 40);
        }
    }
}

TEST(InputCapture, AHeldKeyReachesTheScreenNoMoreThanOnceIn0_15s) {
    SetPlayers(1, 1);
    RunInput({{0.01, InputKind::Hold, 40, 2.0}}, 2.5);
    ASSERT_GE(recorded.size(), 2u);
    EXPECT_LE(recorded.size(), 12u);  // 1 press, then repeats from 0.5 s for 1.5 s at most every 0.15 s
    for (size_t i = 1; i < recorded.size(); ++i) EXPECT_GT(recorded[i].At - recorded[i - 1].At, 0.15) << i;
    EXPECT_EQ(Queue(1), (std::vector<int16_t>{40, 40}));  // repeats queue too, while there is room
}

TEST(InputCapture, AQueueHoldsTheFirstTwoSteeringKeysOldestFirst) {
    SetPlayers(1, 1);
    RunInput({Key(0.01, 37), Key(0.011, 38), Key(0.012, 40)});
    EXPECT_EQ(Queue(1), (std::vector<int16_t>{37, 38}));
    EXPECT_EQ(Queue(2), std::vector<int16_t>{});
    EXPECT_EQ(RecordedKeys(), std::vector<int32_t>{37});

    EXPECT_EQ(screens::TakeQueuedKey(1), 37);
    EXPECT_EQ(Queue(1), std::vector<int16_t>{38});
    screens::Form_KeyDown(39);  // room again
    EXPECT_EQ(Queue(1), (std::vector<int16_t>{38, 39}));
    EXPECT_EQ(screens::TakeQueuedKey(1), 38);
    EXPECT_EQ(screens::TakeQueuedKey(1), 39);
    EXPECT_EQ(screens::TakeQueuedKey(1), 0);
    EXPECT_EQ(screens::TakeQueuedKey(2), 0);

    screens::Form_KeyDown(87);
    screens::Form_KeyDown(38);
    screens::ClearKeyQueue(1);
    EXPECT_EQ(Queue(1), std::vector<int16_t>{});
    EXPECT_EQ(Queue(2), std::vector<int16_t>{87});
}

TEST(InputCapture, OnlyTheStylesKeysQueueButAllReachTheScreens) {
    const struct {
        int16_t Style;
        int32_t Key;
        bool Queued;
    } cases[] = {
        {1, 38, true},   {1, 40, true},   {1, 37, true},   {1, 39, true},  {1, 105, false}, {1, 102, false},
        {2, 38, false},  {2, 102, true},  {2, 100, true},  {2, 97, false}, {3, 105, true},  {3, 103, true},
        {3, 99, true},   {3, 97, true},   {3, 40, false},  {3, 100, false}, {0, 38, false}, {4, 102, false},
        {-1, 105, false}, {1, 87, false},  // another player's key
    };
    for (const auto& c : cases) {
        SetPlayers(c.Style, 1);
        RunInput({Key(0.01, c.Key)});
        EXPECT_EQ(Queue(1), c.Queued ? std::vector<int16_t>{static_cast<int16_t>(c.Key)} : std::vector<int16_t>{})
            << "style " << c.Style << " key " << c.Key;
        EXPECT_EQ(RecordedKeys(), std::vector<int32_t>{c.Key}) << "style " << c.Style << " key " << c.Key;
    }
}

TEST(InputCapture, AKeyBoundForBothPlayersIsQueuedForBoth) {
    SetPlayers(1, 1);
    screens::SaveData.PlayerKeys[1].Left = 65;
    screens::SaveData.PlayerKeys[2].Right = 65;
    RunInput({Key(0.01, 65)});
    EXPECT_EQ(Queue(1), std::vector<int16_t>{65});
    EXPECT_EQ(Queue(2), std::vector<int16_t>{65});

    // A full queue of player 1 does not keep it from player 2.
    RunInput({Key(0.01, 38), Key(0.011, 40), Key(0.012, 65)});
    EXPECT_EQ(Queue(1), (std::vector<int16_t>{38, 40}));
    EXPECT_EQ(Queue(2), std::vector<int16_t>{65});

    // Player 2 steering RELATIVE does not take it.
    SetPlayers(1, 2);
    screens::SaveData.PlayerKeys[1].Left = 65;
    screens::SaveData.PlayerKeys[2].Right = 65;
    RunInput({Key(0.01, 65)});
    EXPECT_EQ(Queue(1), std::vector<int16_t>{65});
    EXPECT_EQ(Queue(2), std::vector<int16_t>{});
}

TEST(InputCapture, OnlyOneTypedCharacterWaits) {
    RunInput({Char(0.01, 'A'), Char(0.011, 'B')});
    EXPECT_EQ(screens::PendingKeyAscii, 'A');
    EXPECT_TRUE(recorded.empty());  // typing is not a key for the screens

    screens::PendingKeyAscii = 0;  // taken by the text editor
    screens::Form_KeyPress('C');
    EXPECT_EQ(screens::PendingKeyAscii, 'C');
}

TEST(InputCapture, LeftAndRightButtonsAreKeys1And2OthersNothing) {
    SetPlayers(1, 1);
    screens::SaveData.PlayerKeys[1].Up = 1;  // a mouse button bound as a steering key
    const struct {
        int32_t Button;
        std::vector<int32_t> Recorded;
        std::vector<int16_t> Queued;
    } cases[] = {{1, {1}, {1}}, {2, {2}, {}}, {4, {}, {}}};
    for (const auto& c : cases) {
        RunInput({Click(0.01, c.Button)});
        EXPECT_EQ(RecordedKeys(), c.Recorded) << c.Button;
        EXPECT_EQ(Queue(1), c.Queued) << c.Button;
        EXPECT_EQ(Queue(2), std::vector<int16_t>{}) << c.Button;
        if (c.Recorded.empty()) {
            EXPECT_EQ(screens::LastKeyTime, 0) << c.Button;
        }
    }
    // A middle click does not start the guard: a key right after it is recorded.
    RunInput({Click(0.20, 4), Key(0.25, 13)});
    EXPECT_EQ(RecordedKeys(), std::vector<int32_t>{13});
    // Clicks and keys share the guard.
    RunInput({Key(0.20, 13), Click(0.25, 1)});
    EXPECT_EQ(RecordedKeys(), std::vector<int32_t>{13});
}

}  // namespace
