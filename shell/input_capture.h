// Keyboard and mouse capture: the shared variables the screens read.
#pragma once

#include <cstdint>

namespace shell {

extern int32_t LastKeyCode;      // the last recorded key or mouse button; 0 = none waiting
extern double LastKeyTime;       // when LastKeyCode was last recorded (seconds since midnight)
extern int32_t PendingKeyAscii;  // the typed character waiting to be taken; 0 = none

void Form_KeyPress(int16_t KeyAscii);
void Form_KeyDown(int16_t KeyCode);
void Form_MouseDown(int16_t Button);

}  // namespace shell
