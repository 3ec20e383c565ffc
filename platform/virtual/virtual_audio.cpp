// The virtual platform's sound: effect buffers and a MIDI player that keep
// time on the virtual clock and make no sound. A buffer lasts as long as its
// WAVE file plays and a track as long as its tempo map says, so that every
// question about what still sounds has the answer it has for real. Each effect
// and track file is read once, for its length, and kept until the sound is
// closed.
#include <map>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/midi_file.h"
#include "platform/read_once.h"
#include "platform/virtual/virtual_audio.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/wave_file.h"

namespace platform {
namespace {

constexpr int64_t CountsPerMs = virt::CounterFrequency / 1000;

struct VirtualBuffer {
    int64_t Length = 0;    // counts
    int64_t Position = 0;  // counts, while stopped; at the start of this play, while playing
    int64_t StartedAt = 0;
    bool Playing = false;
    bool Looping = false;
};

struct VirtualTrack {
    MidiSegment Segment = 0;
    int64_t Length = 0;  // counts
    MidiSegmentState State = 0;
    bool Playing = false;
    bool Repeat = false;
    int64_t StartPosition = 0;  // counts into the track
    int64_t StartedAt = 0;
};

struct VirtualAudio {
    bool Open = false;
    std::map<SoundBuffer, VirtualBuffer> Buffers;
    SoundBuffer LastBuffer = 0;
    ReadOnceFiles<int64_t> EffectLengths;  // counts, by effect file
    ReadOnceFiles<int64_t> TrackLengths;   // counts, by track file
    VirtualTrack Track;
    MidiSegment LastSegment = 0;
    MidiSegmentState LastState = 0;
    int32_t MasterVolume = 0;
};

VirtualAudio& A() {
    static VirtualAudio audio;
    return audio;
}

VirtualBuffer* Find(SoundBuffer buffer) {
    auto it = A().Buffers.find(buffer);
    return it == A().Buffers.end() ? nullptr : &it->second;
}

// Where a buffer is now; a play that went past the end of a once-played buffer ends it there.
int64_t CurrentPosition(VirtualBuffer& b) {
    if (!b.Playing) return b.Position;
    const int64_t at = b.Position + (QueryPerformanceCounter() - b.StartedAt);
    if (b.Looping) return b.Length > 0 ? at % b.Length : 0;
    if (at < b.Length) return at;
    b.Playing = false;
    b.Position = b.Length;
    return b.Length;
}

bool TrackSounds(const VirtualTrack& t) {
    return t.Playing && (t.Repeat || t.StartPosition + (QueryPerformanceCounter() - t.StartedAt) < t.Length);
}

}  // namespace

void OpenAudio() { A().Open = true; }

void CloseAudio() {
    for (auto& [id, b] : A().Buffers) b.Playing = false;
    A().Track.Playing = false;
    A().Open = false;
    A().EffectLengths.Clear();
    A().TrackLengths.Clear();
}

SoundBuffer CreateSoundBuffer(const std::string& path) {
    VirtualBuffer b;
    b.Length = A().EffectLengths.Get(path, [](const std::vector<uint8_t>& bytes) {
        const WaveLayout wave = ParseEffectWave(bytes);
        return static_cast<int64_t>(wave.Frames * virt::CounterFrequency / wave.SamplesPerSecond);
    });
    A().Buffers[++A().LastBuffer] = b;
    return A().LastBuffer;
}

void ReleaseSoundBuffer(SoundBuffer buffer) { A().Buffers.erase(buffer); }

void RewindSoundBuffer(SoundBuffer buffer) {
    if (VirtualBuffer* b = Find(buffer)) {
        b->Position = 0;
        b->StartedAt = QueryPerformanceCounter();
    }
}

void SetSoundBufferVolume(SoundBuffer, int32_t) {}
void SetSoundBufferPan(SoundBuffer, int32_t) {}

void PlaySoundBuffer(SoundBuffer buffer, bool looping) {
    VirtualBuffer* b = Find(buffer);
    if (!b || !A().Open || SoundBufferStatus(buffer) != 0) return;
    if (b->Position >= b->Length) b->Position = 0;
    b->StartedAt = QueryPerformanceCounter();
    b->Playing = true;
    b->Looping = looping;
}

void StopSoundBuffer(SoundBuffer buffer) {
    if (VirtualBuffer* b = Find(buffer)) {
        b->Position = CurrentPosition(*b);
        b->Playing = false;
    }
}

int32_t SoundBufferStatus(SoundBuffer buffer) {
    VirtualBuffer* b = Find(buffer);
    if (!b) return 0;
    CurrentPosition(*b);
    if (!b->Playing) return 0;
    return b->Looping ? SoundStatusPlaying | SoundStatusLooping : SoundStatusPlaying;
}

MidiSegment LoadMidiSegment(const std::string& path) {
    const int64_t length = A().TrackLengths.Get(
        path, [](const std::vector<uint8_t>& bytes) { return ParseMidi(bytes).LengthMs() * CountsPerMs; });
    VirtualTrack& t = A().Track;
    t = VirtualTrack{};
    t.Segment = ++A().LastSegment;
    t.Length = length;
    return t.Segment;
}

int32_t MidiSegmentLength(MidiSegment segment) {
    const VirtualTrack& t = A().Track;
    return segment != 0 && segment == t.Segment ? static_cast<int32_t>(t.Length / CountsPerMs) : 0;
}

MidiSegmentState PlayMidiSegment(MidiSegment segment, int32_t startMs, bool repeatForever) {
    VirtualTrack& t = A().Track;
    if (!A().Open || segment == 0 || segment != t.Segment) return 0;
    t.State = ++A().LastState;
    t.Playing = true;
    t.Repeat = repeatForever;
    t.StartPosition = static_cast<int64_t>(startMs) * CountsPerMs;
    t.StartedAt = QueryPerformanceCounter();
    return t.State;
}

void StopMidiSegment(MidiSegment segment, MidiSegmentState state) {
    VirtualTrack& t = A().Track;
    if (segment != 0 && segment == t.Segment && state == t.State) t.Playing = false;
}

bool IsMidiSegmentPlaying(MidiSegment segment, MidiSegmentState state) {
    const VirtualTrack& t = A().Track;
    return segment != 0 && segment == t.Segment && state != 0 && state == t.State && TrackSounds(t);
}

void ResetMidi() {}

int32_t MidiMusicTime() { return static_cast<int32_t>(QueryPerformanceCounter() / CountsPerMs); }

void SetMidiMasterVolume(int32_t hundredthsOfDecibel) { A().MasterVolume = hundredthsOfDecibel; }

void LogAudioEvent(const std::string& event) { virt::AddLogLine(event); }

}  // namespace platform

namespace platform::virt {

int32_t MidiMasterVolume() { return A().MasterVolume; }
int32_t LiveSoundBuffers() { return static_cast<int32_t>(A().Buffers.size()); }

void ResetAudio() { A() = VirtualAudio{}; }

}  // namespace platform::virt
