/*
 * Wires the main window's events to the game. Load sets up sound, the random seed, the font cells
 * and the picture surfaces, then switches to the 640 x 480 page size. Resize pauses the audio and
 * returns to the desktop size when the window is minimised, and reverses both on restore. The
 * focus timer minimises the window once another window is in front, which leads into that resize
 * path, and the music timer restarts a stopped track. MainWindowHandlers gathers these with the
 * key, mouse and socket handlers into the table the platform calls.
 */
#include "shell/main_window.h"

#include "online/socket_events.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "screens/input_capture.h"
#include "support/display.h"
#include "support/font_text.h"
#include "support/frame_timing.h"
#include "support/music.h"
#include "support/sound_effects.h"

namespace shell {

using namespace support;
using namespace screens;

void Form_Load() {
    // A second running copy ends the program before any sound or display is touched.
    if (platform::PreviousInstanceRunning()) platform::EndProgram("second copy", platform::exit_status::SecondCopy);
    InitSound();
    platform::RandomizeFromClock();
    SetMusicVolume(50);
    SoundVolume = 100;
    InitFontCells();
    ScreenWidth = 640;
    ScreenHeight = 480;
    // The desktop size is read before SetDisplayMode changes it, so Form_Resize can return to it
    // when the window is minimised.
    DesktopWidth = static_cast<int16_t>(platform::GetSystemMetrics(0));
    DesktopHeight = static_cast<int16_t>(platform::GetSystemMetrics(1));
    CreatePictureSurfaces();
    SetDisplayMode(ScreenWidth, ScreenHeight);
    InitTimer();
    // The focus check starts only after the game's display mode is in place.
    platform::EnableTimer(platform::Timer::FocusCheck, true);
}

void Form_Resize() {
    if (platform::IsMinimised()) {
        StopAllSounds(-1, 0, 0);  // effects stop and rewind, not marked for resuming
        StopAllSounds(0, -1, -1);
        // An empty MusicFile means there is no track to pause or resume.
        if (!MusicFile.empty()) PauseMusic();
        SetDisplayMode(DesktopWidth, DesktopHeight);
    } else {
        SetDisplayMode(ScreenWidth, ScreenHeight);
        if (!MusicFile.empty()) ResumeMusic();
        ResumeSounds(-1, -1);
    }
}

void FocusCheckTimer_Timer() {
    // Minimising here calls Form_Resize, which stops the sounds and restores the desktop mode.
    if (platform::GetForegroundWindow() != platform::WindowHandle() && !platform::IsMinimised()) platform::Minimise();
}

void MusicLoopTimer_Timer() {
    // Polled looping: whenever playback has stopped, the track named by MusicFile starts again.
    if (IsMusicPlaying() == 0) PlayMusic(MusicFile, -1, -1);
}

platform::WindowHandlers MainWindowHandlers() {
    platform::WindowHandlers handlers;
    handlers.Load = &Form_Load;
    handlers.Activate = &Form_Activate;
    handlers.Resize = &Form_Resize;
    handlers.KeyDown = &Form_KeyDown;
    handlers.KeyPress = &Form_KeyPress;
    handlers.MouseDown = &Form_MouseDown;
    handlers.FocusCheckTimer = &FocusCheckTimer_Timer;
    handlers.MusicLoopTimer = &MusicLoopTimer_Timer;
    handlers.SocketDataArrival = &online::SocketDataArrival;
    handlers.SocketError = &online::SocketError;
    return handlers;
}

}  // namespace shell
