// The one exchange with the score server that the version check, the score
// submission and the world tables share: connect, wait for the connection,
// send the request once, wait for a reply, close; with its time-outs on the
// millisecond tick count.
#pragma once

#include <cstdint>
#include <string>

namespace online {

// The score server's host name (a build setting, ScoreServerHost in CMake)
// and its port.
extern const std::string ScoreServerHost;
inline constexpr int32_t ScoreServerPort = 80;

struct Exchange {
    int16_t Socket = 0;       // platform::Socket or platform::VersionSocket
    std::string RequestLine;  // "GET <target> HTTP/1.1"
    uint32_t ConnectLimit = 0, ReplyLimit = 0;  // milliseconds
    // One waiting step, given the status text of its phase.
    void (*WaitingStep)(const std::string& Status) = nullptr;
    std::string ConnectingText, WaitingText;
    // The reply wait ends when this holds for the reply text.
    bool (*ReplyWaitEnds)(const std::string& Reply) = nullptr;
};

enum class ExchangeOutcome {
    ConnectFailure,  // closed, the error number back at 0
    ReplyInTime,     // closed; no error and within the reply limit: the user examines the reply
    ReplyFailed,     // closed; an error or the limit passed: the user resets the error number
};

ExchangeOutcome RunExchange(const Exchange& exchange);

// The whole request: the request line, Host, Accept and User-Agent, each line
// ended by CR LF, and the empty line.
std::string RequestText(const std::string& requestLine);

// The reply-wait test of the submission and the world tables: the block holds
// something other than blanks (code 32).
bool HoldsAnythingButBlanks(const std::string& Reply);

}  // namespace online
