// The display mode and the window's client area.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace platform {

inline constexpr int32_t DISP_CHANGE_SUCCESSFUL = 0;
inline constexpr int32_t DISP_CHANGE_FAILED = -1;

// Asks for a full-screen mode of width x height (the desktop size means "back
// to the desktop"). Returns DISP_CHANGE_FAILED when the driver fails.
int32_t ChangeDisplayMode(int32_t width, int32_t height);

// Copies width x height of the page to the window's client area, 1:1.
void PresentPage(const Surface& page, int32_t width, int32_t height);

}  // namespace platform
