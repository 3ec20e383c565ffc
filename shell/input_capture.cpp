#include "shell/input_capture.h"

#include "platform/clock.h"

namespace shell {

int32_t LastKeyCode = 0;
double LastKeyTime = 0;
int32_t PendingKeyAscii = 0;

void Form_KeyPress(int16_t KeyAscii) {
    if (PendingKeyAscii == 0) PendingKeyAscii = KeyAscii;  // only one typed character waits
}

void Form_KeyDown(int16_t KeyCode) {
    // Repeat guard: screens see at most one key per 0.15 s.
    const double now = platform::TimeOfDay();
    if (now >= LastKeyTime && now <= LastKeyTime + 0.15) return;
    LastKeyCode = KeyCode;
    LastKeyTime = now;
}

void Form_MouseDown(int16_t Button) {
    if (Button == 1 || Button == 2) Form_KeyDown(Button);
}

}  // namespace shell
