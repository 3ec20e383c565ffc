// The start-up version question on the virtual platform as its fuzz target
// asks it: one connection to a scripted peer, each poll of the question one
// message pass (the frame timer is not started), and the quiet passes of its
// waits skipped or not.
#pragma once

#include <cstdint>

#include "online/exchange.h"
#include "online/socket_events.h"
#include "online/version_check.h"
#include "platform/peer_script.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "support/frame_timing.h"

namespace fuzz_input {

struct QuestionEnd {
    online::ExchangeOutcome Outcome{};
    bool NoticeDue = false;
};

// Asks the question; afterwards VersionReply, VersionErrNumber and the
// virtual platform's log and clock show how it went.
inline QuestionEnd AskVersionQuestion(const platform::PeerConnection& peer, uint32_t startTickCount,
                                      bool skipQuietPasses) {
    static QuestionEnd end;
    end = {};
    const int64_t frequency = support::PerfFrequency;
    support::PerfFrequency = 0;
    platform::virt::Options options;
    options.StartTickCount = startTickCount;
    options.Until = 60;
    options.SkipQuietPasses = skipQuietPasses;
    platform::virt::Reset(options);
    platform::virt::SetPeerScript({peer});
    online::VersionReply.clear();
    online::VersionErrNumber = 0;
    platform::WindowHandlers handlers;
    handlers.SocketDataArrival = &online::SocketDataArrival;
    handlers.SocketError = &online::SocketError;
    handlers.Activate = [] {
        end.Outcome = online::RunExchange(online::VersionQuestion());
        end.NoticeDue = online::ReplyNamesAnotherVersion(end.Outcome);
    };
    platform::RunMainWindow(handlers);
    support::PerfFrequency = frequency;
    return end;
}

}  // namespace fuzz_input
