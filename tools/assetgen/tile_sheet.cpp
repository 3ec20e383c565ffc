// The sprite sheet: 17 sprites of 16 x 16, sprite r at y = 16 r, its picture
// at x 0 and its mask at x 16. Sprites are drawn as pixel art in tiles.txt;
// the heads facing down, left and right are turned from the head facing up.
#include <array>

#include "tools/assetgen/pixel_art.h"
#include "tools/assetgen/sheet_builders.h"

namespace assetgen {
namespace {

constexpr int kSprite = 16;
constexpr int kRows = 17;

Image Turn(const std::string& path, int line, const std::string& how, const Image& from) {
    if (how == "flip") return FlipVertical(from);
    if (how == "mirror") return MirrorHorizontal(from);
    if (how == "transpose") return Transpose(from);
    Fail(path, line, "turn by flip, mirror or transpose");
}

}  // namespace

Image BuildTiles(const std::string& pictureDir) {
    const std::string path = pictureDir + "/tiles.txt";
    const auto lines = ReadSourceLines(path);
    Palette palette;
    std::array<Image, kRows> sprites;
    std::array<bool, kRows> done{};
    auto row = [&](const SourceLine& l, const std::string& word) {
        const int r = ParseInteger(path, l.Number, word);
        if (r < 0 || r >= kRows) Fail(path, l.Number, "sprite rows are 0 to 16");
        return r;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& l = lines[i];
        if (l.Words.empty() || ReadColourLine(path, l, palette)) continue;
        if (l.Words[0] == "sprite" && l.Words.size() >= 2) {
            const int r = row(l, l.Words[1]);
            sprites[r] = PaintRows(path, l.Number, ReadArtRows(path, lines, i, kSprite, kSprite), palette);
            done[r] = true;
        } else if (l.Words[0] == "turn" && l.Words.size() == 4) {
            // turn ROW HOW FROM
            const int r = row(l, l.Words[1]);
            const int from = row(l, l.Words[3]);
            if (!done[from]) Fail(path, l.Number, "turn from a sprite drawn earlier");
            sprites[r] = Turn(path, l.Number, l.Words[2], sprites[from]);
            done[r] = true;
        } else {
            Fail(path, l.Number, "expected colour, sprite ROW NAME or turn ROW HOW FROM");
        }
    }
    Image sheet(2 * kSprite, kRows * kSprite);
    for (int r = 0; r < kRows; ++r) {
        if (!done[r]) Fail(path, 0, "sprite row " + std::to_string(r) + " is missing");
        PutWithMask(sheet, sprites[r], 0, r * kSprite, kSprite, r * kSprite);
    }
    return sheet;
}

}  // namespace assetgen
