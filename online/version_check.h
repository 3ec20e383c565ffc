// The start-up version check: asks the score server for the current version
// and, when it names another, shows the update notice and asks whether to
// play anyway. Every failure of the check is silent.
#pragma once

#include <string>

#include "online/exchange.h"

namespace online {

// Returns when start-up may go on; on NO to "PLAY ANYWAY?" it ends the
// program on the quitting path.
void CheckForUpdates();

// The question: the exchange on VersionSocket, "GET /checkversion", 15000 ms
// limits, polls of 0.01 s with nothing drawn, waiting for a block that holds
// "[Version:".
Exchange VersionQuestion();

// The answer, after the exchange: true when the reply came in time and names
// another version than the program's own (the update notice is due). On a
// failed reply it sets VersionErrNumber back to 0.
bool ReplyNamesAnotherVersion(ExchangeOutcome outcome);

// The part of a reply from its first "[Version:" up to and including the
// first "]" after it; empty when either is missing.
std::string VersionCut(const std::string& Reply);

// The notice's text, with the host in bold.
std::string UpdateNoticeText();

}  // namespace online
