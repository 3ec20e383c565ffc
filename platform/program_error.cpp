/*
 * Builds the run-time error exception with its number in the message, and throws it.
 */
#include "platform/program_error.h"

namespace platform {

ProgramError::ProgramError(int32_t number)
    : std::runtime_error("run-time error " + std::to_string(number)), number_(number) {}

void RaiseError(int32_t number) { throw ProgramError(number); }

}  // namespace platform
