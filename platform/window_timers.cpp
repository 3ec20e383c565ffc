#include "platform/window_timers.h"

namespace platform {

void Call(void (*handler)()) {
    if (handler) handler();
}

void WindowTimers::Enable(Timer timer, bool enabled, int64_t now) {
    const int i = Index(timer);
    if (enabled && !On[i]) NextTick[i] = now + Interval;
    On[i] = enabled;
}

void WindowTimers::TickDue(int64_t now, const WindowHandlers& handlers) {
    for (Timer timer : {Timer::FocusCheck, Timer::MusicLoop}) {
        const int i = Index(timer);
        if (On[i] && now >= NextTick[i]) {
            NextTick[i] = now + Interval;
            Call(timer == Timer::FocusCheck ? handlers.FocusCheckTimer : handlers.MusicLoopTimer);
        }
    }
}

}  // namespace platform
