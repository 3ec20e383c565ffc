/*
 * Writes mono 16-bit PCM at kSampleRate as a RIFF WAVE file. It writes a 44-byte header made of
 * the RIFF, fmt and data chunk headers, then each sample, all little-endian.
 */
#include "tools/assetgen/wave_file.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {
// Writes the low byte first, as RIFF fields are stored.
void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    out.write(b, 2);
}
}  // namespace

void WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(path + ": cannot write");
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts every byte after it, which is 36 header bytes plus the data; 1000
    // samples give 2036.
    Put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);                    // PCM
    Put16(out, 1);                    // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);      // bytes per second
    Put16(out, 2);                    // block align
    Put16(out, 16);                   // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    if (!out) throw std::runtime_error(path + ": write failed");
}

}  // namespace assetgen
