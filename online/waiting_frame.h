// The waiting step of the score submission and the world tables: one frame of
// stars flying out of (160, 105), the bars and the status text, then 0.02 s.
#pragma once

#include <string>

namespace online {

void WaitingFrame(const std::string& Status);

}  // namespace online
