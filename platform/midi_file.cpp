/*
 * Reads a standard MIDI file's bytes into one list of channel messages timed in microseconds.
 * ParseMidi checks the header, walks the chunks with a bounds-checked Reader, and hands each
 * track's byte range to ReadTrack, which appends tick-stamped messages and tempo changes to two
 * shared lists. Both lists are then sorted by tick, and one pass turns ticks into microseconds
 * through the tempo map; that pass needs the ticks in non-decreasing order. Any malformed byte
 * raises error 5 through NotAMidiFile.
 */
#include "platform/midi_file.h"

#include <algorithm>
#include <cstring>

#include "platform/program_error.h"

namespace platform {
namespace {

[[noreturn]] void NotAMidiFile() { RaiseError(err::InvalidCall); }

// Music time counts milliseconds in 32 bits.
constexpr double MaxMicros = 2147483647.0 * 1000.0;

// A cursor over Bytes limited to At..End; every read checks the limit, so a cut-short chunk raises
// error 5 instead of reading past it.
struct Reader {
    const std::vector<uint8_t>& Bytes;
    size_t At;
    size_t End;

    uint8_t Byte() {
        if (At >= End) NotAMidiFile();
        return Bytes[At++];
    }
    uint32_t Fixed(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | Byte();
        return value;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    uint32_t Variable() {
        uint32_t value = 0;
        // Seven bits are shifted in per byte until one has its top bit clear; e.g. 0x81 0x00 gives
        // 128. A value still unfinished after four bytes raises error 5.
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = Byte();
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        NotAMidiFile();
    }
    void Skip(uint32_t count) {
        // Comparing with End - At, rather than adding count to At, keeps a huge count from
        // wrapping the cursor.
        if (count > End - At) NotAMidiFile();
        At += count;
    }
};

struct TickedMessage {
    int64_t Tick;
    MidiMessage Message;
};

struct TempoChange {
    int64_t Tick;
    uint32_t MicrosPerQuarter;
};

// Data bytes that follow a channel status byte.
int DataBytes(uint8_t status) {
    const uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Reads one track's events; returns the tick of its last event.
int64_t ReadTrack(Reader track, std::vector<TickedMessage>& messages, std::vector<TempoChange>& tempos) {
    // track is a copy, so its cursor moves without touching the caller's; tick adds up the delta
    // times.
    int64_t tick = 0;
    // The last channel status byte seen, 0 until then; only channel messages set it, so meta and
    // system exclusive events leave it as it was.
    uint8_t running = 0;
    while (track.At < track.End) {
        tick += track.Variable();
        uint8_t status = track.Byte();
        if (status == 0xFF) {
            const uint8_t type = track.Byte();
            const uint32_t length = track.Variable();
            // A tempo event carries microseconds per quarter note in three bytes; one of any other
            // length is skipped like other meta events.
            if (type == 0x51 && length == 3) {
                const uint32_t perQuarter = track.Fixed(3);
                if (perQuarter == 0) NotAMidiFile();
                tempos.push_back({tick, perQuarter});
            } else {
                track.Skip(length);
            }
            // Bytes after the end-of-track event in the chunk are ignored, and the tick returned
            // is this event's.
            if (type == 0x2F) break;  // end of track
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            track.Skip(track.Variable());
            continue;
        }
        uint8_t first;
        if (status < 0x80) {  // running status: this byte is already data
            if (running == 0) NotAMidiFile();
            first = status;
            status = running;
        } else if (status >= 0xF0) {
            NotAMidiFile();  // system common messages do not belong in a file
        } else {
            running = status;
            first = track.Byte();
        }
        MidiMessage message;
        message.Status = status;
        message.Data1 = first & 0x7F;
        // Data bytes are masked to seven bits; program change and channel pressure carry only
        // Data1 and leave Data2 at 0.
        if (DataBytes(status) == 2) message.Data2 = track.Byte() & 0x7F;
        messages.push_back({tick, message});
    }
    return tick;
}

}  // namespace

MidiSong ParseMidi(const std::vector<uint8_t>& bytes) {
    // Fourteen bytes is the smallest file: four for the tag, four for the header length and six
    // for format, track count and division.
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) NotAMidiFile();
    Reader header{bytes, 4, bytes.size()};
    const uint32_t headerLength = header.Fixed(4);
    if (headerLength < 6) NotAMidiFile();
    const uint32_t format = header.Fixed(2);
    const uint32_t trackCount = header.Fixed(2);
    const uint32_t division = header.Fixed(2);
    if (format > 1 || trackCount == 0 || (format == 0 && trackCount != 1) || division == 0) NotAMidiFile();
    // A longer header's extra bytes are passed over.
    header.Skip(headerLength - 6);

