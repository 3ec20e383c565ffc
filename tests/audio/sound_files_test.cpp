// Reading WAVE layouts and MIDI lengths: the formats the sound code accepts,
// and the files it turns away with error 5.
#include <gtest/gtest.h>

#include "platform/midi_file.h"
#include "platform/program_error.h"
#include "platform/wave_file.h"
#include "tests/audio/audio_fixtures.h"

namespace {

using audio_fixtures::Bytes;
using audio_fixtures::EndOfTrack;
using audio_fixtures::MidiFile;
using audio_fixtures::Tempo;
using audio_fixtures::TrackChunk;
using audio_fixtures::WaveTone;

int32_t ErrorOf(void (*read)(const Bytes&), const Bytes& bytes) {
    try {
        read(bytes);
    } catch (const platform::ProgramError& error) {
        return error.Number();
    }
    return 0;
}
void ReadWave(const Bytes& b) { platform::ParseWave(b); }
void ReadMidi(const Bytes& b) { platform::ParseMidi(b); }

// A format-0 file whose one track holds exactly these bytes.
Bytes RawTrackFile(const Bytes& body) {
    Bytes file = MidiFile(0, 96, {});
    file[11] = 1;
    const Bytes chunk = {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(body.size())};
    file.insert(file.end(), chunk.begin(), chunk.end());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

struct WaveCase {
    const char* Name;
    int32_t Channels, Bits, FormatTag;
};

TEST(WaveFile, ReadsEveryPlayableSampleFormat) {
    const WaveCase cases[] = {
        {"8-bit mono", 1, 8, 1},   {"16-bit stereo", 2, 16, 1}, {"24-bit mono", 1, 24, 1},
        {"32-bit stereo", 2, 32, 1}, {"float mono", 1, 32, 3},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const platform::WaveLayout wave = platform::ParseWave(WaveTone(0.5, 8000, c.Channels, c.Bits, c.FormatTag));
        EXPECT_EQ(wave.FormatTag, c.FormatTag);
        EXPECT_EQ(wave.Channels, c.Channels);
        EXPECT_EQ(wave.BitsPerSample, c.Bits);
        EXPECT_EQ(wave.Frames, 4000);
        EXPECT_DOUBLE_EQ(wave.Seconds(), 0.5);
        EXPECT_EQ(wave.DataOffset, 44u);
    }
}

TEST(WaveFile, PassesOverOtherChunksWithTheirPadding) {
    Bytes wave = WaveTone(0.25, 8000);
    // An odd-sized LIST chunk between "WAVE" and "fmt ", padded to an even length.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    wave.insert(wave.begin() + 12, list.begin(), list.end());
    const platform::WaveLayout layout = platform::ParseWave(wave);
    EXPECT_EQ(layout.Frames, 2000);
    EXPECT_EQ(layout.DataOffset, 44u + list.size());
}

TEST(WaveFile, AnExtensibleFileTakesItsSubFormat) {
    const platform::WaveLayout layout = platform::ParseWave(audio_fixtures::Extensible(WaveTone(0.1, 8000, 2, 16)));
    EXPECT_EQ(layout.FormatTag, 1);
    EXPECT_EQ(layout.Frames, 800);
}

TEST(WaveFile, ADataChunkCutShortPlaysTheWholeFramesThatAreThere) {
    Bytes wave = WaveTone(0.1, 8000, 2, 16);  // 800 frames of 4 bytes
    wave.resize(wave.size() - 4 * 300 - 2);   // 499.5 frames left
    EXPECT_EQ(platform::ParseWave(wave).Frames, 499);
}

// What the real sound code gives its decoder: the frames that are there behind
// sizes that say exactly that, in the file's own format.
TEST(WaveFile, APlainCopyHoldsTheWholeFramesThere) {
    Bytes lying = WaveTone(0.1, 8000, 2, 16);  // 800 frames of 4 bytes
    for (int i = 0; i < 4; ++i) lying[40 + i] = 0xFF;  // data declared 4 GiB long
    lying.resize(lying.size() - 4 * 300 - 2);          // 499.5 frames there
    lying[4] = lying[5] = lying[6] = lying[7] = 0xFF;  // and a RIFF size to match nothing
    const platform::WaveLayout layout = platform::ParseWave(lying);
    const Bytes plain = platform::PlainWave(lying, layout);
    ASSERT_EQ(plain.size(), 44u + 499 * 4);
    EXPECT_EQ(Bytes(plain.begin() + 44, plain.end()),
              Bytes(lying.begin() + 44, lying.begin() + 44 + 499 * 4));
    EXPECT_EQ(Bytes(plain.begin() + 4, plain.begin() + 8), (Bytes{0xF0, 0x07, 0, 0}));  // 36 + 1996
    const platform::WaveLayout again = platform::ParseWave(plain);
    EXPECT_EQ(again.Frames, 499);
    EXPECT_EQ(again.FormatTag, 1);
    EXPECT_EQ(again.Channels, 2);
    EXPECT_EQ(again.SamplesPerSecond, 8000);
    EXPECT_EQ(again.BitsPerSample, 16);
    EXPECT_EQ(again.DataOffset, 44u);

    const Bytes floating = WaveTone(0.05, 48000, 1, 32, 3);
    EXPECT_EQ(platform::PlainWave(floating, platform::ParseWave(floating)), floating);  // a plain file stays as it is
}

TEST(WaveFile, WhatIsNotAPlayableWaveIsError5) {
    Bytes noFormat = WaveTone(0.1);
    noFormat[12] = 'x';  // the "fmt " chunk becomes an unknown one: data comes without a format
    Bytes adpcm = WaveTone(0.1);
    adpcm[20] = 2;
    Bytes twelveBits = WaveTone(0.1);
    twelveBits[34] = 12;
    Bytes wrongBlock = WaveTone(0.1);
    wrongBlock[32] = 3;
    Bytes noChannels = WaveTone(0.1);
    noChannels[22] = 0;
    Bytes noData = WaveTone(0.1);
    noData.resize(36);
    Bytes notRiff = WaveTone(0.1);
    notRiff[0] = 'X';
    const struct {
        const char* Name;
        Bytes File;
    } cases[] = {
        {"empty", {}},          {"not RIFF", notRiff},          {"no format chunk", noFormat},
        {"ADPCM", adpcm},       {"12-bit samples", twelveBits}, {"block size that does not fit", wrongBlock},
        {"no channels", noChannels}, {"no data chunk", noData},  {"a MIDI file", MidiFile(0, 96, {TrackChunk({{0, EndOfTrack()}})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ErrorOf(&ReadWave, c.File), platform::err::InvalidCall);
    }
}

TEST(MidiFile, LengthFollowsTheTempoMapToTheLastEvent) {
    // 96 ticks a quarter; 120 beats a minute until tick 192 (1 s), then a
    // quarter lasts 1 s: the end mark at tick 288 is at 2 s.
    const Bytes song = MidiFile(0, 96,
                                {TrackChunk({{0, {0x90, 60, 100}},
                                             {192, Tempo(1000000)},
                                             {48, {0x80, 60, 0}},
                                             {48, EndOfTrack()}})});
    const platform::MidiSong parsed = platform::ParseMidi(song);
    EXPECT_EQ(parsed.LengthMs(), 2000);
    ASSERT_EQ(parsed.Messages.size(), 2u);
    EXPECT_EQ(parsed.Messages[0].Micros, 0);
    EXPECT_EQ(parsed.Messages[1].Micros, 1500000);  // 1 s at the old tempo, then half a quarter at the new one
}

TEST(MidiFile, TracksMergeInTimeUnderTheFirstTracksTempo) {
    const Bytes conductor = TrackChunk({{0, Tempo(250000)}, {960, EndOfTrack()}});  // 2 beats a second
    const Bytes melody = TrackChunk({{0, {0xC1, 5}},
                                     {480, {0x91, 67, 90}},
                                     {0, {69, 90}},  // running status
                                     {480, {0x81, 67, 0}},
                                     {0, {0xF0, 2, 0x7E, 0xF7}},  // system exclusive, passed over
                                     {0, {0xFF, 0x01, 2, 'h', 'i'}},  // a text event, passed over
                                     {0, {0xE1, 0x00, 0x40}},
                                     {960, EndOfTrack()}});
    const platform::MidiSong parsed = platform::ParseMidi(MidiFile(1, 480, {conductor, melody}));
    EXPECT_EQ(parsed.LengthMs(), 1000);  // the melody's end mark at tick 1920: four beats of 0.25 s
    ASSERT_EQ(parsed.Messages.size(), 5u);
    EXPECT_EQ(parsed.Messages[1].Status, 0x91);
    EXPECT_EQ(parsed.Messages[2].Status, 0x91);
    EXPECT_EQ(parsed.Messages[2].Data1, 69);
    EXPECT_EQ(parsed.Messages[2].Micros, 250000);
    EXPECT_EQ(parsed.Messages[4].Status, 0xE1);
    EXPECT_EQ(parsed.Messages[4].Data2, 0x40);
}

TEST(MidiFile, SmpteTimeCountsFramesAndTicks) {
    // 25 frames a second of 40 ticks: a millisecond a tick.
    const uint16_t division = static_cast<uint16_t>((256 - 25) << 8 | 40);
    const Bytes song = MidiFile(0, division, {TrackChunk({{0, Tempo(1000000)}, {1234, EndOfTrack()}})});
    EXPECT_EQ(platform::ParseMidi(song).LengthMs(), 1234);  // a tempo change means nothing in SMPTE time
}

TEST(MidiFile, WhatIsNotAStandardMidiFileIsError5) {
    const Bytes track = TrackChunk({{0, {0x90, 60, 100}}, {10, EndOfTrack()}});
    Bytes truncated = MidiFile(0, 96, {track});
    truncated.resize(truncated.size() - 3);
    Bytes cutInsideTrack = MidiFile(0, 96, {TrackChunk({{0, {0x90, 60}}})});
    const struct {
        const char* Name;
        Bytes File;
    } cases[] = {
        {"empty", {}},
        {"a WAVE file", WaveTone(0.1)},
        {"a track chunk that runs past the end", truncated},
        {"an event cut short", cutInsideTrack},
        {"running status with no status before it", MidiFile(0, 96, {TrackChunk({{0, {60, 100}}})})},
        {"a delta time longer than four bytes", RawTrackFile({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 100})},
        {"format 2", MidiFile(2, 96, {track})},
        {"format 0 with two tracks", MidiFile(0, 96, {track, track})},
        {"division 0", MidiFile(0, 0, {track})},
        {"a tempo of 0", MidiFile(0, 96, {TrackChunk({{0, Tempo(0)}})})},
        {"fewer tracks than the header says", [&] {
             Bytes b = MidiFile(1, 96, {track});
             b[11] = 2;
             return b;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ErrorOf(&ReadMidi, c.File), platform::err::InvalidCall);
    }
}

}  // namespace
