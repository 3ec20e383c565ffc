/*
 * Reads a RIFF WAVE file held in memory into a WaveLayout, and writes a minimal copy of it.
 * ParseWave walks the chunks after the 12-byte RIFF header, takes the format from the fmt chunk
 * and stops at the first data chunk, which must come after it. MixerBytes and ParseEffectWave use
 * the frame count and rate to bound an effect's size after conversion. PlainWave rebuilds a
 * 44-byte header around the frames that ParseWave counted. Each rejection raises err::InvalidCall
 * through NotAWave.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>

#include "platform/program_error.h"

namespace platform {
namespace {

// Little-endian reads with no bounds check, so the caller keeps the last byte read inside the
// vector; ParseWave's loop test at + 8 <= size covers the chunk header.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Compares exactly four bytes, so every tag passed has four characters, as "fmt " with its
// trailing space.
bool IsTag(const std::vector<uint8_t>& b, size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

[[noreturn]] void NotAWave() { RaiseError(err::InvalidCall); }

constexpr int32_t WaveFormatPcm = 1;
constexpr int32_t WaveFormatFloat = 3;
constexpr int32_t WaveFormatExtensible = 0xFFFE;

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

WaveLayout ParseWave(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) NotAWave();
    WaveLayout wave;
    bool haveFormat = false;
    size_t at = 12;
    // A chunk's header (tag and 32-bit size, 8 bytes) must fit wholly, or the walk ends.
    while (at + 8 <= bytes.size()) {
        const uint32_t size = Read32(bytes, at + 4);
        const size_t body = at + 8;
        // The part of the body actually in the buffer: a data chunk declaring 1000 bytes with 600
        // left gives 600.
        const size_t present = std::min<size_t>(size, bytes.size() - body);
        if (IsTag(bytes, at, "fmt ")) {
            if (present < 16) NotAWave();
            wave.FormatTag = Read16(bytes, body);
            wave.Channels = Read16(bytes, body + 2);
            // The clamp keeps the signed field non-negative; the range test at the data chunk then
            // rejects anything above 384000.
            wave.SamplesPerSecond = static_cast<int32_t>(std::min<uint32_t>(Read32(bytes, body + 4), 0x7FFFFFFF));
            wave.BlockAlign = Read16(bytes, body + 12);
            wave.BitsPerSample = Read16(bytes, body + 14);
            // An extensible format needs 40 bytes, so that its 16-byte sub-format GUID at offset
            // 24 is wholly present.
            if (wave.FormatTag == WaveFormatExtensible) {
                if (present < 40) NotAWave();
                wave.FormatTag = Read16(bytes, body + 24);  // the first two bytes of the sub-format's GUID
            }
            haveFormat = true;
        } else if (IsTag(bytes, at, "data")) {
            // Without an earlier fmt chunk the samples' layout is unknown.
            if (!haveFormat) NotAWave();
            const bool pcm = wave.FormatTag == WaveFormatPcm &&
                             (wave.BitsPerSample == 8 || wave.BitsPerSample == 16 || wave.BitsPerSample == 24 ||
                              wave.BitsPerSample == 32);
            const bool floating = wave.FormatTag == WaveFormatFloat && wave.BitsPerSample == 32;
            // BlockAlign must be exactly the whole bytes of one frame, for example 2 channels of
            // 16 bits give 4. Since Channels is at least 1 and bits at least 8, BlockAlign is
            // never 0 in the division below.
            if (!(pcm || floating) || wave.Channels < 1 || wave.Channels > 8 || wave.SamplesPerSecond < 1000 ||
                wave.SamplesPerSecond > 384000 || wave.BlockAlign != wave.Channels * wave.BitsPerSample / 8)
                NotAWave();
            wave.DataOffset = body;
            // Only whole frames count: 600 present bytes with BlockAlign 4 give 150 frames, and
            // 602 give 150 as well.
            wave.Frames = static_cast<int64_t>(present / static_cast<size_t>(wave.BlockAlign));
            return wave;
        }
        if (size > bytes.size() - body) break;  // a chunk that runs past the end: no data chunk follows
        // Example: a 3-byte chunk at 12 puts the next header at 12 + 8 + 3 + 1 = 24.
        at = body + size + (size & 1);          // chunks are padded to an even length
    }
    // The chunks ran out without a data chunk.
    NotAWave();
}

int64_t MixerBytes(const WaveLayout& wave) {
    // Frames below 2^32 and rates from 1,000 Hz: no overflow.
    const int64_t frames = (wave.Frames * MixerRate + wave.SamplesPerSecond - 1) / wave.SamplesPerSecond;
    return frames * MixerFrameBytes;
}

WaveLayout ParseEffectWave(const std::vector<uint8_t>& bytes) {
    const WaveLayout wave = ParseWave(bytes);
    // Measured only after ParseWave has accepted the layout, so the rate is at least 1000.
    if (MixerBytes(wave) > MaxEffectMixerBytes) NotAWave();
    return wave;
}

std::vector<uint8_t> PlainWave(const std::vector<uint8_t>& bytes, const WaveLayout& wave) {
    // Whole frames only, which can be fewer bytes than the chunk declared; a trailing partial
    // frame is dropped.
    const auto data = static_cast<uint32_t>(wave.Frames * wave.BlockAlign);  // within the file, so below 4 GiB
    std::vector<uint8_t> out;
    out.reserve(44 + data);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk, 8
    // for the data header, then the samples.
    Put(out, 36 + data, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    // The resolved tag, so an extensible file comes out as plain PCM or float with a 16-byte
    // format.
    Put(out, static_cast<uint32_t>(wave.FormatTag), 2);
    Put(out, static_cast<uint32_t>(wave.Channels), 2);
    Put(out, static_cast<uint32_t>(wave.SamplesPerSecond), 4);
    // Bytes per second: 44100 Hz with BlockAlign 4 gives 176400.
    Put(out, static_cast<uint32_t>(wave.SamplesPerSecond * wave.BlockAlign), 4);
    Put(out, static_cast<uint32_t>(wave.BlockAlign), 2);
    Put(out, static_cast<uint32_t>(wave.BitsPerSample), 2);
    PutTag(out, "data");
    Put(out, data, 4);
    // wave must come from ParseWave on these same bytes: DataOffset + data then lies within them.
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(wave.DataOffset),
               bytes.begin() + static_cast<std::ptrdiff_t>(wave.DataOffset + data));
    return out;
}

}  // namespace platform
