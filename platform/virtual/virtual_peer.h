// The virtual platform's score server: a scripted peer on the virtual clock.
// Each connection the program makes takes the next entry of the script; one
// that finds none fails as a host that cannot be found.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/peer_script.h"
#include "platform/window.h"

namespace platform::virt {

using platform::PeerConnection;
using platform::PeerStep;

// The peer of this run, given after Reset (which leaves none: every
// connection then fails).
void SetPeerScript(const std::vector<PeerConnection>& connections);

// For the virtual platform: no peer and closed sockets at Reset, and one pass
// of the sockets at each message pass (at most one event per socket).
void ResetPeer();
void PollPeer(int64_t counter, const WindowHandlers& handlers);
// The counter at which the peer's next event falls due (connecting, an error,
// a block, a reset): counter itself when one is due now, INT64_MAX when none
// is coming.
int64_t NextPeerEvent(int64_t counter);

}  // namespace platform::virt
