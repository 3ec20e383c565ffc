// The window Main: its events, state, timers, message pump and message box.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The window's two TCP client sockets: the score submission and the world
// tables share Socket, the start-up version check has VersionSocket.
enum SocketIndex : int16_t { Socket = 0, VersionSocket = 1 };

// The window's event handlers. The platform calls them on the one thread,
// only while messages are processed (and Load/Activate once at start).
struct WindowHandlers {
    void (*Load)() = nullptr;
    void (*Activate)() = nullptr;
    void (*Resize)() = nullptr;
    void (*KeyDown)(int16_t keyCode) = nullptr;    // also at the keyboard's repeat
    void (*KeyPress)(int16_t keyAscii) = nullptr;  // typed characters; Enter 13, Escape 27, Backspace 8
    void (*MouseDown)(int16_t button) = nullptr;   // 1 left, 2 right, 4 middle
    void (*FocusCheckTimer)() = nullptr;
    void (*MusicLoopTimer)() = nullptr;
    // A socket's events: a block of data has arrived (bytesTotal bytes), or
    // the connection failed or broke (number above 0).
    void (*SocketDataArrival)(int16_t socket, int32_t bytesTotal) = nullptr;
    void (*SocketError)(int16_t socket, int16_t number) = nullptr;
};

// Runs the window: creates it hidden, calls Load, shows it (Resize), then calls
// Activate, which runs the whole program. Returns the process's exit status
// (exit_status below).
int RunMainWindow(const WindowHandlers& handlers);

// Processes the pending window messages once: every waiting event's handler runs.
void ProcessMessages();

bool IsMinimised();
void Minimise();
void HideWindow();

// Window handles: the foreground test compares these.
intptr_t WindowHandle();
intptr_t GetForegroundWindow();

// Top bit set (a negative value) while the key is down.
int16_t GetKeyState(int32_t keyCode);

// 0: desktop width, 1: desktop height.
int32_t GetSystemMetrics(int32_t index);

enum class Timer { FocusCheck, MusicLoop };
inline constexpr int32_t TimerIntervalMs = 200;
void EnableTimer(Timer timer, bool enabled);
bool IsTimerEnabled(Timer timer);

// A modal message box with one OK button; returns when it is closed.
void ShowMessageBox(const std::string& text, const std::string& title, bool criticalIcon);

// True when another copy of the program already runs.
bool PreviousInstanceRunning();

// The process's exit status, by the way the program ended: 0 only for the
// program's own quitting path, so that whatever started it can tell a failure
// from a normal end.
namespace exit_status {
inline constexpr int Quit = 0;         // "QUIT" in the main menu, "NO" to "PLAY ANYWAY?"
inline constexpr int Error = 1;        // the fatal-error path (the "Error!" box), an error while loading
inline constexpr int Display = 2;      // the display mode could not be set, or there is no display
inline constexpr int SecondCopy = 3;   // another copy already runs
inline constexpr int Interrupted = 4;  // ended from outside: the window closed by the system, a signal
}  // namespace exit_status

// Ends the program at once (throws ProgramEnded to the host, which ends the
// process with the status).
[[noreturn]] void EndProgram(const std::string& reason, int exitStatus = exit_status::Error);

}  // namespace platform
