// The start-up version check: asks the score server for the current version
// and, when it names another, shows the update notice and asks whether to
// play anyway. Every failure of the check is silent.
#pragma once

#include <string>

namespace online {

// Returns when start-up may go on; on NO to "PLAY ANYWAY?" it ends the
// program on the quitting path.
void CheckForUpdates();

// The part of a reply from its first "[Version:" up to and including the
// first "]" after it; empty when either is missing.
std::string VersionCut(const std::string& Reply);

// The notice's text, with the host in bold.
std::string UpdateNoticeText();

}  // namespace online
