// Writing 16-bit mono PCM WAVE files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Every sound effect of the game shares this one sample format.
constexpr int kSampleRate = 44100;  // the mixer's own rate: effects start without resampling

void WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace assetgen
