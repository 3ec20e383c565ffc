// The start-up sequence, the fatal-error handler and the quitting path.
#pragma once

#include <cstdint>

namespace shell {

// Runs sequence under the one fatal-error handler: a run-time error raised in
// it, or in any event handler that runs while it waits, ends in FatalError.
void RunGuarded(void (*sequence)());

// Ends the program on the fatal-error path: desktop mode, sound released, the
// "Error!" box, the end.
[[noreturn]] void FatalError(int32_t number);

// The quitting path of "QUIT" (and of the update prompt's "NO"): fade, save,
// desktop mode, sound released, the end.
[[noreturn]] void QuitProgram();

}  // namespace shell
