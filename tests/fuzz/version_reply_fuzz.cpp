// Fuzzes the version check's reply handling: a scripted score server that
// opens the connection in any way and then sends blocks of any bytes and
// sizes, errors and resets, in any order and at any times. The question runs
// on the virtual platform as at start-up (version_question_run.h) and its
// answer is judged:
// - it ends within the two limits, having closed the socket once;
// - the reply text is one block as it arrived, never more;
// - the notice is due only for a reply in time that names another version,
//   and a failed check leaves no error number behind.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/exchange.h"
#include "online/socket_events.h"
#include "platform/virtual/virtual_platform.h"
#include "support/number_text.h"
#include "tests/fuzz/version_question_run.h"
#include "tests/fuzz/version_reply_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz_input::VersionReplyInput input = fuzz_input::ReadVersionReplyInput(data, size);
    // The question polls and reads only the tick count: the quiet passes of
    // its waits are skipped, so that waiting out a limit costs a pass a tick
    // rather than ten, with the same outcome, reply and log.
    const auto [outcome, noticeDue] = fuzz_input::AskVersionQuestion(input.Connection, input.StartTickCount, true);

    if (platform::virt::EndReason() != "activate returned") std::abort();  // the limits held
    if (platform::virt::Now() > 30.1) std::abort();
    int closes = 0;
    for (const auto& line : platform::virt::Log())
        if (line.find(" close VersionSocket") != std::string::npos) ++closes;
    if (closes != 1) std::abort();
    if (!input.Blocks.count(online::VersionReply)) std::abort();  // one block, whole, as it arrived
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
