// The layout of a WAVE file: its sample format and where its samples lie.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct WaveLayout {
    int32_t FormatTag = 0;  // 1 integer PCM, 3 floating point (an extensible file gives its sub-format)
    int32_t Channels = 0;
    int32_t SamplesPerSecond = 0;
    int32_t BitsPerSample = 0;
    int32_t BlockAlign = 0;  // bytes per frame
    size_t DataOffset = 0;   // the first sample byte
    int64_t Frames = 0;      // whole frames present in the file

    // Playing time in seconds.
    double Seconds() const { return static_cast<double>(Frames) / SamplesPerSecond; }
};

// Reads the layout from a WAVE file's bytes. Bytes that are not a WAVE file
// with integer PCM of 8, 16, 24 or 32 bits or 32-bit floating point raise 5
// (invalid argument). A data chunk cut short by the end of the file plays the
// whole frames that are there.
WaveLayout ParseWave(const std::vector<uint8_t>& bytes);

// The mixer's format, to which the real platform converts every effect: 44,100
// frames a second, two channels of 16 bits.
inline constexpr int64_t MixerRate = 44100;
inline constexpr int64_t MixerFrameBytes = 4;
// The most bytes an effect's samples may take in the mixer's format: 16 MiB,
// 95 s of sound (the game's own effects take at most a few hundred KiB).
inline constexpr int64_t MaxEffectMixerBytes = int64_t{16} << 20;

// The bytes a WAVE file's samples take once converted to the mixer's format.
int64_t MixerBytes(const WaveLayout& wave);

// ParseWave for an effect: a file whose samples would take more than
// MaxEffectMixerBytes in the mixer's format also raises 5, on both platforms
// alike. (A file of 8-bit mono at 1,000 Hz grows 176 times in conversion.)
WaveLayout ParseEffectWave(const std::vector<uint8_t>& bytes);

// The whole frames that a WAVE file's bytes hold, as ParseWave found them,
// behind a plain header (RIFF, a 16-byte format, data) whose sizes are exactly
// theirs: what a decoder may be given whatever sizes the file declared.
std::vector<uint8_t> PlainWave(const std::vector<uint8_t>& bytes, const WaveLayout& wave);

}  // namespace platform
