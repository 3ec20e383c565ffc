// The five music tracks staged in vqdat/thm: each a complete standard MIDI
// file in General MIDI whose tracks all end with an end-of-track event, that
// plays drums on channel 10 and melodic instruments elsewhere, and that lasts
// one to three minutes by its tempo map.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/assets/data_file.h"

namespace assets_test {
namespace {

// ParseMidi fills this across all tracks. Note and program data add up, and Tempos gathers each
// track's tempo events in file order.
struct MidiSummary {
    uint16_t Format = 0, TrackCount = 0, Division = 0;
    std::vector<std::pair<uint64_t, uint32_t>> Tempos;  // tick, microseconds per quarter
    uint64_t LastTick = 0;                              // the latest end of track
    std::set<int> NoteChannels;                         // channels (1-16) that play notes
    std::set<int> ProgrammedChannels;                   // channels given an instrument
    int Notes = 0;
    int NotesLeftOn = 0;
};

// Reads a MIDI variable-length number: seven bits per byte, with the high bit set on every byte
// but the last, four bytes at most. Bytes 0x81 0x00 give 128. Returns false if the data ends first
// or the fourth byte still has its high bit set.
bool ReadVariable(const std::vector<uint8_t>& b, size_t& at, size_t end, uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) return false;
        const uint8_t c = b[at++];
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false;
}

// Parses the whole file; returns an error text, or "" when it is sound.
std::string ParseMidi(const std::vector<uint8_t>& b, MidiSummary& m) {
    // The header chunk is 8 bytes of tag and length plus 6 of data, so a file needs at least 14
    // bytes.
    if (b.size() < 14 || !Tag(b, 0, "MThd") || Be32(b, 4) != 6) return "no MThd header of length 6";
    m.Format = Be16(b, 8);
    m.TrackCount = Be16(b, 10);
    m.Division = Be16(b, 12);
    // SecondsAt reads Division as ticks per quarter note, which holds only while its top bit is
    // clear.
    if (m.Division & 0x8000) return "SMPTE timing is not expected";
    size_t at = 14;
    for (int t = 0; t < m.TrackCount; ++t) {
        if (at + 8 > b.size() || !Tag(b, at, "MTrk")) return "track " + std::to_string(t) + " has no MTrk header";
        // end bounds every read of this track, so a bad length inside it is caught before it runs
        // into the next chunk.
        const size_t end = at + 8 + Be32(b, at + 4);
        if (end > b.size()) return "track " + std::to_string(t) + " runs past the end of the file";
        at += 8;
        uint64_t tick = 0;
        uint8_t status = 0;
        bool ended = false;
        // Counts per channel and key, so repeated note-ons of one key need as many note-offs.
        std::map<int, int> sounding;  // channel * 128 + key -> count
        while (at < end) {
            if (ended) return "events after the end of track " + std::to_string(t);
            uint32_t delta;
            if (!ReadVariable(b, at, end, delta)) return "bad delta time";
            tick += delta;
            if (at >= end) return "event missing";
            // A byte without its top bit is data under the last status (running status). Such a
            // byte before any status is refused.
            if (b[at] & 0x80) status = b[at++];
            else if (status == 0) return "running status without a status";
            if (status == 0xFF) {
                if (at >= end) return "truncated meta event";
                const uint8_t type = b[at++];
                uint32_t len;
                if (!ReadVariable(b, at, end, len) || at + len > end) return "bad meta event length";
                if (type == 0x51) {
                    if (len != 3) return "tempo event of wrong length";
                    // The tempo is three big-endian bytes of microseconds per quarter note.
                    m.Tempos.emplace_back(tick, (b[at] << 16) | (b[at + 1] << 8) | b[at + 2]);
                }
                if (type == 0x2F) {
                    if (len != 0) return "end of track with data";
                    ended = true;
                }
                at += len;
                status = 0;  // meta and sysex events cancel running status
            } else if (status == 0xF0 || status == 0xF7) {
                uint32_t len;
                if (!ReadVariable(b, at, end, len) || at + len > end) return "bad sysex length";
                at += len;
                status = 0;
            } else {
                const int kind = status & 0xF0, channel = (status & 0x0F) + 1;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other
                // kinds handled here carry two.
                const size_t size = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (at + size > end) return "truncated channel message";
                for (size_t i = 0; i < size; ++i)
                    if (b[at + i] & 0x80) return "data byte with its top bit set";
                const int key = channel * 128 + b[at];
                // A note-on with velocity 0 falls to the next branch and counts as a note-off.
                if (kind == 0x90 && b[at + 1] > 0) {
                    ++m.Notes;
                    ++sounding[key];
                    m.NoteChannels.insert(channel);
                } else if (kind == 0x80 || kind == 0x90) {
                    // A note-off with no matching note-on is ignored, so no count falls below
                    // zero.
                    if (sounding[key] > 0) --sounding[key];
                } else if (kind == 0xC0) {
                    m.ProgrammedChannels.insert(channel);
                }
                at += size;
            }
        }
        if (!ended) return "track " + std::to_string(t) + " has no end-of-track event";
        // Any key still counted at the end of a track is a note left sounding.
        for (const auto& [key, count] : sounding) m.NotesLeftOn += count;
        // Events after the end-of-track event are refused, so tick here is that event's tick.
        m.LastTick = std::max(m.LastTick, tick);
    }
    // Bytes after the declared tracks are refused.
    if (at != b.size()) return "bytes after the last track";
    return "";
}

// Seconds from the start to `tick`, following the tempo map (120 bpm until the first tempo).
double SecondsAt(const MidiSummary& m, uint64_t tick) {
    // Sorting a copy merges the tempo events of all tracks by tick. The sort is stable, so at one
    // tick the event later in file order applies.
    auto tempos = m.Tempos;
    std::stable_sort(tempos.begin(), tempos.end(), [](auto& a, auto& b) { return a.first < b.first; });
    double seconds = 0;
    uint64_t from = 0;
    uint32_t micros = 500000;
    for (const auto& [at, value] : tempos) {
        // Tempo events at or after tick cannot change the time up to it.
        if (at >= tick) break;
        // Each span adds ticks times microseconds per quarter, divided by Division: at Division
        // 480, 960 ticks at 500000 microseconds make 1.0 second.
        seconds += (at - from) * micros / 1e6 / m.Division;
        from = at;
        micros = value;
    }
    return seconds + (tick - from) * micros / 1e6 / m.Division;
}

TEST(MidiTempoMap, SecondsFollowTempoChanges) {
    MidiSummary m;
    m.Division = 480;
    m.Tempos = {{0, 500000}, {960, 1000000}};  // 120 bpm for two beats, then 60 bpm
    EXPECT_DOUBLE_EQ(SecondsAt(m, 960), 1.0);
    EXPECT_DOUBLE_EQ(SecondsAt(m, 1920), 3.0);
    m.Tempos.clear();
    // With no tempo events, 120 bpm holds: 1920 ticks at 480 per quarter are four beats, 2
    // seconds.
    EXPECT_DOUBLE_EQ(SecondsAt(m, 480 * 4), 2.0);
}

class MusicFileTest : public testing::TestWithParam<int> {};

TEST_P(MusicFileTest, IsGeneralMidiOf1To3Minutes) {
    const std::string path = std::string(VQDAT_DIR) + "/thm/" + std::to_string(GetParam()) + ".dat";
    const auto bytes = ReadWholeFile(path);
    // An empty read means the file is missing or empty.
    ASSERT_FALSE(bytes.empty()) << path;
    MidiSummary m;
    ASSERT_EQ(ParseMidi(bytes, m), "") << path;
    EXPECT_TRUE(m.Format == 0 || m.Format == 1);
    EXPECT_GE(m.TrackCount, 2);
    EXPECT_FALSE(m.Tempos.empty());

    // The length runs to the latest end-of-track event, so silence before it counts.
    const double seconds = SecondsAt(m, m.LastTick);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);

    // Melody, harmony and rhythm: several instruments and drums on channel 10.
    EXPECT_TRUE(m.NoteChannels.count(10)) << "no drums";
    EXPECT_GE(m.NoteChannels.size(), 4u);
    for (int channel : m.NoteChannels) {
        if (channel != 10) {
            // Drums on channel 10 need no program change, but every other channel that plays notes
            // must have had one.
            EXPECT_TRUE(m.ProgrammedChannels.count(channel)) << "channel " << channel << " has no instrument";
        }
    }
    EXPECT_GT(m.Notes, 500);
    EXPECT_EQ(m.NotesLeftOn, 0) << "notes still sounding at the end";
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicFileTest, testing::Values(1, 2, 3, 4, 5),
                         [](const testing::TestParamInfo<int>& info) { return "Track" + std::to_string(info.param); });

// The set holds whole byte vectors, so insert returns false for a track that is a byte-for-byte
// copy of an earlier one.
TEST(MusicFiles, EveryTrackIsItsOwn) {
    std::set<std::vector<uint8_t>> seen;
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(seen.insert(ReadWholeFile(std::string(VQDAT_DIR) + "/thm/" + std::to_string(n) + ".dat")).second) << n;
}

}  // namespace
}  // namespace assets_test
