// Keyboard and mouse capture: the shared variables the screens and games read,
// filled by the window's key and mouse handlers.
#pragma once

#include <cstdint>

#include "screens/player_controls.h"

namespace screens {

extern int32_t LastKeyCode;      // the last recorded key or mouse button; 0 = none waiting
extern double LastKeyTime;       // when LastKeyCode was last recorded (seconds since midnight)
extern int32_t PendingKeyAscii;  // the typed character waiting to be taken; 0 = none

// A player's steering keys pressed and not yet used by the game: Keys(1 to
// Count), oldest first.
inline constexpr int16_t KeyQueueLength = 2;
struct PlayerKeyQueue {
    int16_t Count = 0;
    int16_t Keys[KeyQueueLength + 1] = {};
};
extern PlayerKeyQueue KeyQueue[PlayerCount + 1];  // KeyQueue(1), KeyQueue(2)

void Form_KeyPress(int16_t KeyAscii);
void Form_KeyDown(int16_t KeyCode);
void Form_MouseDown(int16_t Button);

// Takes the oldest key of a player's queue; 0 when the queue is empty.
int16_t TakeQueuedKey(int16_t Player);
// Empties a player's queue.
void ClearKeyQueue(int16_t Player);

}  // namespace screens
