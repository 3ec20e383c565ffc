/*
 * Runs the program on a simulated machine whose counter moves only inside ProcessMessages.
 * RunMainWindow calls Load, Resize and Activate in that order, and the program's own loop keeps
 * calling ProcessMessages. Each such call moves the counter to the next pass, takes due snapshots
 * and timed calls, stops the run at Until, releases held keys, delivers scripted input, polls the
 * peer and ticks the timers. The run ends when EndProgram or the Until check throws ProgramEnded,
 * which RunMainWindow catches before a last round of snapshots. All state lives in one static
 * Machine that Reset rebuilds, together with the sound and the peer; the present watcher is kept
 * outside it.
 */
#include "platform/virtual/virtual_platform.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/clock.h"
#include "platform/display_mode.h"
#include "platform/files.h"
#include "platform/program_error.h"
#include "platform/virtual/virtual_audio.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/window.h"
#include "platform/window_timers.h"

namespace platform::virt {
namespace {

// When a held key goes back up, with At measured in counter counts.
struct KeyRelease {
    int64_t At;
    int32_t Key;
};

// Counter moves in steps that divide the timers' interval, so a timer comes
// due exactly on its tick and runs every interval from its switching on.
constexpr int64_t TimerIntervalCounts = TimerIntervalMs * (CounterFrequency / 1000);
static_assert(TimerIntervalCounts % StepCounts == 0);

struct Machine {
    Options Opts;
    WindowHandlers Handlers;
    int64_t Counter = 0;
    std::vector<InputEvent> Pending;  // sorted by time, delivered front first
    // Kept unsorted; ProcessMessages and NextPass scan every entry.
    std::vector<KeyRelease> Releases;
    // Indexed by key code from 0 to 255; GetKeyState reads it.
    bool KeyDown[256] = {};
    bool Minimised = false;
    bool InFront = true;
    WindowTimers Timers{TimerIntervalCounts};  // on Counter
    // ChangeDisplayMode returns this for every request until SetDisplayResult changes it.
    int32_t DisplayResult = DISP_CHANGE_SUCCESSFUL;
    int32_t DisplayW = 0, DisplayH = 0;
    // A copy of the last page presented, reallocated whenever a present comes in a different size.
    Surface Presented;
    int32_t Presents = 0;
    std::vector<Snapshot> Snaps;
    struct TimedCall {
        double Time = 0;
        std::function<void()> Call;
        bool Done = false;
    };
    std::vector<TimedCall> Calls;
    std::vector<std::string> LogLines;
    // HasEnded, Reason and ExitStatus are set once, by EndProgram or the Until check; each later
    // ProcessMessages call throws again.
    bool HasEnded = false;
    std::string Reason;
    int ExitStatus = 0;
};

PresentWatcher presentWatcher = nullptr;  // not part of the machine: Reset leaves it

Machine& M() {
    static Machine machine;
    return machine;
}

// Rounds to the nearest count, so 0.25 s gives 2,500,000.
int64_t SecondsToCounts(double seconds) { return static_cast<int64_t>(seconds * CounterFrequency + 0.5); }

// Only a write carries a byte count, as in "file write <path> 512"; every other kind logs just the
// verb and the path.
void FileEvent(const std::string& what, const std::string& path, int64_t bytes) {
    AddLogLine(what == "write" ? "file write " + path + " " + std::to_string(bytes) : "file " + what + " " + path);
}

// A snapshot or timed call is due once time has moved past its moment; at the
// end of the run, also one whose moment is the end itself.
void TakeDueSnapshots(bool atEnd = false) {
    const double now = Now();
    // A snapshot at 1.0 s is taken at the pass at 1.0001 s; a run that ends at exactly 1.0 s takes
    // it at the end.
    auto due = [&](double t) { return now > t || (atEnd && now >= t); };
    for (Snapshot& snap : M().Snaps) {
        if (!snap.Taken && due(snap.Time)) {
            snap.Page = M().Presented;
            snap.Taken = true;
        }
    }
    for (auto& call : M().Calls) {
        if (!call.Done && due(call.Time)) {
            // Done is set before the call, so the call runs only once even if it throws or leads
            // back into this function.
            call.Done = true;
            call.Call();
        }
    }
}

// Sends the key-down, and for the three listed codes also the typed character.
void PressKey(int32_t key) {
    Machine& m = M();
    if (m.Handlers.KeyDown) m.Handlers.KeyDown(static_cast<int16_t>(key));
    // Enter, Escape and Backspace also arrive as typed characters.
    if ((key == 13 || key == 27 || key == 8) && m.Handlers.KeyPress) m.Handlers.KeyPress(static_cast<int16_t>(key));
}

void Deliver(const InputEvent& event) {
    Machine& m = M();
    switch (event.Kind) {
        case InputKind::Key:
            // The key reads as down only while its handler runs, so GetKeyState inside KeyDown
            // sees it pressed.
            if (event.Value >= 0 && event.Value < 256) m.KeyDown[event.Value] = true;
            PressKey(event.Value);
            if (event.Value >= 0 && event.Value < 256) m.KeyDown[event.Value] = false;
            break;
        case InputKind::Hold: {
            if (event.Value >= 0 && event.Value < 256) m.KeyDown[event.Value] = true;
            // The release is measured from the pass that delivers the hold, while the repeats are
            // timed from its scripted time. For example, a hold of 1.0 s scripted at 2.0 repeats
            // at 2.5, 2.533 and so on while under 3.0.
            const int64_t end = m.Counter + SecondsToCounts(event.Seconds);
            m.Releases.push_back({end, event.Value});
            // The keyboard's repeat: further key-downs while the key stays held.
            for (double t = KeyRepeatDelay; t < event.Seconds; t += KeyRepeatInterval) {
                InputEvent repeat{event.Time + t, InputKind::Key, event.Value, 0};
                repeat.Seconds = -1;  // marks a repeat: the key stays down
                Schedule(repeat);
            }
            PressKey(event.Value);
            break;
        }
        case InputKind::Char:
            if (m.Handlers.KeyPress) m.Handlers.KeyPress(static_cast<int16_t>(event.Value));
            break;
        case InputKind::Click:
            if (m.Handlers.MouseDown) m.Handlers.MouseDown(static_cast<int16_t>(event.Value));
            break;
        case InputKind::FocusLost: m.InFront = false; break;
        case InputKind::FocusGained: m.InFront = true; break;
        // A second Minimise is ignored. A Restore always brings the window to the front, but it
        // calls Resize only when the window was minimised.
        case InputKind::Minimise:
            if (!m.Minimised) {
                m.Minimised = true;
                m.InFront = false;
                Call(m.Handlers.Resize);
            }
            break;
        case InputKind::Restore:
            m.InFront = true;
            if (m.Minimised) {
                m.Minimised = false;
                Call(m.Handlers.Resize);
            }
            break;
    }
}

// The latest pass at or before a moment in seconds (a pass visited early is
// one quiet pass more, never one missed).
int64_t PassBefore(double seconds) {
    // Subtracting one count puts a moment that falls exactly on a pass onto the pass before it.
    // For example, 1.0 s gives 9,999,999 counts, which rounds down to 9,999,000.
    const int64_t counts = static_cast<int64_t>(seconds * CounterFrequency) - 1;
    return counts < 0 ? 0 : counts / StepCounts * StepCounts;
}

// The counter of the next pass: one step on, or with quiet passes skipped the
// first pass in which something may fall due or the tick count changes.
int64_t NextPass() {
    const Machine& m = M();
    // The result never falls below this, so every pass moves the clock on at least one step.
    const int64_t next = m.Counter + StepCounts;
    if (!m.Opts.SkipQuietPasses) return next;
    constexpr int64_t CountsPerTick = CounterFrequency / 1000;
    // The next whole millisecond, which is where GetTickCount changes: counter 12,345,000 gives
    // 12,350,000. Each dueBy then pulls this earlier, but never below next.
    int64_t pass = (m.Counter / CountsPerTick + 1) * CountsPerTick;
    auto dueBy = [&](int64_t counter) { pass = std::max(next, std::min(pass, counter)); };
    if (!m.Pending.empty()) dueBy(PassBefore(m.Pending.front().Time));
    for (const KeyRelease& release : m.Releases) dueBy(release.At / StepCounts * StepCounts);
    for (const Snapshot& snap : m.Snaps)
        if (!snap.Taken) dueBy(PassBefore(snap.Time));
    for (const auto& call : m.Calls)
        if (!call.Done) dueBy(PassBefore(call.Time));
    if (m.Opts.Until > 0) dueBy(PassBefore(m.Opts.Until));
    // NextPeerEvent may return a past counter or INT64_MAX; the max with next inside dueBy covers
    // both.
    dueBy(NextPeerEvent(m.Counter));
    dueBy(m.Timers.NextDue());
    return pass;
}

}  // namespace

// Handlers stay empty until RunMainWindow sets them.
void Reset(const Options& options) {
    Machine& m = M();
    m = Machine{};
    m.Opts = options;
    ResetAudio();
    ResetPeer();
    SetFileEventHook(&FileEvent);
}

// Appends the events in file order without sorting them, as in "1.5 hold 65 0.8". The first bad
// line stops the parse with its number, and events from earlier lines stay appended. Key and
// character codes must lie from 1 to 255, and hold lengths above 0 and below 86400 s.
bool ParseScript(const std::string& text, std::vector<InputEvent>& events, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        InputEvent event;
        std::string verb, arg;
        char* end = nullptr;
        event.Time = std::strtod(first.c_str(), &end);
        // strtod must use the whole first word, so "1.5s" is rejected.
        bool ok = end && *end == '\0' && event.Time >= 0 && static_cast<bool>(words >> verb);
        if (ok && verb == "key") {
            event.Kind = InputKind::Key;
            ok = static_cast<bool>(words >> event.Value) && event.Value > 0 && event.Value < 256;
        } else if (ok && verb == "hold") {
            event.Kind = InputKind::Hold;
            ok = static_cast<bool>(words >> event.Value >> event.Seconds) && event.Value > 0 && event.Value < 256 &&
                 event.Seconds > 0 && event.Seconds < 86400;
        } else if (ok && verb == "char") {
            event.Kind = InputKind::Char;
            ok = static_cast<bool>(words >> event.Value) && event.Value > 0 && event.Value < 256;
        } else if (ok && verb == "click") {
            event.Kind = InputKind::Click;
            ok = static_cast<bool>(words >> arg);
            event.Value = arg == "left" ? 1 : arg == "right" ? 2 : arg == "middle" ? 4 : 0;
            ok = ok && event.Value != 0;
        } else if (ok && verb == "focus") {
            ok = static_cast<bool>(words >> arg) && (arg == "lost" || arg == "gained");
            // An unknown word has already set ok to false, so the kind chosen here for it is never
            // used.
            event.Kind = arg == "lost" ? InputKind::FocusLost : InputKind::FocusGained;
        } else if (ok && verb == "minimise") {
            event.Kind = InputKind::Minimise;
        } else if (ok && verb == "restore") {
            event.Kind = InputKind::Restore;
        } else {
            ok = false;
        }
        if (ok && (words >> arg)) ok = false;  // nothing may follow
        if (!ok) {
            error = "script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        events.push_back(event);
    }
    return true;
}

void Schedule(const InputEvent& event) {
    auto& pending = M().Pending;
    // upper_bound places the event after others with the same time, so equal times are delivered
    // in the order they were scheduled.
    auto at = std::upper_bound(pending.begin(), pending.end(), event.Time,
                               [](double t, const InputEvent& e) { return t < e.Time; });
    pending.insert(at, event);
}

// Counter 2,500,000 gives 0.25.
double Now() { return static_cast<double>(M().Counter) / CounterFrequency; }

void SetDisplayResult(int32_t result) { M().DisplayResult = result; }
int32_t DisplayWidth() { return M().DisplayW; }
int32_t DisplayHeight() { return M().DisplayH; }
const Surface& LastPresented() { return M().Presented; }
int32_t PresentCount() { return M().Presents; }

void WatchPresents(PresentWatcher watcher) { presentWatcher = watcher; }

void RequestSnapshot(double t) { M().Snaps.push_back(Snapshot{t, false, {}}); }
std::vector<Snapshot>& Snapshots() { return M().Snaps; }

void RequestTimedCall(double t, std::function<void()> call) { M().Calls.push_back({t, std::move(call), false}); }

std::vector<bool> TimedCallsDone() {
    std::vector<bool> done;
    for (const auto& call : M().Calls) done.push_back(call.Done);
    return done;
}

const std::vector<std::string>& Log() { return M().LogLines; }

// The time is printed with three decimals, so counter 12,340,000 gives "1.234 present 3".
void AddLogLine(const std::string& event) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f ", Now());
    M().LogLines.push_back(time + event);
}

