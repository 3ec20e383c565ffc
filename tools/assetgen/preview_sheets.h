// PNG previews of the picture sheets: each sheet enlarged, and mock-ups of
// the menu, a game and the intro composed from the sheets the way the game
// draws them (mask ANDed, then picture ORed).
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/image.h"

namespace assetgen {

// sheets are in the order of assets/picture_layout.h.
void WritePreviews(const std::vector<Image>& sheets, const std::string& dir);

}  // namespace assetgen
