// A score server's behaviour as a script, one entry per connection in the
// order the program connects: how the connection opens, then what arrives,
// timed from the moment the request has arrived. The virtual platform's peer
// and the loopback score server (tools/scoreserver) both play it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What the peer does once the request has arrived, timed from that moment.
struct PeerStep {
    enum Kind { Block, Error, Reset };
    Kind What = Block;
    int64_t AtMs = 0;
    std::string Text;    // Block: the bytes that arrive as one block
    int16_t Number = 0;  // Error: the event's number
};

// One connection: how it opens, then its steps in time order.
struct PeerConnection {
    enum Opening { Accept, Refuse, Never };
    Opening How = Never;
    int64_t AcceptMs = 0;      // Accept: the connection is made this long after Connect
    int16_t RefuseNumber = 0;  // Refuse: the Error event's number, at once
    std::vector<PeerStep> Steps;
};

// Reads a peer script: for each connection a line "connection", then one of
// "accept <ms>", "refuse <n>" or "never", then any of "block <ms> <text>",
// "error <ms> <n>" and "reset <ms>". Texts take the escapes \r \n \t \\ and
// \xHH. False with a message on error.
bool ParsePeerScript(const std::string& text, std::vector<PeerConnection>& connections, std::string& error);

}  // namespace platform
