// The real platform's window, events, timers, clocks, display and message box, on SDL2.
#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display_mode.h"
#include "platform/sdl/posix_sockets.h"
#include "platform/program_error.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_trace.h"
#include "platform/window.h"
#include "platform/window_timers.h"

namespace platform {
namespace {

constexpr int PageWidth = 640, PageHeight = 480;

struct Host {
    WindowHandlers Handlers;
    SDL_Window* Window = nullptr;
    // The last page presented (colours 0x00BBGGRR), shown again when the window
    // is exposed or changes size.
    std::vector<uint32_t> Page = std::vector<uint32_t>(static_cast<size_t>(PageWidth) * PageHeight);
    std::vector<uint32_t> Row;  // one row of the page as the window's pixels, scaled
    bool Refill = true;         // the whole window is to be drawn anew, black around the page
    int ShownWidth = 0, ShownHeight = 0;  // the window's size at the last redraw
    bool Minimised = false;
    bool InFront = true;
    bool KeyDown[256] = {};
    WindowTimers Timers{TimerIntervalMs};  // on SDL_GetTicks64's milliseconds
    int LockFd = -1;
};

Host host;
int32_t presents = 0;
volatile std::sig_atomic_t terminateRequested = 0;

void OnTerminate(int) { terminateRequested = 1; }

using sdl::Trace;

void SetKey(int code, bool down) {
    if (code > 0 && code < 256) host.KeyDown[code] = down;
}

void RestoreFromMinimised() {
    if (!host.Minimised) return;
    host.Minimised = false;
    SDL_RestoreWindow(host.Window);
    Call(host.Handlers.Resize);
}

// The page into a window surface of 32-bit pixels with 8 bits a colour, each
// page pixel a factor x factor block, at target (which lies inside the surface).
void CopyPageScaled(SDL_Surface* screen, const SDL_Rect& target, int factor) {
    const SDL_PixelFormat& format = *screen->format;
    host.Row.resize(static_cast<size_t>(target.w));
    auto* pixels = static_cast<uint8_t*>(screen->pixels) + target.x * 4;
    for (int y = 0; y < PageHeight; ++y) {
        const uint32_t* source = host.Page.data() + static_cast<size_t>(y) * PageWidth;
        uint32_t* out = host.Row.data();
        for (int x = 0; x < PageWidth; ++x) {
            const uint32_t colour = source[x];
            const uint32_t pixel = (colour & 0xFF) << format.Rshift | (colour >> 8 & 0xFF) << format.Gshift |
                                   (colour >> 16 & 0xFF) << format.Bshift | format.Amask;
            for (int i = 0; i < factor; ++i) *out++ = pixel;
        }
        for (int i = 0; i < factor; ++i)
            std::memcpy(pixels + static_cast<ptrdiff_t>(target.y + y * factor + i) * screen->pitch, host.Row.data(),
                        host.Row.size() * 4);
    }
}

// Shows the last page: scaled by the largest whole factor that fits the window
// (at least 1) and centred on black. The page goes straight into the window's
// own surface (on X11 a shared-memory image), so no renderer and no OpenGL
// driver are loaded: on a machine without a graphics card that driver would be
// Mesa's software OpenGL, which costs more memory and start-up time than the
// rest of the game, for a copy that the processor makes anyway.
void RedrawWindow() {
    if (!host.Window) return;
    SDL_Surface* screen = SDL_GetWindowSurface(host.Window);
    if (!screen) return;
    const int factor = std::max(1, std::min(screen->w / PageWidth, screen->h / PageHeight));
    SDL_Rect target{(screen->w - PageWidth * factor) / 2, (screen->h - PageHeight * factor) / 2, PageWidth * factor,
                    PageHeight * factor};
    const bool fast = screen->format->BytesPerPixel == 4 && screen->format->Rloss == 0 &&
                      screen->format->Gloss == 0 && screen->format->Bloss == 0 && target.x >= 0 && target.y >= 0;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
    host.Refill = host.Refill || screen->w != host.ShownWidth || screen->h != host.ShownHeight;
    host.ShownWidth = screen->w;
    host.ShownHeight = screen->h;
    if (host.Refill) {  // black around the page; the page covers the rest
        const SDL_Rect bands[] = {
            {0, 0, screen->w, target.y},
            {0, target.y + target.h, screen->w, screen->h - target.y - target.h},
            {0, target.y, target.x, target.h},
            {target.x + target.w, target.y, screen->w - target.x - target.w, target.h},
        };
        SDL_FillRects(screen, bands, 4, SDL_MapRGB(screen->format, 0, 0, 0));
    }
    if (fast) {
        CopyPageScaled(screen, target, factor);
    } else {  // any other pixel format, or a window smaller than the page: SDL converts and clips
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormatFrom(host.Page.data(), PageWidth, PageHeight, 32,
                                                               PageWidth * 4, SDL_PIXELFORMAT_XBGR8888);
        if (page) {
            SDL_Rect clipped = target;
            SDL_BlitScaled(page, nullptr, screen, &clipped);
            SDL_FreeSurface(page);
        }
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    const SDL_Rect whole{0, 0, screen->w, screen->h};
    SDL_Rect shown;
    if (host.Refill || !SDL_IntersectRect(&target, &whole, &shown)) {
        SDL_UpdateWindowSurface(host.Window);
    } else {
        SDL_UpdateWindowSurfaceRects(host.Window, &shown, 1);  // the black around it stays as it is
    }
    host.Refill = false;
}

// Typed characters arrive as UTF-8; the game takes single-byte codes only.
void DeliverText(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t code = *p;
        int extra = code < 0x80 ? 0 : (code & 0xE0) == 0xC0 ? 1 : (code & 0xF0) == 0xE0 ? 2 : 3;
        if (extra) code &= 0x3F >> extra;
        ++p;
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) code = (code << 6) | (*p & 0x3F);
        if (code >= 32 && code < 256 && code != 127 && host.Handlers.KeyPress)
            host.Handlers.KeyPress(static_cast<int16_t>(code));
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            host.InFront = true;
            RestoreFromMinimised();  // the player brought the window back
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            host.InFront = false;
            std::memset(host.KeyDown, 0, sizeof host.KeyDown);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!host.Minimised) {
                host.Minimised = true;
                Call(host.Handlers.Resize);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED: RestoreFromMinimised(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: host.Refill = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The window's surface still holds what was shown: send it again,
            // unless it has gone with a change of size.
            if (SDL_UpdateWindowSurface(host.Window) != 0) RedrawWindow();
            break;
        default: break;
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: EndProgram("closed", exit_status::Interrupted);
        case SDL_KEYDOWN: {
            const int16_t code = sdl::VirtualKeyOf(event.key.keysym.sym);
            if (code == 0) break;
            SetKey(code, true);
            if (host.Handlers.KeyDown) host.Handlers.KeyDown(code);
            if ((code == 13 || code == 27 || code == 8) && host.Handlers.KeyPress) host.Handlers.KeyPress(code);
            break;
        }
        case SDL_KEYUP: SetKey(sdl::VirtualKeyOf(event.key.keysym.sym), false); break;
        case SDL_TEXTINPUT: DeliverText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 1
                               : event.button.button == SDL_BUTTON_RIGHT ? 2
                               : event.button.button == SDL_BUTTON_MIDDLE ? 4
                                                                          : 0;
            if (button == 0) break;
            SetKey(button, event.type == SDL_MOUSEBUTTONDOWN);
            if (event.type == SDL_MOUSEBUTTONDOWN && host.Handlers.MouseDown)
                host.Handlers.MouseDown(static_cast<int16_t>(button));
            break;
        }
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        default: break;
    }
}

bool CreateWindow() {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's surface without OpenGL
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland)) {
        std::fprintf(stderr, "vorquill: cannot open the game window: no display is available (DISPLAY is not set)\n");
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "vorquill: cannot open the game window (is a display available?): %s\n", SDL_GetError());
        return false;
    }
    // SDL falls back to drivers that show nothing; the game needs a real display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver.empty()) {
        std::fprintf(stderr, "vorquill: cannot open the game window: no display is available\n");
        SDL_Quit();
        return false;
    }
    host.Window = SDL_CreateWindow("Vorquill", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PageWidth, PageHeight,
                                   SDL_WINDOW_HIDDEN);
    if (!host.Window || !SDL_GetWindowSurface(host.Window)) {
        std::fprintf(stderr, "vorquill: cannot create the game window: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

void DestroyWindow() {
    if (host.Window) SDL_SetWindowFullscreen(host.Window, 0);  // the desktop comes back
    if (host.Window) SDL_DestroyWindow(host.Window);
    host.Window = nullptr;
    host.Refill = true;
    CloseAudio();  // on every way out, so that a sound device still opening is waited for
    SDL_Quit();
}

}  // namespace

int RunMainWindow(const WindowHandlers& handlers) {
    host.Handlers = handlers;
    if (!CreateWindow()) return exit_status::Display;
    posix::SetSocketTrace(&Trace);
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
    int code = exit_status::Error;
    try {
        Call(handlers.Load);
        SDL_ShowWindow(host.Window);
        SDL_RaiseWindow(host.Window);
        RedrawWindow();
        Call(handlers.Resize);  // first shown: the restored branch
        SDL_StartTextInput();
        Call(handlers.Activate);
        EndProgram("activate returned");
    } catch (const ProgramEnded& ended) {
        Trace("exit " + ended.Reason());
        code = ended.ExitStatus();
    } catch (const ProgramError& error) {
        // An error outside the start-up sequence's handler (the load handler):
        // the platform reports it and the program ends.
        std::fprintf(stderr, "vorquill: run-time error %d\n", error.Number());
        ShowMessageBox("Run-time error '" + std::to_string(error.Number()) + "'", "Vorquill", true);
    }
    DestroyWindow();
    return code;
}

void ProcessMessages() {
    if (terminateRequested) EndProgram("terminated", exit_status::Interrupted);
    SDL_Event event;
    // While minimised the game only waits for its window to come back: let the
    // processor rest between looks at the messages.
    if (host.Minimised && SDL_WaitEventTimeout(&event, 10)) HandleEvent(event);
    while (SDL_PollEvent(&event)) HandleEvent(event);
    posix::PollSockets(host.Handlers);
    host.Timers.TickDue(static_cast<int64_t>(SDL_GetTicks64()), host.Handlers);
}

bool IsMinimised() { return host.Minimised; }

void Minimise() {
    if (host.Minimised) return;
    host.Minimised = true;
    SDL_MinimizeWindow(host.Window);
    Call(host.Handlers.Resize);
}

void HideWindow() {
    if (host.Window) SDL_HideWindow(host.Window);
}

intptr_t WindowHandle() { return 1; }
intptr_t GetForegroundWindow() { return host.InFront ? 1 : 2; }

int16_t GetKeyState(int32_t keyCode) {
    return keyCode > 0 && keyCode < 256 && host.KeyDown[keyCode] ? static_cast<int16_t>(-128) : 0;
}

int32_t GetSystemMetrics(int32_t index) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return index == 0 ? PageWidth : PageHeight;
    return index == 0 ? mode.w : index == 1 ? mode.h : 0;
}

