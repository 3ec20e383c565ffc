/*
 * Shows queued messages one at a time. MessageQueue holds texts separated by '|';
 * RunMessageDisplay takes one into CurrentMessage and runs MessageTimer down while it draws it.
 */
#include "play/message_display.h"

#include "game/message_queue.h"
#include "support/blink.h"
#include "support/display.h"
#include "support/layout_text.h"

namespace play {

using namespace game;

std::string CurrentMessage;
int16_t MessageTimer = 0;

void ClearMessageDisplay() {
    CurrentMessage.clear();
    MessageTimer = 0;
}

void RunMessageDisplay() {
    if (!CurrentMessage.empty()) {
        if (support::BlinkShows(0.25))
            support::DrawFontTextCentered(CurrentMessage, 2, 225, support::SRCPAINT, support::SRCAND, 0,
                                          support::NotGiven, 0, -1, 20, 30);
        // From 640 down by 5 each frame: 128 frames of display.
        MessageTimer = static_cast<int16_t>(MessageTimer - 5);
        if (MessageTimer <= 0) CurrentMessage.clear();
        return;
    }
    if (MessageQueue.empty()) return;
    MessageTimer = 640;
    // With no '|' the whole queue is one message and the queue empties; "A|B" shows "A" and leaves
    // "B".
    const size_t end = MessageQueue.find('|');
    CurrentMessage = MessageQueue.substr(0, end);
    MessageQueue = end == std::string::npos ? std::string() : MessageQueue.substr(end + 1);
}

}  // namespace play
