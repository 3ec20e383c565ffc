// Runs the online service on the screen machine with the window's socket
// handlers and a scripted score server.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/peer_script.h"
#include "tests/screens/screen_machine.h"

namespace online_machine {

// The peer script's connections; a test failure when it cannot be read.
std::vector<platform::PeerConnection> Peer(const std::string& script);

// screen_machine::Run with the online handlers and this peer, the sockets'
// members empty and 0 as when the window is created.
std::string Run(const std::string& peer, const std::function<void()>& body,
                const std::vector<screen_machine::InputEvent>& input = {}, double until = 60,
                const std::vector<double>& snapshots = {});

}  // namespace online_machine