    std::vector<TickedMessage> messages;
    std::vector<TempoChange> tempos;
    int64_t lastTick = 0;
    size_t at = header.At;
    for (uint32_t i = 0; i < trackCount; ++i) {
        Reader chunk{bytes, at, bytes.size()};
        // Fewer than eight bytes left before all tracks are found means the file is cut short.
        if (chunk.End - chunk.At < 8) NotAMidiFile();
        const bool isTrack = std::memcmp(&bytes[chunk.At], "MTrk", 4) == 0;
        chunk.Skip(4);
        const uint32_t length = chunk.Fixed(4);
        if (length > chunk.End - chunk.At) NotAMidiFile();
        if (isTrack) {
            lastTick = std::max(lastTick, ReadTrack(Reader{bytes, chunk.At, chunk.At + length}, messages, tempos));
        } else {
            // i is unsigned, so at 0 it wraps and the loop's increment brings it back; trackCount
            // thus counts only MTrk chunks.
            --i;  // an unknown chunk is passed over
        }
        at = chunk.At + length;
    }

    // Ticks become microseconds through the tempo map (120 beats a minute until
    // the first tempo change), or at a fixed rate for SMPTE time.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const TickedMessage& a, const TickedMessage& b) { return a.Tick < b.Tick; });
    // Both sorts are stable, so at equal ticks earlier tracks come before later ones and each
    // track keeps its own order.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.Tick < b.Tick; });
    const bool smpte = (division & 0x8000) != 0;
    double microsPerTick;
    if (smpte) {
        // The high byte holds the frame rate as a negative signed number: division 0xE728 gives 25
        // frames a second and 40 ticks a frame, so 1e6 / (25 * 40) = 1000 microseconds a tick; 29
        // is taken as 29.97.
        const int framesPerSecond = -static_cast<int8_t>(division >> 8);
        const int ticksPerFrame = static_cast<int>(division & 0xFF);
        if (framesPerSecond <= 0 || ticksPerFrame == 0) NotAMidiFile();
        microsPerTick = 1e6 / ((framesPerSecond == 29 ? 29.97 : framesPerSecond) * ticksPerFrame);
    } else {
        // A quarter note lasts 500000 microseconds until the first tempo change; with division 96
        // a tick is 5208.33 microseconds.
        microsPerTick = 500000.0 / division;
    }
    size_t nextTempo = 0;
    int64_t mapTick = 0;
    double mapMicros = 0;
    // Folds each tempo change at or before tick into mapTick and mapMicros, then adds the rest at
    // the current rate. The state only moves forward, so ticks must come in non-decreasing order.
    // E.g. division 96 and a tempo of 1000000 at tick 96: tick 192 gives 500000 + 96 * 10416.67 =
    // 1500000.
    auto timeOf = [&](int64_t tick) {
        // Under SMPTE time tempo changes are ignored.
        while (!smpte && nextTempo < tempos.size() && tempos[nextTempo].Tick <= tick) {
            mapMicros += static_cast<double>(tempos[nextTempo].Tick - mapTick) * microsPerTick;
            mapTick = tempos[nextTempo].Tick;
            microsPerTick = static_cast<double>(tempos[nextTempo].MicrosPerQuarter) / division;
            ++nextTempo;
        }
        const double micros = mapMicros + static_cast<double>(tick - mapTick) * microsPerTick;
        if (micros > MaxMicros) NotAMidiFile();  // longer than music time can count
        return static_cast<int64_t>(micros);
    };
    MidiSong song;
    song.Messages.reserve(messages.size());
    for (TickedMessage& m : messages) {
        m.Message.Micros = timeOf(m.Tick);
        song.Messages.push_back(m.Message);
    }
    // lastTick is at least every message's tick, so this call still moves forward through the map.
    song.LengthMicros = timeOf(lastTick);
    return song;
}

}  // namespace platform