const std::string& EndReason() { return M().Reason; }

}  // namespace platform::virt

namespace platform {

using namespace virt;

// Only ProgramEnded is caught. If Activate returns, the run ends as "activate returned". An Until
// stop leaves ExitStatus at 0.
int RunMainWindow(const WindowHandlers& handlers) {
    Machine& m = M();
    m.Handlers = handlers;
    try {
        Call(handlers.Load);
        Call(handlers.Resize);  // first shown: the restored branch
        Call(handlers.Activate);
        EndProgram("activate returned");
    } catch (const ProgramEnded&) {
    }
    TakeDueSnapshots(true);
    return m.ExitStatus;
}

void ProcessMessages() {
    Machine& m = M();
    if (m.HasEnded) throw ProgramEnded(m.Reason, m.ExitStatus);
    // The counter moves before anything else, so no pass ever runs at counter 0.
    m.Counter = NextPass();
    TakeDueSnapshots();
    // This check comes before input, so input due at the Until moment is never delivered.
    if (m.Opts.Until > 0 && Now() >= m.Opts.Until) {
        m.HasEnded = true;
        m.Reason = "until";  // the run is stopped, not ended: no status of the program's
        throw ProgramEnded(m.Reason, m.ExitStatus);
    }
    while (!m.Releases.empty()) {
        auto due = std::find_if(m.Releases.begin(), m.Releases.end(),
                                [&](const KeyRelease& r) { return r.At <= m.Counter; });
        // The loop removes due releases one at a time until none is left.
        if (due == m.Releases.end()) break;
        if (due->Key >= 0 && due->Key < 256) m.KeyDown[due->Key] = false;
        m.Releases.erase(due);
    }
    // Repeats scheduled by a Hold delivered here are delivered in this same loop if their time has
    // also come.
    while (!m.Pending.empty() && m.Pending.front().Time <= Now()) {
        InputEvent event = m.Pending.front();
        m.Pending.erase(m.Pending.begin());
        // A repeat leaves KeyDown alone, because the key is already down from its Hold.
        if (event.Kind == InputKind::Key && event.Seconds < 0) {
            PressKey(event.Value);  // a repeat of a held key
        } else {
            Deliver(event);
        }
    }
    // The peer is polled and the timers ticked after input, so handlers here see this pass's keys.
    PollPeer(m.Counter, m.Handlers);
    m.Timers.TickDue(m.Counter, m.Handlers);
}

bool IsMinimised() { return M().Minimised; }

// Unlike a scripted Minimise, this leaves InFront unchanged.
void Minimise() {
    Machine& m = M();
    if (m.Minimised) return;
    m.Minimised = true;
    Call(m.Handlers.Resize);
}

void HideWindow() {}

intptr_t WindowHandle() { return 1; }
// Returns 2 when out of front, so a comparison with WindowHandle sees another window.
intptr_t GetForegroundWindow() { return M().InFront ? 1 : 2; }

int16_t GetKeyState(int32_t keyCode) {
    if (keyCode < 0 || keyCode >= 256) return 0;
    // Negative, so a test of the high bit sees the key as down.
    return M().KeyDown[keyCode] ? static_cast<int16_t>(-128) : 0;
}

int32_t GetSystemMetrics(int32_t index) {
    if (index == 0) return M().Opts.DesktopWidth;
    if (index == 1) return M().Opts.DesktopHeight;
    return 0;
}

void EnableTimer(Timer timer, bool enabled) { M().Timers.Enable(timer, enabled, M().Counter); }

bool IsTimerEnabled(Timer timer) { return M().Timers.IsEnabled(timer); }

void ShowMessageBox(const std::string& text, const std::string& title, bool) {
    AddLogLine("msgbox " + title + " | " + text);
}

bool PreviousInstanceRunning() { return M().Opts.PreviousInstance; }

// Only the first call records its reason and status. Every call, the first or a later one, still
// throws with the arguments it was given.
void EndProgram(const std::string& reason, int exitStatus) {
    Machine& m = M();
    if (!m.HasEnded) {
        m.HasEnded = true;
        m.Reason = reason;
        m.ExitStatus = exitStatus;
        AddLogLine("exit " + reason);
    }
    throw ProgramEnded(reason, exitStatus);
}

int64_t QueryPerformanceFrequency() { return CounterFrequency; }
int64_t QueryPerformanceCounter() { return M().Counter; }

uint32_t GetTickCount() {
    // Whole milliseconds plus StartTickCount, wrapping in 32 bits: a start of 4,294,967,000 plus 1
    // s gives 704.
    return M().Opts.StartTickCount + static_cast<uint32_t>(static_cast<uint64_t>(M().Counter / 10'000));
}

float TimeOfDay() {
    double t = M().Opts.TimeOfDay + Now();
    // Wraps at midnight: a start of 86,000 plus 1,000 s gives 600.
    t -= 86400.0 * static_cast<int64_t>(t / 86400.0);
    return static_cast<float>(t);
}

// The seed comes from the options, so every run with the same options draws the same numbers.
void RandomizeFromClock() { SeedRandom(M().Opts.Seed); }

int32_t ChangeDisplayMode(int32_t width, int32_t height) {
    Machine& m = M();
    AddLogLine("display " + std::to_string(width) + "x" + std::to_string(height));
    // Any answer except DISP_CHANGE_FAILED makes the requested mode take effect.
    if (m.DisplayResult != DISP_CHANGE_FAILED) {
        m.DisplayW = width;
        m.DisplayH = height;
    }
    return m.DisplayResult;
}

void PresentPage(const Surface& page, int32_t width, int32_t height) {
    Machine& m = M();
    if (m.Presented.Width != width || m.Presented.Height != height) {
        m.Presented.Width = width;
        m.Presented.Height = height;
        // The surface is reallocated and zeroed only when the size changes; otherwise BitBlt
        // overwrites the existing pixels.
        m.Presented.Pixels.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    }
    BitBlt(m.Presented, 0, 0, width, height, page, 0, 0, SRCCOPY);
    ++m.Presents;
    AddLogLine("present " + std::to_string(m.Presents));
    if (presentWatcher) presentWatcher(m.Presented, m.Presents);
}

}  // namespace platform
