/*
 * Writes one event line to stderr with its time in seconds, only when VORQUILL_TRACE is set.
 */
#include "platform/sdl/sdl_trace.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::sdl {

void Trace(const std::string& event) {
    // Read once, at the first call; a later change to the environment is not seen.
    static const char* const setting = std::getenv("VORQUILL_TRACE");
    if (!setting) return;
    static const bool precise = std::strcmp(setting, "precise") == 0;
    if (precise)
        std::fprintf(stderr, "%.6f %s\n",
                     static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()),
                     event.c_str());
    else
        std::fprintf(stderr, "%.3f %s\n", static_cast<double>(SDL_GetTicks64()) / 1000.0, event.c_str());
    // Flushed at each line, so that a test following the run sees each event as it happens.
    std::fflush(stderr);
}

}  // namespace platform::sdl
