// Writing and reading pages as 24-bit PNG files.
#pragma once

#include <string>

#include "platform/surface.h"

namespace tools {

bool WritePng(const std::string& path, const platform::Surface& page);
bool ReadPng(const std::string& path, platform::Surface& page);

}  // namespace tools
