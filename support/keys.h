// The key-held test and the labels of key codes (virtual-key codes; 1, 2 and
// 4 are the left, right and middle mouse buttons).
#pragma once

#include <cstdint>
#include <string>

namespace support {

// -1 while the key is held down and the game window is in front, else 0.
int16_t IsKeyDown(int32_t KeyCode);

// The label the key set-up shows for a key code; "" for a code without one.
std::string KeyName(int16_t KeyCode);

}  // namespace support
