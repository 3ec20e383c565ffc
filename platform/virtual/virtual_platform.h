// The virtual platform: a deterministic window, clock and display for tests and
// the headless runner. Its clocks advance only while messages are processed, by
// a fixed step per pass; input is scripted at virtual times; presents, message
// boxes, display switches and the program's end are recorded in an event log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform::virt {

inline constexpr int64_t CounterFrequency = 10'000'000;  // counts per second
inline constexpr int64_t StepCounts = 1'000;             // 0.1 ms per message pass
inline constexpr double KeyRepeatDelay = 0.5;            // seconds before a held key repeats
inline constexpr double KeyRepeatInterval = 1.0 / 30.0;  // seconds between repeats

struct Options {
    uint64_t Seed = 1;
    double TimeOfDay = 43200.0;  // seconds since midnight at the start
    uint32_t StartTickCount = 0;
    int32_t DesktopWidth = 1920;
    int32_t DesktopHeight = 1080;
    bool PreviousInstance = false;
    // Stop the run (as if the process were ended) once this virtual time is reached; <= 0: never.
    double Until = 0;
    // Skip the quiet passes: the clock goes on at once to the next pass in
    // which input, a key's release, a timer, the peer, a snapshot, a timed
    // call or the end falls due, or the tick count changes. A program that
    // only polls, whose one clock is the tick count and which does nothing
    // between passes unless something has changed, then sees exactly what it
    // sees pass by pass, in far fewer passes (a fuzz target waiting out the
    // time-outs of an exchange).
    bool SkipQuietPasses = false;
};

enum class InputKind { Key, Hold, Char, Click, FocusLost, FocusGained, Minimise, Restore };

struct InputEvent {
    double Time = 0;  // virtual seconds since the start
    InputKind Kind = InputKind::Key;
    int32_t Value = 0;    // key code, character code or mouse button (1, 2, 4)
    double Seconds = 0;   // how long a Hold lasts
};

// Starts a fresh virtual machine: time 0, empty log, no input, the window
// restored and in front, every timer off.
void Reset(const Options& options);

// Parses script lines ("<t> key <vk>", "<t> hold <vk> <s>", "<t> char <code>",
// "<t> click left|right|middle", "<t> focus lost|gained", "<t> minimise",
// "<t> restore"; blank lines and # comments allowed). False with a message on error.
bool ParseScript(const std::string& text, std::vector<InputEvent>& events, std::string& error);
void Schedule(const InputEvent& event);

// Virtual seconds since the start.
double Now();

// The display's answer to the next mode changes (DISP_CHANGE_SUCCESSFUL or
// DISP_CHANGE_FAILED) and the mode in effect.
void SetDisplayResult(int32_t result);
int32_t DisplayWidth();
int32_t DisplayHeight();

// What was presented last (an empty surface before the first present).
const Surface& LastPresented();
int32_t PresentCount();

// Calls watcher with the page and its number at every present, for tests
// that follow a screen frame by frame; it stays until replaced (nullptr: none).
using PresentWatcher = void (*)(const Surface& page, int32_t present);
void WatchPresents(PresentWatcher watcher);

// Asks for a copy of the page as last presented at or before virtual time t.
void RequestSnapshot(double t);
// The snapshots taken so far, in request order; Taken is false for one whose
// time was not reached.
struct Snapshot {
    double Time = 0;
    bool Taken = false;
    Surface Page;
};
std::vector<Snapshot>& Snapshots();

// Asks for `call` to run once, when a snapshot asked for at virtual time t
// would be taken: at the first message pass after t, or at the end of the run
// when t is the end itself. Calls not reached by the end stay undone.
void RequestTimedCall(double t, std::function<void()> call);
// Whether each timed call has run, in request order.
std::vector<bool> TimedCallsDone();

// The event log, one line per event: "<seconds, 3 decimals> <event>".
const std::vector<std::string>& Log();
void AddLogLine(const std::string& event);

// Why the program ended ("quit", "error", "until", ...); empty while it runs.
const std::string& EndReason();

}  // namespace platform::virt
