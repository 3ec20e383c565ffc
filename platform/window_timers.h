// The window's two timers, shared by the platforms: each runs them on its own
// clock, passing the time and the interval in that clock's units.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace platform {

// Calls a window handler, if there is one.
void Call(void (*handler)());

class WindowTimers {
public:
    // Interval: TimerIntervalMs in the clock's units.
    explicit WindowTimers(int64_t interval) : Interval(interval) {}

    // Switching a timer on starts its first interval at now; switching on one
    // that runs already leaves it as it is.
    void Enable(Timer timer, bool enabled, int64_t now);
    bool IsEnabled(Timer timer) const { return On[Index(timer)]; }

    // Calls the handler of each running timer that is due at now; its next
    // tick falls one interval after now.
    void TickDue(int64_t now, const WindowHandlers& handlers);
    // When the next running timer is due; INT64_MAX when none runs.
    int64_t NextDue() const;

private:
    static int Index(Timer timer) { return static_cast<int>(timer); }

    int64_t Interval;
    bool On[2] = {};
    int64_t NextTick[2] = {};
};

}  // namespace platform
