// The one-line text editor under "HIGH SCORE!".
#pragma once

#include <cstdint>
#include <string>

namespace screens {

// The typed text, trimmed and capitalised word by word; "" on Escape.
std::string EditText(const std::string& Prompt, int16_t Masked);

}  // namespace screens
