// The score table fuzz target's input: whether to mark a score the table
// holds or any score, that score, the name to mark, and the reply.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "tests/fuzz/input_writer.h"

namespace fuzz_input {

struct ScoreTableInput {
    bool PickRowScore = false;  // mark a score the table holds (chosen by the name's length)
    double AnyScore = 0;        // else this one
    std::string Name;           // at most 32 bytes
    std::string Reply;
};

inline ScoreTableInput ReadScoreTableInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    ScoreTableInput input;
    input.PickRowScore = in.ConsumeBool();
    input.AnyScore = in.ConsumeFloatingPoint<double>();
    input.Name = in.ConsumeRandomLengthString(32);
    input.Reply = in.ConsumeRemainingBytesAsString();
    return input;
}

// An input that marks a score of the table (AnyScore reads as the lowest double).
inline std::string WriteScoreTableInput(const std::string& name, const std::string& reply) {
    InputWriter out;
    out.Bool(true);
    out.Bool(false);           // the lower half of the doubles' range
    out.Integral<uint64_t>(0);  // at its start
    out.String(name, 32);
    out.Rest(reply);
    return out.Bytes();
}

}  // namespace fuzz_input
