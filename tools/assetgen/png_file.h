// Writing a picture as a PNG file (for the previews in docs/assets).
#pragma once

#include <string>

#include "tools/assetgen/image.h"

namespace assetgen {

void WritePng(const std::string& path, const Image& image);

}  // namespace assetgen
