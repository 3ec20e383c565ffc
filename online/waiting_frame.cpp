#include "online/waiting_frame.h"

#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/starfield.h"

namespace online {

using namespace support;

void WaitingFrame(const std::string& Status) {
    ClearScreen(0, -1, 0);
    support::MoveAndDrawStarsOutward(160, 105, 50);
    screens::DrawScreenBars();
    DrawFontTextCentered(Status, 1, 235, SRCPAINT, 0, 0, NotGiven);
    Present();
    Wait(0.02f);  // not measured: the frame's own time is not taken off
}

}  // namespace online
