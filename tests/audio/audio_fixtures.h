// Tiny WAVE and MIDI files that the sound tests write for themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio_fixtures {

using Bytes = std::vector<uint8_t>;

// A WAVE file of a sine tone: integer PCM (formatTag 1) of 8 to 32 bits, or
// 32-bit floating point (formatTag 3).
Bytes WaveTone(double seconds, int32_t rate = 22050, int32_t channels = 1, int32_t bits = 16, int32_t formatTag = 1,
               double amplitude = 0.5, double frequency = 440);
// A WAVE file of integer PCM holding that many frames of silence.
Bytes SilentWave(int64_t frames, int32_t rate, int32_t channels, int32_t bits);

// Effects on either side of the bound on an effect's samples in the mixer's
// format (16 MiB at 44.1 kHz, stereo, 16-bit), by one frame, resampled or not.
struct BoundCase {
    const char* Name;
    Bytes File;
    bool Refused;
};
std::vector<BoundCase> EffectsAtTheMixersBound();

// The same file of integer PCM with its 16-byte format turned into the
// 40-byte extensible one (format 0xFFFE, the PCM sub-format).
Bytes Extensible(Bytes wave);

// One MIDI track chunk ("MTrk") from raw events, each a delta time in ticks and
// the event's bytes (status included). The end-of-track mark is not added.
struct Event {
    uint32_t Delta;
    Bytes Data;
};
Bytes TrackChunk(const std::vector<Event>& events);
Bytes EndOfTrack();                       // FF 2F 00
Bytes Tempo(uint32_t microsPerQuarter);  // FF 51 03 tt tt tt
// A standard MIDI file with a header ("MThd") and the given track chunks.
Bytes MidiFile(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks);
// A format-0 song that is lengthMs long (one tick a millisecond): one held
// note of the given program that ends 100 ms before the end-of-track mark.
Bytes Song(int32_t lengthMs, uint8_t program = 0);

// A format-0 file of the given number of notes (4 bytes each: on and off by
// turns, over every channel) that all fall at time 0: a track of length 0.
Bytes NotesAtTimeZero(int32_t notes);

// Writes bytes to a file-system path, making its folders.
void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace audio_fixtures