void EnableTimer(Timer timer, bool enabled) {
    host.Timers.Enable(timer, enabled, static_cast<int64_t>(SDL_GetTicks64()));
}

bool IsTimerEnabled(Timer timer) { return host.Timers.IsEnabled(timer); }

void ShowMessageBox(const std::string& text, const std::string& title, bool criticalIcon) {
    Trace("msgbox " + title + " | " + text);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    SDL_ShowSimpleMessageBox(criticalIcon ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, title.c_str(),
                             text.c_str(), nullptr);
}

bool PreviousInstanceRunning() {
    // An advisory lock that dies with its process.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string path = runtime && *runtime ? std::string(runtime) + "/vorquill.lock"
                                                 : "/tmp/vorquill-" + std::to_string(getuid()) + ".lock";
    host.LockFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (host.LockFd < 0) return false;
    return flock(host.LockFd, LOCK_EX | LOCK_NB) != 0;
}

void EndProgram(const std::string& reason, int exitStatus) { throw ProgramEnded(reason, exitStatus); }

int64_t QueryPerformanceFrequency() { return static_cast<int64_t>(SDL_GetPerformanceFrequency()); }
int64_t QueryPerformanceCounter() { return static_cast<int64_t>(SDL_GetPerformanceCounter()); }

uint32_t GetTickCount() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000);
}

