// The game's music notation: a song of sections, each with its chords and
// the parts that play in it (melodies as written notes, accompaniments as
// riffs that follow the chords, drums as step grooves). See
// assets/music/README.txt for the notation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/midi_file.h"

namespace assetgen {

struct MusicPart {
    std::string Name;
    int Channel = 1;       // 1..16; 10 is the drum kit
    int Program = 1;       // General MIDI instrument, 1..128
    int Volume = 100, Pan = 64, Reverb = 40, Chorus = 0, Velocity = 96;
    double Gate = 0.9;     // part of each note's length that sounds
};

struct WrittenNote {
    int64_t Start = 0, Length = 0;  // ticks from the phrase's start
    int Pitch = -1;                 // -1 for a rest
    int Accent = 0;
};

struct Phrase {
    std::vector<WrittenNote> Notes;
    int64_t Length = 0;
};

struct Riff {
    int Octave = 3;
    std::string Steps;  // one symbol per sixteenth
};

struct Groove {
    std::vector<std::pair<int, std::string>> Drums;  // drum key, one symbol per sixteenth
};

struct Chord {
    int Root = 0;                 // pitch class 0..11 (C = 0)
    std::vector<int> Intervals;   // semitones above the root
    int Steps = 16;               // sixteenths it lasts
};

struct Section {
    std::string Name;
    int Bars = 0;
    std::vector<Chord> Chords;
    std::vector<std::pair<std::string, std::vector<std::string>>> Parts;  // part name, what it plays
    int Line = 0;
};

struct Song {
    std::string Title;
    double Tempo = 120;
    std::vector<MusicPart> Parts;
    std::map<std::string, Phrase> Phrases;
    std::map<std::string, Riff> Riffs;
    std::map<std::string, Groove> Grooves;
    std::map<std::string, Section> Sections;
    std::vector<std::string> Order;
};

Song ReadSong(const std::string& path);
// One tempo/title track and one track per part.
std::vector<MidiTrack> RenderSong(const Song& song, const std::string& path);
// The song's length in seconds from its first bar to the end of its last.
double SongSeconds(const Song& song);

}  // namespace assetgen
