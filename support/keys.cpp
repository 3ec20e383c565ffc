/*
 * Tests whether a key is held and labels virtual-key codes for display. Both work straight from
 * the key code: IsKeyDown asks the platform for the key state and the foreground window, and
 * KeyName maps ranges and single codes to fixed labels.
 */
#include "support/keys.h"

#include "platform/window.h"
#include "support/number_text.h"

namespace support {

int16_t IsKeyDown(int32_t KeyCode) {
    const bool down = platform::GetKeyState(KeyCode) < -5;  // the down bit is the sign bit
    // A key held while another window is in front reads as not down; true is returned as -1.
    return down && platform::GetForegroundWindow() == platform::WindowHandle() ? -1 : 0;
}

std::string KeyName(int16_t KeyCode) {
    // Digit and letter codes equal their character codes, so 65 gives "A".
    if ((KeyCode >= 48 && KeyCode <= 57) || (KeyCode >= 65 && KeyCode <= 90))
        return std::string(1, static_cast<char>(KeyCode));
    // The numeric-pad digits 96 to 105 count from 96: 99 gives "NUM 3".
    if (KeyCode >= 96 && KeyCode <= 105) return "NUM " + NumberText(KeyCode - 96);
    switch (KeyCode) {
        case 1: return "LEFT MOUSE";
        case 2: return "RIGHT MOUSE";
        case 4: return "MIDDLE MOUSE";
        case 32: return "SPACE";
        case 13: return "ENTER";
        case 27: return "ESC";
        case 9: return "TAB";
        case 16: return "SHIFT";
        case 17: return "CTRL";
        case 18: return "ALT";
        case 8: return "BACKSPACE";
        case 93: return "RIGHTCLICK";
        case 37: return "LEFT";
        case 38: return "UP";
        case 39: return "RIGHT";
        case 40: return "DOWN";
        // Punctuation keys as labelled on a United Kingdom keyboard.
        case 188: return ",";
        case 190: return ".";
        case 191: return "/";
        case 220: return "\\";
        case 186: return ";";
        case 192: return "'";
        case 219: return "[";
        case 221: return "]";
        case 189: return "-";
        case 187: return "=";
        case 222: return "#";
        case 45: return "INSERT";
        case 46: return "DELETE";
        case 33: return "PAGE UP";
        case 34: return "PAGE DOWN";
        case 36: return "HOME";
        case 35: return "END";
        case 106: return "NUM *";
        case 107: return "NUM +";
        case 109: return "NUM -";
        case 110: return "NUM .";
        case 111: return "NUM /";
        // Any other code, including punctuation not listed above, gives "".
        default: return "";
    }
}

}  // namespace support
