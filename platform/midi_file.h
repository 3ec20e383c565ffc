// A standard MIDI file read into one time-ordered list of channel messages,
// with times taken through the file's tempo map.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct MidiMessage {
    int64_t Micros = 0;  // time from the start of the track
    uint8_t Status = 0;  // 0x80 to 0xEF: the kind in the high nibble, the channel in the low one
    uint8_t Data1 = 0;
    uint8_t Data2 = 0;
};

struct MidiSong {
    std::vector<MidiMessage> Messages;  // in playing order
    int64_t LengthMicros = 0;           // the time of the last event of any track (its end-of-track mark)

    int32_t LengthMs() const { return static_cast<int32_t>(LengthMicros / 1000); }
};

// Reads a standard MIDI file (formats 0 and 1; ticks per quarter note or
// SMPTE frames). Bytes that are not one raise 5 (invalid argument). System
// exclusive and meta events other than tempo are passed over.
MidiSong ParseMidi(const std::vector<uint8_t>& bytes);

}  // namespace platform
