/*
 * Builds a standard MIDI file in memory and then writes it to disk. The event helpers each return
 * a MidiEvent that holds raw message bytes. WriteMidiFile copies each track's events and
 * stable-sorts them by tick and then by Order. It turns absolute ticks into variable-length delta
 * times and adds an end-of-track meta event at EndTick. Each track is framed as an MTrk chunk
 * after a format 1 MThd header.
 */
#include "tools/assetgen/midi_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

// Writes a MIDI variable-length quantity, seven bits per byte with the most significant group
// first, and sets the high bit on every byte except the last. Groups are gathered low first and
// then pushed out in reverse. For example, 200 gives 0x48 and then 0x81, so it is written as 0x81
// 0x48. Ten bytes are enough for 64 bits.
void PutVariable(std::vector<uint8_t>& out, uint64_t v) {
    uint8_t bytes[10];
    int n = 0;
    bytes[n++] = v & 0x7F;
    while (v >>= 7) bytes[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
    while (n) out.push_back(bytes[--n]);
}

// Big-endian 32-bit value, used for the MTrk chunk length.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

}  // namespace

MidiEvent MetaText(int64_t tick, uint8_t type, const std::string& text) {
    // Meta event layout: FF, the type, the text length as a variable-length quantity, then the
    // text bytes.
    MidiEvent e{tick, {0xFF, type}, 0};
    PutVariable(e.Bytes, text.size());
    e.Bytes.insert(e.Bytes.end(), text.begin(), text.end());
    return e;
}

MidiEvent MetaTempo(int64_t tick, double beatsPerMinute) {
    // The tempo meta event stores microseconds per quarter note in three bytes, so 120 bpm gives
    // 500000.
    const uint32_t micros = static_cast<uint32_t>(std::lround(60000000.0 / beatsPerMinute));
    return MidiEvent{tick, {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)}, 0};
}

// The denominator is stored as a power of two: noteValue 4 gives power 2, and 8 gives 3. The last
// two bytes are MIDI clocks per click and 32nds per quarter.
MidiEvent MetaTimeSignature(int64_t tick, int beats, int noteValue) {
    uint8_t power = 0;
    while ((1 << power) < noteValue) ++power;
    return MidiEvent{tick, {0xFF, 0x58, 0x04, uint8_t(beats), power, 24, 8}, 0};
}

// Order breaks ties between events at the same tick when the track is sorted.
MidiEvent Channel3(int64_t tick, uint8_t status, uint8_t a, uint8_t b, int order) {
    return MidiEvent{tick, {status, a, b}, order};
}

MidiEvent Channel2(int64_t tick, uint8_t status, uint8_t a, int order) { return MidiEvent{tick, {status, a}, order}; }

void WriteMidiFile(const std::string& path, const std::vector<MidiTrack>& tracks) {
    // Header: MThd, a length of 6, format 1, then the track count and ticks per quarter as
    // big-endian 16-bit values.
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(static_cast<uint8_t>(tracks.size() >> 8));
    out.push_back(static_cast<uint8_t>(tracks.size()));
    out.push_back(kTicksPerQuarter >> 8);
    out.push_back(kTicksPerQuarter & 0xFF);
    for (const MidiTrack& track : tracks) {
        std::vector<MidiEvent> events = track.Events;
        // The stable sort keeps insertion order for events that share both Tick and Order.
        std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
            return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
        });
        std::vector<uint8_t> body;
        int64_t now = 0;
        for (const MidiEvent& e : events) {
            if (e.Tick < 0) throw std::runtime_error(path + ": an event before the start");
            // Delta from the previous event; the sort makes it non-negative once negative ticks
            // are rejected.
            PutVariable(body, static_cast<uint64_t>(e.Tick - now));
            now = e.Tick;
            body.insert(body.end(), e.Bytes.begin(), e.Bytes.end());
        }
        // Clamped at zero, so an EndTick earlier than the last event puts end-of-track right after
        // that event.
        PutVariable(body, static_cast<uint64_t>(std::max<int64_t>(0, track.EndTick - now)));
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        Put32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    // A negative tick throws above, before this file is opened.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error(path + ": cannot write");
}

}  // namespace assetgen
