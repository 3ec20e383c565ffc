// Writes a song in the game's notation as a standard MIDI file.
// Usage: vq_musicgen SOURCE OUTPUT
#include <cstdio>
#include <exception>

#include "tools/assetgen/midi_file.h"
#include "tools/assetgen/music_score.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT\n", argv[0]);
        // Status 2 marks wrong usage; status 1 marks a song that cannot be read, has the wrong
        // length, or cannot be written.
        return 2;
    }
    try {
        const assetgen::Song song = assetgen::ReadSong(argv[1]);
        const double seconds = assetgen::SongSeconds(song);
        // The length is checked on the parsed song before rendering, so a song outside 60 to 180
        // seconds produces no output file.
        if (seconds < 60 || seconds > 180) {
            std::fprintf(stderr, "vq_musicgen: %s lasts %.1f s; a track runs one to three minutes\n", argv[1], seconds);
            return 1;
        }
        assetgen::WriteMidiFile(argv[2], assetgen::RenderSong(song, argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vq_musicgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
