// The program's two ending paths that any screen may take: the fatal-error
// path and the quitting path. They live below everything that calls them.
#pragma once

#include <cstdint>

namespace screens {

// Ends the program on the fatal-error path: desktop mode, sound released, the
// "Error!" box, the end.
[[noreturn]] void FatalError(int32_t number);

// The quitting path of "QUIT" (and of the update prompt's "NO"): fade, save,
// desktop mode, sound released, the end.
[[noreturn]] void QuitProgram();

}  // namespace screens
