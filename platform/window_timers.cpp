/*
 * Keeps two periodic timers on a clock the caller supplies. Enable arms a timer, TickDue fires and
 * re-arms the due ones, and NextDue tells the host loop how long it may wait.
 */
#include "platform/window_timers.h"

namespace platform {

void Call(void (*handler)()) {
    if (handler) handler();
}

void WindowTimers::Enable(Timer timer, bool enabled, int64_t now) {
    const int i = Index(timer);
    // Arming happens only on the change from off to on, so a running timer keeps its phase.
    if (enabled && !On[i]) NextTick[i] = now + Interval;
    On[i] = enabled;
}

void WindowTimers::TickDue(int64_t now, const WindowHandlers& handlers) {
    for (Timer timer : {Timer::FocusCheck, Timer::MusicLoop}) {
        const int i = Index(timer);
        if (On[i] && now >= NextTick[i]) {
            // The next tick counts from now, not from the missed one, so a late call fires once
            // rather than catching up.
            NextTick[i] = now + Interval;
            Call(timer == Timer::FocusCheck ? handlers.FocusCheckTimer : handlers.MusicLoopTimer);
        }
    }
}

int64_t WindowTimers::NextDue() const {
    int64_t next = INT64_MAX;
    for (int i = 0; i < 2; ++i)
        if (On[i] && NextTick[i] < next) next = NextTick[i];
    return next;
}

}  // namespace platform
