// The power-up icons: column k-1 holds kind k, the rows are four animation
// frames, cells of 16 x 16 on a 17-pixel pitch with magenta lines between.
// Each icon is drawn once as pixel art in powerups.txt; the frames light it
// with a pulse of brightness and a glint that sweeps across it.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/pixel_art.h"
#include "tools/assetgen/sheet_builders.h"

namespace assetgen {
namespace {

constexpr int kIcon = 16;
constexpr int kPitch = kIcon + 1;
constexpr int kKinds = 8;
constexpr int kFrames = 4;

uint8_t Scale(uint8_t v, double f, double lift) {
    const double x = v * f + (255 - v * f) * lift;
    return static_cast<uint8_t>(std::clamp(std::lround(x), 0L, 255L));
}

Image Frame(const Image& icon, double brightness, int glint, double glintStrength) {
    Image out(kIcon, kIcon);
    for (int y = 0; y < kIcon; ++y) {
        for (int x = 0; x < kIcon; ++x) {
            const Rgb c = icon.At(x, y);
            if (c.IsBlack()) continue;
            // The glint is a diagonal band two pixels wide at x + y = glint.
            const int d = std::abs(x + y - glint);
            const double lift = d == 0 ? glintStrength : d == 1 ? glintStrength / 2 : 0;
            out.Set(x, y, Visible(Rgb{Scale(c.R, brightness, lift), Scale(c.G, brightness, lift), Scale(c.B, brightness, lift)}));
        }
    }
    return out;
}

}  // namespace

Image BuildPowerUps(const std::string& pictureDir) {
    const std::string path = pictureDir + "/powerups.txt";
    const auto lines = ReadSourceLines(path);
    Palette palette;
    std::array<Image, kKinds> icons;
    std::array<bool, kKinds> done{};
    std::array<double, kFrames> brightness{1, 1, 1, 1};
    std::array<int, kFrames> glint{-9, -9, -9, -9};
    double glintStrength = 0.5;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SourceLine& l = lines[i];
        if (l.Words.empty() || ReadColourLine(path, l, palette)) continue;
        const std::string& key = l.Words[0];
        if (key == "icon" && l.Words.size() >= 2) {
            const int kind = ParseInteger(path, l.Number, l.Words[1]);
            if (kind < 1 || kind > kKinds) Fail(path, l.Number, "power-up kinds are 1 to 8");
            icons[kind - 1] = PaintRows(path, l.Number, ReadArtRows(path, lines, i, kIcon, kIcon), palette);
            done[kind - 1] = true;
        } else if (key == "brightness" && l.Words.size() == 1 + kFrames) {
            for (int f = 0; f < kFrames; ++f) brightness[f] = ParseNumber(path, l.Number, l.Words[1 + f]);
        } else if (key == "glint" && l.Words.size() == 2 + kFrames) {
            glintStrength = ParseNumber(path, l.Number, l.Words[1]);
            for (int f = 0; f < kFrames; ++f) glint[f] = ParseInteger(path, l.Number, l.Words[2 + f]);
        } else {
            Fail(path, l.Number, "expected colour, icon KIND, brightness F1..F4 or glint STRENGTH P1..P4");
        }
    }
    // Separator lines follow every column (x 16 to 135) and all rows but the last (y 16, 33, 50).
    Image sheet(kKinds * kPitch, kFrames * kPitch - 1);
    for (int x = kIcon; x < sheet.Width(); x += kPitch)
        for (int y = 0; y < sheet.Height(); ++y) sheet.Set(x, y, kSeparator);
    for (int y = kIcon; y < sheet.Height(); y += kPitch)
        for (int x = 0; x < sheet.Width(); ++x) sheet.Set(x, y, kSeparator);
    for (int k = 0; k < kKinds; ++k) {
        if (!done[k]) Fail(path, 0, "icon " + std::to_string(k + 1) + " is missing");
        for (int f = 0; f < kFrames; ++f) Paste(sheet, Frame(icons[k], brightness[f], glint[f], glintStrength), k * kPitch, f * kPitch);
    }
    return sheet;
}

}  // namespace assetgen