float TimeOfDay() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local;
    localtime_r(&ts.tv_sec, &local);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + ts.tv_nsec / 1e9);
}

void RandomizeFromClock() {
    const float seconds = TimeOfDay();
    uint32_t bits;
    std::memcpy(&bits, &seconds, sizeof bits);
    SeedRandom(bits);
}

int32_t ChangeDisplayMode(int32_t width, int32_t height) {
    Trace("display " + std::to_string(width) + "x" + std::to_string(height));
    if (!host.Window) return DISP_CHANGE_SUCCESSFUL;
    if (width != PageWidth || height != PageHeight) {
        // Any other size is the way back to the desktop.
        return SDL_SetWindowFullscreen(host.Window, 0) == 0 ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
    }
    // A real 640 x 480 mode where the display offers one; otherwise the page
    // full screen, scaled by a whole factor and centred on black.
    const int display = std::max(SDL_GetWindowDisplayIndex(host.Window), 0);
    Uint32 flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w == width && mode.h == height) {
            if (SDL_SetWindowDisplayMode(host.Window, &mode) == 0) flags = SDL_WINDOW_FULLSCREEN;
            break;
        }
    }
    return SDL_SetWindowFullscreen(host.Window, flags) == 0 ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
}

void PresentPage(const Surface& page, int32_t width, int32_t height) {
    if (!host.Window || page.Width < PageWidth || page.Height < PageHeight || width != PageWidth ||
        height != PageHeight)
        return;
    for (int y = 0; y < PageHeight; ++y)
        std::copy_n(page.Pixels.data() + static_cast<size_t>(y) * page.Width, PageWidth,
                    host.Page.data() + static_cast<size_t>(y) * PageWidth);
    RedrawWindow();
    Trace("present " + std::to_string(++presents));
}

}  // namespace platform
