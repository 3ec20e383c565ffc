/*
 * Parses a peer script into connections, reporting an unreadable one as a test failure, then runs
 * a body on the screen machine with the online socket handlers and that peer. The socket replies
 * and error numbers are cleared first, as when the window is created.
 */
#include "tests/online/online_machine.h"

#include <gtest/gtest.h>

#include "online/socket_events.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/virtual/virtual_platform.h"

namespace online_machine {

std::vector<platform::PeerConnection> Peer(const std::string& script) {
    std::vector<platform::PeerConnection> connections;
    std::string error;
    // A script that cannot be read adds a non-fatal failure; the test goes on with the returned
    // connections.
    if (!platform::ParsePeerScript(script, connections, error)) ADD_FAILURE() << error;
    return connections;
}

std::string Run(const std::string& peer, const std::function<void()>& body,
                const std::vector<screen_machine::InputEvent>& input, double until,
                const std::vector<double>& snapshots) {
    // Cleared so a reply or error number left by an earlier run cannot leak into this one.
    online::SocketReply.clear();
    online::VersionReply.clear();
    online::SocketErrNumber = 0;
    online::VersionErrNumber = 0;
    screen_machine::SetSocketHandlers(&online::SocketDataArrival, &online::SocketError);
    const auto connections = Peer(peer);
    return screen_machine::Run(
        body, input, until, [connections] { platform::virt::SetPeerScript(connections); }, snapshots);
}

}  // namespace online_machine
