// The music notation: what a small song turns into, and the mistakes in a
// song source that the reader refuses with the line they are on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/test_support/work_folder.h"
#include "tools/assetgen/music_score.h"
#include "tools/assetgen/text_source.h"

namespace {

using assetgen::MidiTrack;

std::string WriteSource(const std::string& name, const std::string& text) {
    static const std::string folder = testing_support::MakeTempFolder("music-notation");  // goes when the run ends
    const std::string path = folder + "/" + name + ".song";
    std::ofstream(path) << text;
    return path;
}

struct NoteOn {
    int64_t Tick;
    int Channel, Key;
    bool operator==(const NoteOn&) const = default;
};

void PrintTo(const NoteOn& n, std::ostream* os) { *os << "{tick " << n.Tick << ", ch " << n.Channel << ", key " << n.Key << "}"; }

std::vector<NoteOn> NoteOns(const MidiTrack& track) {
    std::vector<NoteOn> on;
    for (const auto& e : track.Events)
        if ((e.Bytes[0] & 0xF0) == 0x90 && e.Bytes[2] > 0) on.push_back(NoteOn{e.Tick, (e.Bytes[0] & 0x0F) + 1, e.Bytes[1]});
    std::sort(on.begin(), on.end(), [](const NoteOn& a, const NoteOn& b) { return a.Tick != b.Tick ? a.Tick < b.Tick : a.Key < b.Key; });
    return on;
}

const char* kSmallSong = R"(
title TEST
tempo 120
part bass  channel 2 program 39
part lead  channel 1 program 81
part drums channel 10
groove beat
  kick x...*2 x.x.
riff walk 2 1-..5-..
phrase tune E5/4 r/4 A5/2 |
section one 1
  chords Am/2 C/2
  bass walk
  lead tune+12
  drums beat
song one one
)";

TEST(MusicNotation, SmallSongBecomesTheseNotes) {
    const std::string path = WriteSource("small", kSmallSong);
    const assetgen::Song song = assetgen::ReadSong(path);
    EXPECT_DOUBLE_EQ(assetgen::SongSeconds(song), 4.0);  // two bars at 120 bpm
    const auto tracks = assetgen::RenderSong(song, path);
    ASSERT_EQ(tracks.size(), 4u);  // tempo track and three parts
    const int64_t step = 120;      // a sixteenth at 480 ticks per quarter

    // The riff follows the chords, each root in octave 2: A2 then E3 over Am, C2 then G2 over C.
    const std::vector<NoteOn> bass = {{0, 2, 45}, {4 * step, 2, 52}, {8 * step, 2, 36}, {12 * step, 2, 43},
                                      {16 * step, 2, 45}, {20 * step, 2, 52}, {24 * step, 2, 36}, {28 * step, 2, 43}};
    EXPECT_EQ(NoteOns(tracks[1]), bass);
    // The phrase an octave up, with its rest.
    const std::vector<NoteOn> lead = {{0, 1, 88}, {8 * step, 1, 93}, {16 * step, 1, 88}, {24 * step, 1, 93}};
    EXPECT_EQ(NoteOns(tracks[2]), lead);
    // "x...*2 x.x." is a 12-step pattern looped over the 16 steps of each bar.
    std::vector<NoteOn> kicks;
    for (int bar = 0; bar < 2; ++bar)
        for (int s : {0, 4, 8, 10, 12})
            kicks.push_back(NoteOn{(16 * bar + s) * step, 10, 36});
    EXPECT_EQ(NoteOns(tracks[3]), kicks);
    for (const MidiTrack& t : tracks) EXPECT_EQ(t.EndTick, 32 * step + 960);
}

struct BadSource {
    const char* Name;
    const char* Text;
    const char* Message;  // part of the error
    int Line;
};

class BadSongTest : public testing::TestWithParam<BadSource> {};

TEST_P(BadSongTest, IsRefusedAtItsLine) {
    const BadSource& c = GetParam();
    const std::string path = WriteSource(c.Name, c.Text);
    try {
        assetgen::ReadSong(path);
        FAIL() << "accepted";
    } catch (const assetgen::SourceError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(c.Message), std::string::npos) << what;
        EXPECT_NE(what.find(path + ":" + std::to_string(c.Line) + ":"), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadSongTest,
    testing::Values(
        BadSource{"ShortBar", "tempo 100\nphrase p E5/4 E5/4 E5/4 |\n", "a bar of this phrase lasts", 2},
        BadSource{"UnknownChord", "section s 1\n  chords Cfoo\n", "unknown chord", 2},
        BadSource{"NotANote", "section s 1\n  chords H\n", "expected a note name", 2},
        BadSource{"BadRiffStep", "riff r 2 1.Z.\n", "steps may only be", 1},
        BadSource{"UnknownDrum", "groove g\n  bell x...\n", "drum named", 2},
        BadSource{"ChordsTooShort", "part p channel 1\nsection s 2\n  chords Am\nsong s\n", "do not fill", 2},
        BadSource{"NoSuchPart", "section s 1\n  chords Am\n  lead x\nsong s\n", "names no part", 1},
        BadSource{"NoSuchPhrase", "part lead channel 1\nsection s 1\n  chords Am\n  lead x\nsong s\n", "cannot play", 2},
        BadSource{"NameTwice", "riff a 2 1...\nphrase a E5/1\n", "a new name", 2},
        BadSource{"HoldAtStart", "phrase p -/4\n", "nothing to hold", 1}),
    [](const testing::TestParamInfo<BadSource>& info) { return std::string(info.param.Name); });

}  // namespace
