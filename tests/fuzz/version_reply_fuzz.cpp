// Fuzzes the version check's reply handling: a scripted score server that
// opens the connection in any way and then sends blocks of any bytes and
// sizes, errors and resets, in any order and at any times. The question runs
// on the virtual platform exactly as at start-up and its answer is judged:
// - it ends within the two limits, having closed the socket once;
// - the reply text is one block as it arrived, never more;
// - the notice is due only for a reply in time that names another version,
//   and a failed check leaves no error number behind.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "online/exchange.h"
#include "online/socket_events.h"
#include "online/version_check.h"
#include "platform/peer_script.h"
#include "platform/tcp_client.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "support/number_text.h"

namespace {

platform::PeerConnection connection;
online::ExchangeOutcome outcome;
bool noticeDue = false;

void Question() {
    outcome = online::RunExchange(online::VersionQuestion());
    noticeDue = online::ReplyNamesAnotherVersion(outcome);
}

// Mostly pieces of a plausible reply, now and then anything at all.
std::string PickBlock(FuzzedDataProvider& in) {
    static const char* const pieces[] = {"[Version:", "]", "v2.6.2", "v2.6.3", "HTTP/1.1 200 OK\r\n\r\n", " ", "\r\n"};
    std::string block;
    const int parts = in.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < parts; ++i) {
        if (in.ConsumeBool())
            block += pieces[in.ConsumeIntegralInRange<size_t>(0, std::size(pieces) - 1)];
        else
            block += in.ConsumeRandomLengthString(platform::SocketBlockSize);
    }
    return block.substr(0, platform::SocketBlockSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    connection = {};
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: connection.How = platform::PeerConnection::Refuse; break;
        case 1: connection.How = platform::PeerConnection::Never; break;
        default: connection.How = platform::PeerConnection::Accept; break;
    }
    connection.RefuseNumber = in.ConsumeIntegral<int16_t>();
    connection.AcceptMs = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 200) : in.ConsumeIntegralInRange(0, 20000);
    std::set<std::string> blocks = {""};
    int64_t at = 0;
    while (in.remaining_bytes() > 0 && connection.Steps.size() < 64) {
        platform::PeerStep step;
        at += in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 30) : in.ConsumeIntegralInRange(0, 16000);
        step.AtMs = at;
        const int kind = in.ConsumeIntegralInRange(0, 9);
        if (kind < 8) {
            step.Text = PickBlock(in);
            if (step.Text.empty()) continue;
            blocks.insert(step.Text);
        } else if (kind == 8) {
            step.What = platform::PeerStep::Error;
            step.Number = in.ConsumeIntegral<int16_t>();
        } else {
            step.What = platform::PeerStep::Reset;
        }
        connection.Steps.push_back(step);
    }

    platform::virt::Options options;
    options.StartTickCount = in.ConsumeIntegral<uint32_t>();
    options.Until = 60;
    platform::virt::Reset(options);
    platform::virt::SetPeerScript({connection});
    online::VersionReply.clear();
    online::VersionErrNumber = 0;
    platform::WindowHandlers handlers;
    handlers.SocketDataArrival = &online::SocketDataArrival;
    handlers.SocketError = &online::SocketError;
    handlers.Activate = &Question;
    platform::RunMainWindow(handlers);

    if (platform::virt::EndReason() != "activate returned") std::abort();  // the limits held
    if (platform::virt::Now() > 30.1) std::abort();
    int closes = 0;
    for (const auto& line : platform::virt::Log())
        if (line.find(" close VersionSocket") != std::string::npos) ++closes;
    if (closes != 1) std::abort();
    if (!blocks.count(online::VersionReply)) std::abort();  // one block, whole, as it arrived
    if (outcome == online::ExchangeOutcome::ConnectFailure && online::VersionErrNumber != 0) std::abort();
    if (!noticeDue && online::VersionErrNumber > 0) std::abort();
    // The notice is due exactly when the first marker of a reply in time is
    // not followed by the program's own version and its bracket.
    const std::string& reply = online::VersionReply;
    const size_t marker = reply.find("[Version:");
    const std::string ownVersion = "[Version:" + support::VersionText() + "]";
    const bool own = marker != std::string::npos && reply.compare(marker, ownVersion.size(), ownVersion) == 0;
    if (noticeDue != (outcome == online::ExchangeOutcome::ReplyInTime && marker != std::string::npos && !own))
        std::abort();
    return 0;
}
