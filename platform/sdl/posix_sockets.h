// The real platform's sockets: POSIX TCP, non-blocking, polled once per pass of
// the window's message processing. Host names are looked up on a thread of
// their own, so that a slow or failing lookup never holds the game; the
// answer is taken up at a later pass.
//
// Test seam (not an option of the game): with VORQUILL_TEST_LOOPBACK_PORT set
// to a port number, every connection goes to 127.0.0.1 at that port instead
// of RemoteHost:RemotePort; what the program sends is unchanged.
#pragma once

#include <string>

#include "platform/window.h"

namespace platform::posix {

// One pass over both sockets: at most one event each, through the handlers.
void PollSockets(const WindowHandlers& handlers);

// Where connect, send and close lines go (the real game's trace); none: nowhere.
void SetSocketTrace(void (*trace)(const std::string& event));

}  // namespace platform::posix
