/*
 * Builds in-memory WAVE and standard MIDI files for the audio tests and writes them to disk.
 * Little-endian helpers serve the RIFF/WAVE side, while big-endian and variable-length helpers
 * serve the MIDI side. WaveTone and SilentWave produce sample bytes and wrap them with WaveFile.
 * Event lists pass through TrackChunk into MidiFile, with Tempo and EndOfTrack supplying the meta
 * events. Extensible rewrites a finished WAVE into the longer fmt layout, and WriteFile creates
 * the folders on a path before writing to it.
 */
#include "tests/audio/audio_fixtures.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace audio_fixtures {
namespace {

// Little-endian: the low byte first, so 0x1234 becomes 0x34, 0x12; Put32 is two such halves.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Big-endian, as the MIDI header and chunk lengths need.
void PutBig32(Bytes& b, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
}
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
// MIDI variable-length quantity: 7-bit groups, most significant first, with 0x80 set on all but
// the last; 480 gives groups 0x60, 0x03 and bytes 0x83, 0x60. Five groups cover a 32-bit value.
void PutVariable(Bytes& b, uint32_t v) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = v & 0x7F;
        v >>= 7;
    } while (v);
    while (n > 1) b.push_back(groups[--n] | 0x80);
    b.push_back(groups[0]);
}

// A WAVE file of integer PCM (formatTag 1) or floating point (3) around its samples.
Bytes WaveFile(const Bytes& data, int32_t rate, int32_t channels, int32_t bits, int32_t formatTag) {
    // E.g. 22050 Hz mono 16-bit gives blockAlign 2 and a byte rate of 44100.
    const uint32_t blockAlign = static_cast<uint32_t>(channels * bits / 8);
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size counts "WAVE" (4), the fmt header (8), its 16-byte body, the data header (8)
    // and the samples.
    Put32(b, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size()));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, static_cast<uint32_t>(formatTag));
    Put16(b, static_cast<uint32_t>(channels));
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate) * blockAlign);
    Put16(b, blockAlign);
    Put16(b, static_cast<uint32_t>(bits));
    PutTag(b, "data");
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

}  // namespace

Bytes WaveTone(double seconds, int32_t rate, int32_t channels, int32_t bits, int32_t formatTag, double amplitude,
               double frequency) {
    const auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
    Bytes data;
    for (uint32_t i = 0; i < frames; ++i) {
        // One sine value per frame, repeated in every channel.
        const double x = amplitude * std::sin(2 * M_PI * frequency * i / rate);
        for (int32_t c = 0; c < channels; ++c) {
            // Format 3 writes the float's bits little-endian whatever bits says; bits then only
            // sets the header.
            if (formatTag == 3) {
                const float f = static_cast<float>(x);
                uint32_t raw;
                std::memcpy(&raw, &f, 4);
                Put32(data, raw);
            } else if (bits == 8) {
                // 8-bit samples are unsigned around 128.
                data.push_back(static_cast<uint8_t>(128 + std::lround(x * 127)));
            } else {
                // Wider samples are signed, scaled to 2^(bits-1) - 1 and written low byte first;
                // amplitude 0.5 at 16 bits peaks near 16383.
                const auto v = static_cast<int64_t>(std::llround(x * (std::pow(2.0, bits - 1) - 1)));
                for (int byte = 0; byte < bits / 8; ++byte) data.push_back(static_cast<uint8_t>(v >> (8 * byte)));
            }
        }
    }
    return WaveFile(data, rate, channels, bits, formatTag);
}

Bytes SilentWave(int64_t frames, int32_t rate, int32_t channels, int32_t bits) {
    // Silence is 128 for unsigned 8-bit and 0 otherwise; the size is computed in int64_t before
    // narrowing.
    const Bytes data(static_cast<size_t>(frames * channels * bits / 8), bits == 8 ? 128 : 0);
    return WaveFile(data, rate, channels, bits, 1);
}

