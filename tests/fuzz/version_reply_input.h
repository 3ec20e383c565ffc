// The version reply fuzz target's input: a scripted score server that opens
// the connection in any way and then sends blocks of any bytes and sizes,
// errors and resets, in any order and at any times (mostly pieces of a
// plausible reply, now and then anything at all), and the tick count at the
// start.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>

#include "platform/peer_script.h"
#include "platform/tcp_client.h"
#include "tests/fuzz/input_writer.h"

namespace fuzz_input {

inline constexpr size_t MostSteps = 64;

struct VersionReplyInput {
    platform::PeerConnection Connection;
    uint32_t StartTickCount = 0;
    std::set<std::string> Blocks = {""};  // every text that may arrive, and none
};

inline std::string PickBlock(FuzzedDataProvider& in) {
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

inline VersionReplyInput ReadVersionReplyInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    VersionReplyInput input;
    platform::PeerConnection& connection = input.Connection;
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: connection.How = platform::PeerConnection::Refuse; break;
        case 1: connection.How = platform::PeerConnection::Never; break;
        default: connection.How = platform::PeerConnection::Accept; break;
    }
    connection.RefuseNumber = in.ConsumeIntegral<int16_t>();
    connection.AcceptMs = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 200) : in.ConsumeIntegralInRange(0, 20000);
    int64_t at = 0;
    while (in.remaining_bytes() > 0 && connection.Steps.size() < MostSteps) {
        platform::PeerStep step;
        at += in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 30) : in.ConsumeIntegralInRange(0, 16000);
        step.AtMs = at;
        const int kind = in.ConsumeIntegralInRange(0, 9);
        if (kind < 8) {
            step.Text = PickBlock(in);
            if (step.Text.empty()) continue;
            input.Blocks.insert(step.Text);
        } else if (kind == 8) {
            step.What = platform::PeerStep::Error;
            step.Number = in.ConsumeIntegral<int16_t>();
        } else {
            step.What = platform::PeerStep::Reset;
        }
        connection.Steps.push_back(step);
    }
    input.StartTickCount = in.ConsumeIntegral<uint32_t>();
    return input;
}

// The input that reads back as this connection: each block one piece of text
// (none empty, none longer than a block), steps at most 16,000 ms apart, an
// accepting peer within 20,000 ms. The tick count at the start reads as 0
// unless the script has the most steps.
inline std::string WriteVersionReplyInput(const platform::PeerConnection& connection, uint32_t startTickCount = 0) {
    InputWriter out;
    out.IntegralInRange(0, 7, connection.How == platform::PeerConnection::Refuse ? 0
                              : connection.How == platform::PeerConnection::Never ? 1
                                                                                   : 2);
    out.Integral<int16_t>(connection.RefuseNumber);
    const bool soon = connection.AcceptMs <= 200;
    out.Bool(soon);
    out.IntegralInRange(0, soon ? 200 : 20000, static_cast<int>(connection.AcceptMs));
    int64_t at = 0;
    for (const platform::PeerStep& step : connection.Steps) {
        const int after = static_cast<int>(step.AtMs - at);
        at = step.AtMs;
        out.Bool(after <= 30);
        out.IntegralInRange(0, after <= 30 ? 30 : 16000, after);
        switch (step.What) {
            case platform::PeerStep::Block:
                out.IntegralInRange(0, 9, 0);
                out.IntegralInRange(1, 4, 1);  // one part,
                out.Bool(false);               // a text of its own
                out.String(step.Text, platform::SocketBlockSize);
                break;
            case platform::PeerStep::Error:
                out.IntegralInRange(0, 9, 8);
                out.Integral<int16_t>(step.Number);
                break;
            case platform::PeerStep::Reset: out.IntegralInRange(0, 9, 9); break;
        }
    }
    if (connection.Steps.size() == MostSteps) out.Integral<uint32_t>(startTickCount);
    return out.Bytes();
}

}  // namespace fuzz_input
