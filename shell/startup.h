// The start-up sequence and the one fatal-error handler around it.
#pragma once

#include <cstdint>

namespace shell {

// Runs sequence under the one fatal-error handler: a run-time error raised in
// it, or in any event handler that runs while it waits, ends in FatalError.
void RunGuarded(void (*sequence)());

}  // namespace shell