std::vector<BoundCase> EffectsAtTheMixersBound() {
    // 8-bit mono at 1,000 Hz: 95,108 frames become 4,194,263 at 44.1 kHz
    // (16,777,052 bytes), 95,109 become 4,194,307 (16,777,228 bytes).
    return {{"95,108 frames of 8-bit mono at 1 kHz", SilentWave(95108, 1000, 1, 8), false},
            {"95,109 frames of 8-bit mono at 1 kHz", SilentWave(95109, 1000, 1, 8), true},
            {"16 MiB at 44.1 kHz, stereo, 16-bit", SilentWave(int64_t{1} << 22, 44100, 2, 16), false},
            {"a frame more", SilentWave((int64_t{1} << 22) + 1, 44100, 2, 16), true}};
}

Bytes Extensible(Bytes wave) {
    const Bytes extension = {22, 0, 16, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    // Offset 16 is the fmt chunk's size, 16 plus the 24 inserted bytes; offsets 20 and 21 are its
    // format tag, now 0xFFFE.
    wave[16] = 40;
    wave[20] = 0xFE;
    wave[21] = 0xFF;
    // Offset 36 is the end of the 16-byte fmt body.
    wave.insert(wave.begin() + 36, extension.begin(), extension.end());
    return wave;
}

namespace {

// A track chunk around its events' bytes.
Bytes Chunk(const Bytes& body) {
    Bytes b;
    PutTag(b, "MTrk");
    PutBig32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

}  // namespace

// Writes each event's delta, then its bytes; no end-of-track mark is added, so callers include
// EndOfTrack.
Bytes TrackChunk(const std::vector<Event>& events) {
    Bytes body;
    for (const Event& e : events) {
        PutVariable(body, e.Delta);
        body.insert(body.end(), e.Data.begin(), e.Data.end());
    }
    return Chunk(body);
}

Bytes EndOfTrack() { return {0xFF, 0x2F, 0x00}; }

// Only the low 24 bits are kept, big-endian.
Bytes Tempo(uint32_t microsPerQuarter) {
    return {0xFF, 0x51, 0x03, static_cast<uint8_t>(microsPerQuarter >> 16), static_cast<uint8_t>(microsPerQuarter >> 8),
            static_cast<uint8_t>(microsPerQuarter)};
}

Bytes MidiFile(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks) {
    Bytes b;
    PutTag(b, "MThd");
    PutBig32(b, 6);
    for (uint16_t v : {format, static_cast<uint16_t>(tracks.size()), division}) {
        b.push_back(static_cast<uint8_t>(v >> 8));
        b.push_back(static_cast<uint8_t>(v));
    }
    for (const Bytes& t : tracks) b.insert(b.end(), t.begin(), t.end());
    return b;
}

Bytes Song(int32_t lengthMs, uint8_t program) {
    // Both notes end 100 ms before the end, or at once when the length is under 100; 5000 gives
    // notes off at 4900 and the end mark at 5000.
    const auto held = static_cast<uint32_t>(std::max(lengthMs - 100, 0));
    return MidiFile(0, 480,
                    {TrackChunk({{0, Tempo(480000)},  // 480 ticks a quarter of 0.48 s: one tick a millisecond
                                 {0, {0xC0, program}},
                                 {0, {0x90, 60, 100}},
                                 {0, {64, 100}},  // running status: a second note
                                 {held, {0x80, 60, 0}},
                                 {0, {0x80, 64, 0}},
                                 {static_cast<uint32_t>(lengthMs) - held, EndOfTrack()}})});
}

Bytes NotesAtTimeZero(int32_t notes) {
    Bytes body;
    for (int32_t n = 0; n < notes; ++n) {
        // delta 0, a note on or off of one of 48 keys on one of 16 channels
        const auto key = static_cast<uint8_t>(36 + n % 48);
        const auto channel = static_cast<uint8_t>((n / 48) % 16);
        body.insert(body.end(), {0, static_cast<uint8_t>((n / 768 % 2 == 0 ? 0x90 : 0x80) | channel), key, 100});
    }
    body.insert(body.end(), {0, 0xFF, 0x2F, 0x00});
    return MidiFile(0, 480, {Chunk(body)});
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    // The search starts at index 1 so a leading slash makes no empty mkdir; each parent folder is
    // created in turn and a failure, such as an existing folder, is ignored.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace audio_fixtures
