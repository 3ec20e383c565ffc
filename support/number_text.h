// The decimal text of a number.
#pragma once

#include <cstdint>
#include <string>

namespace support {

// Plain decimal text: no leading blank, no grouping (the options are unused).
std::string NumberText(double Value, int16_t ShowSign = 0, int16_t SignOnZero = 0, int16_t GroupThousands = 0);

}  // namespace support
