// Writing 16-bit mono PCM WAVE files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Every sound effect of the game shares this one sample format.
constexpr int kSampleRate = 22050;

void WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace assetgen
