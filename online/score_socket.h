// What the score submission and the world tables share on Socket: their
// exchange with the score server, and how a failed one is reported.
#pragma once

#include <string>

#include "online/exchange.h"

namespace online {

inline const std::string ConnectFailedText = "Error connecting to server!";
inline const std::string CommunicationFailedText = "Error communicating with server!";
inline const std::string NewerVersionText =
    "A newer version of the game is available. Please update in order to access this service!";

// The exchange on Socket with 10000 ms limits, waiting frames reading
// "CONNECTING..." and then WaitingText, ended by the first block that holds
// anything but blanks.
Exchange SocketExchange(const std::string& RequestLine, const std::string& WaitingText);

// True when the reply text holds Marker anywhere (exact, case-sensitive).
bool ReplyHolds(const std::string& Reply, const std::string& Marker);

// The back sound, then the message in a box (font 2, with its flash).
void ReportServerFailure(const std::string& Message);

}  // namespace online
