// The real game's trace: with the environment variable VORQUILL_TRACE set,
// the window's and the sound's events are written to stderr in the headless
// runner's log form ("<seconds> <event>"), so that a test can follow a real
// run. The seconds have three decimals, or six (from the performance counter)
// when VORQUILL_TRACE is "precise".
#pragma once

#include <string>

namespace platform::sdl {

void Trace(const std::string& event);

}  // namespace platform::sdl
