// Builds every picture sheet from the sources in the assets' picture folder
// and writes them, in the order of assets/picture_layout.h, into one blob that
// the program embeds. With --previews DIR it also writes a PNG of each sheet
// (enlarged) and of each sheet as the game shows it.
// Usage: vq_picturegen PICTUREDIR BLOB [--previews DIR]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/picture_layout.h"
#include "tools/assetgen/png_file.h"
#include "tools/assetgen/preview_sheets.h"
#include "tools/assetgen/sheet_builders.h"

namespace {

std::vector<assetgen::Image> BuildAllSheets(const std::string& dir) {
    std::vector<assetgen::Image> sheets(assets::kSheetCount);
    sheets[assets::kScreensSheet] = assetgen::BuildScreens(dir);
    sheets[assets::kLogoSheet] = assetgen::BuildLogo(dir);
    sheets[assets::kTilesSheet] = assetgen::BuildTiles(dir);
    sheets[assets::kPowerUpSheet] = assetgen::BuildPowerUps(dir);
    const auto fonts = assetgen::BuildFontStrips(dir);
    if (fonts.size() != assets::kFontCount) throw std::runtime_error("fonts.txt must describe six fonts");
    for (int i = 0; i < assets::kFontCount; ++i) sheets[assets::kFontSheet0 + i] = fonts[i];
    for (int i = 0; i < assets::kSheetCount; ++i) {
        const auto want = assets::kSheetSizes[i];
        if (sheets[i].Width() != want.Width || sheets[i].Height() != want.Height)
            throw std::runtime_error("sheet " + std::to_string(i) + " is " + std::to_string(sheets[i].Width()) + " x " +
                                     std::to_string(sheets[i].Height()) + ", not " + std::to_string(want.Width) +
                                     " x " + std::to_string(want.Height));
    }
    return sheets;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--previews")) {
        std::fprintf(stderr, "usage: %s PICTUREDIR BLOB [--previews DIR]\n", argv[0]);
        return 2;
    }
    try {
        const auto sheets = BuildAllSheets(argv[1]);
        const std::string blobPath = argv[2];
        const std::string temp = blobPath + ".part";
        {
            std::ofstream out(temp, std::ios::binary);
            for (const auto& sheet : sheets)
                out.write(reinterpret_cast<const char*>(sheet.Bytes().data()), static_cast<std::streamsize>(sheet.Bytes().size()));
            if (!out) throw std::runtime_error(blobPath + ": write failed");
        }
        std::filesystem::rename(temp, blobPath);
        if (argc == 5) assetgen::WritePreviews(sheets, argv[4]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vq_picturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
