// Placeholder: whole numbers only, until the full decimal forms land.
#include "support/number_text.h"

#include <cstdio>

namespace support {

std::string NumberText(double Value, int16_t, int16_t, int16_t) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", Value);
    return text;
}

}  // namespace support
