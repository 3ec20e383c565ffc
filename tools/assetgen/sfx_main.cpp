// Renders each sound-effect source (NAME.sfx) into OUTDIR/NAME.dat, a WAVE file.
// Usage: vq_sfxgen OUTDIR SOURCE...
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/assetgen/sound_effect.h"
#include "tools/assetgen/wave_file.h"

int main(int argc, char** argv) {
    // Exit 2 means a usage error, 1 a failed source or output folder, and 0 success.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR SOURCE...\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path outDir = argv[1];
        std::filesystem::create_directories(outDir);
        for (int i = 2; i < argc; ++i) {
            const std::filesystem::path source = argv[i];
            // Sources are handled in order, and the first error from reading, rendering or writing
            // skips every later source; files already written stay.
            const auto samples = assetgen::RenderSoundEffect(assetgen::ReadSoundEffect(source.string()));
            // NAME.sfx becomes OUTDIR/NAME.dat, since the stem drops both the folder and the
            // extension.
            assetgen::WriteWaveFile((outDir / source.stem()).string() + ".dat", samples);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vq_sfxgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
