// The window Main: its load, activation, resize and timer handlers, and the
// handlers table the platform calls.
#pragma once

#include "platform/window.h"

namespace shell {

void Form_Load();
void Form_Activate();
void Form_Resize();
void FocusCheckTimer_Timer();
void MusicLoopTimer_Timer();

platform::WindowHandlers MainWindowHandlers();

}  // namespace shell
