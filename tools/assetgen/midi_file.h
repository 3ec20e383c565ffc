// Writing standard MIDI files (format 1).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kTicksPerQuarter = 480;

struct MidiEvent {
    int64_t Tick = 0;
    std::vector<uint8_t> Bytes;  // a channel message or a meta event (FF type length data)
    int Order = 0;               // among events at one tick, lower goes first
};

struct MidiTrack {
    std::vector<MidiEvent> Events;  // any order; sorted when written
    int64_t EndTick = 0;            // where the end-of-track event goes (at least the last event)
};

void WriteMidiFile(const std::string& path, const std::vector<MidiTrack>& tracks);

// Helpers for building events.
MidiEvent MetaText(int64_t tick, uint8_t type, const std::string& text);
MidiEvent MetaTempo(int64_t tick, double beatsPerMinute);
MidiEvent MetaTimeSignature(int64_t tick, int beats, int noteValue);
MidiEvent Channel3(int64_t tick, uint8_t status, uint8_t a, uint8_t b, int order);
MidiEvent Channel2(int64_t tick, uint8_t status, uint8_t a, int order);

}  // namespace assetgen
