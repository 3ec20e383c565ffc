#include "screens/input_capture.h"

#include "platform/clock.h"
#include "screens/saved_data.h"

namespace screens {

int32_t LastKeyCode = 0;
double LastKeyTime = 0;
int32_t PendingKeyAscii = 0;
PlayerKeyQueue KeyQueue[PlayerCount + 1];

namespace {

// Whether a key steers the player in his control style; a style other than
// OBJECTIVE, RELATIVE or DIAGONAL steers with nothing.
bool IsSteeringKey(int16_t player, int16_t keyCode) {
    const KeySet& keys = SaveData.PlayerKeys[player];
    switch (SaveData.ControlStyle[player]) {
        case Objective:
            return keyCode == keys.Up || keyCode == keys.Down || keyCode == keys.Left || keyCode == keys.Right;
        case Relative: return keyCode == keys.Clockwise || keyCode == keys.Anticlockwise;
        case Diagonal:
            return keyCode == keys.UpRight || keyCode == keys.UpLeft || keyCode == keys.DownRight ||
                   keyCode == keys.DownLeft;
        default: return false;
    }
}

}  // namespace

void Form_KeyPress(int16_t KeyAscii) {
    if (PendingKeyAscii == 0) PendingKeyAscii = KeyAscii;  // only one typed character waits
}

void Form_KeyDown(int16_t KeyCode) {
    // Every press and repeat reaches the steering queues while they have room,
    // player 1 first; a key bound for both players goes to both.
    for (int16_t player = 1; player <= PlayerCount; ++player) {
        PlayerKeyQueue& queue = KeyQueue[player];
        if (queue.Count < KeyQueueLength && IsSteeringKey(player, KeyCode)) queue.Keys[++queue.Count] = KeyCode;
    }
    // Repeat guard: screens see at most one key per 0.15 s. A clock that went
    // back past midnight lies below LastKeyTime, so the key is recorded.
    const double now = platform::TimeOfDay();
    if (now >= LastKeyTime && now <= LastKeyTime + 0.15) return;
    LastKeyCode = KeyCode;
    LastKeyTime = now;
}

void Form_MouseDown(int16_t Button) {
    // The left button is key code 1, the right one key code 2; others do nothing.
    if (Button == 1 || Button == 2) Form_KeyDown(Button);
}

int16_t TakeQueuedKey(int16_t Player) {
    PlayerKeyQueue& queue = KeyQueue[Player];
    if (queue.Count == 0) return 0;
    const int16_t oldest = queue.Keys[1];
    for (int16_t i = 1; i < queue.Count; ++i) queue.Keys[i] = queue.Keys[i + 1];
    queue.Keys[queue.Count--] = 0;
    return oldest;
}

void ClearKeyQueue(int16_t Player) { KeyQueue[Player] = {}; }

}  // namespace screens
