// The start-up sequence, the fatal-error handler and the quitting path.
#pragma once

#include <cstdint>

namespace shell {

// Ends the program on the fatal-error path: desktop mode, sound released, the
// "Error!" box, the end.
[[noreturn]] void FatalError(int32_t number);

// The quitting path of "QUIT": fade, save, desktop mode, sound released, the end.
[[noreturn]] void QuitProgram();

}  // namespace shell
