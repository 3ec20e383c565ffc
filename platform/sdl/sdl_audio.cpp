// The real platform's sound on SDL2_mixer: every effect buffer is a mixer
// channel of its own playing its file's chunk, which is made at the file's
// first play and shared by every channel that plays that file until the end of
// the run (CloseAudio); the music is a FluidSynth synthesiser fed by a small
// MIDI sequencer, hooked into the same mixer as its music stream, playing
// tracks read and parsed once each in a run. The sequencer runs inside the
// mixing callback, so notes start on the exact sample and the music clock is
// the count of samples mixed.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"
#include "platform/midi_file.h"
#include "platform/program_error.h"
#include "platform/read_once.h"
#include "platform/sdl/sdl_trace.h"
#include "platform/wave_file.h"

namespace platform {
namespace {

constexpr int OutputRate = 44100;
constexpr int OutputChannels = 2;
constexpr int OutputChunkFrames = 1024;  // about 23 ms of latency
constexpr double SynthBaseGain = 0.8;    // the synthesiser's gain at a master volume of 0
constexpr int TailSeconds = 2;           // the synthesiser rings on this long after a track ends by itself
constexpr int DrainFrames = OutputRate;  // a second of silence empties the reverb
// The most events of a track that one mixing pass sends to the synthesiser,
// per frame it mixes (176,400 a second, far beyond what any real track plays:
// a MIDI cable carries about a thousand). Each event costs the synthesiser a
// look through all its voices, under the lock that the window's thread waits
// on; a damaged track with hundreds of thousands of events at one moment (one
// of length 0 replays them all every 200 ms) would hold the sound and the
// game still for a good part of a second. The events beyond are passed over.
constexpr int64_t EventsPerFrame = 4;

// The General MIDI soundfonts of the Debian packages, the first found is used.
constexpr const char* SoundFontPaths[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",     // timgm6mb-soundfont
    "/usr/share/sounds/sf2/default-GM.sf2",   // the system's chosen default
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",   // fluid-soundfont-gm
    "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
};

struct Buffer {
    Mix_Chunk* Chunk = nullptr;  // its file's kept chunk; none for an empty file or while there is no device
    int Channel = -1;
    bool Looping = false;
};

// A track file as the sequencer plays it, read and parsed at its first load.
struct Track {
    std::vector<MidiMessage> Messages;
    std::vector<int64_t> Frames;  // each message's time in output frames
    int64_t LengthFrames = 0;
    int32_t LengthMs = 0;
};

// The synthesiser with its soundfont, as the loader makes it.
struct LoadedSynth {
    fluid_synth_t* Synth = nullptr;
    bool SoundFont = false;
};

struct Audio {
    // Opening the device (with a look at every sound system on a machine
    // without a sound card) and loading the soundfont take longer than
    // everything else the game does before its first screen, and nothing
    // sounds before the intro: a thread of its own opens the device and then
    // loads the soundfont. The window's thread takes the device over at its
    // first effect or track, and the synthesiser when a track first starts,
    // waiting for them if need be; until then it touches neither.
    bool Started = false;  // OpenAudio has set the opener going (the window's thread's own)
    std::future<void> Device;
    std::future<LoadedSynth> Loader;
    bool Open = false;
    int Rate = OutputRate;
    int32_t MasterVolume = 0;  // hundredths of a decibel, kept for a synthesiser still loading
    std::map<SoundBuffer, Buffer> Buffers;
    SoundBuffer LastBuffer = 0;
    std::vector<bool> ChannelTaken;
    // Each effect file's samples in the mixer's format, made at its first play
    // (none for an empty file or without a device).
    ReadOnceFiles<Mix_Chunk*> Effects;
    ReadOnceFiles<std::shared_ptr<const Track>> Tracks;

    // Shared with the mixing callback, under Lock.
    std::mutex Lock;
    fluid_settings_t* Settings = nullptr;
    fluid_synth_t* Synth = nullptr;
    std::shared_ptr<const Track> Song;  // the loaded track
    MidiSegment Segment = 0;            // its handle, new at each load
    MidiSegmentState State = 0;
    bool Playing = false;
    bool Repeat = false;
    size_t NextMessage = 0;
    int64_t Position = 0;  // frames into the track
    int64_t Tail = 0;      // frames that the synthesiser still rings after the track's end
    bool Drained = true;   // no note has started in the synthesiser since it was last drained
    int64_t Rendered = 0;  // frames mixed since the device opened: the music clock
    MidiSegmentState LastState = 0;
    MidiSegment LastSegment = 0;
};

Audio audio;

int64_t MsToFrames(int64_t ms) { return ms * audio.Rate / 1000; }

void Send(fluid_synth_t* synth, const MidiMessage& m) {
    const int channel = m.Status & 0x0F;
    switch (m.Status & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth, channel, m.Data1); break;
        case 0x90:
            if (m.Data2 == 0) fluid_synth_noteoff(synth, channel, m.Data1);
            else fluid_synth_noteon(synth, channel, m.Data1, m.Data2);
            break;
        case 0xA0: fluid_synth_key_pressure(synth, channel, m.Data1, m.Data2); break;
        case 0xB0: fluid_synth_cc(synth, channel, m.Data1, m.Data2); break;
        case 0xC0: fluid_synth_program_change(synth, channel, m.Data1); break;
        case 0xD0: fluid_synth_channel_pressure(synth, channel, m.Data1); break;
        case 0xE0: fluid_synth_pitch_bend(synth, channel, m.Data1 | m.Data2 << 7); break;
        default: break;
    }
}

// Silences the synthesiser at once and puts every channel back to its General
// MIDI start. Its reverb would ring on after a stop, and resume with the next
// track, so the silence is played through it and thrown away, whenever a note
// has started since the last time (without one, nothing rings).
// Called with the lock held; the drain runs without it, so that the sound
// thread goes on mixing the effects meanwhile (it leaves a synthesiser that is
// neither playing nor ringing out alone).
void ResetSynth(std::unique_lock<std::mutex>& hold) {
    audio.Playing = false;
    audio.Tail = 0;
    fluid_synth_all_sounds_off(audio.Synth, -1);
    fluid_synth_system_reset(audio.Synth);
    if (!audio.Drained) {
        hold.unlock();
        static std::vector<int16_t> drain(static_cast<size_t>(OutputChunkFrames) * OutputChannels);
        for (int frames = 0; frames < DrainFrames; frames += OutputChunkFrames)
            fluid_synth_write_s16(audio.Synth, OutputChunkFrames, drain.data(), 0, OutputChannels, drain.data(), 1,
                                  OutputChannels);
        hold.lock();
        audio.Drained = true;
    }
    audio.Tail = 0;
}

// A stop at once: from the next sample on the music is silent.
void Silence() {
    fluid_synth_all_sounds_off(audio.Synth, -1);
    audio.Playing = false;
    audio.Tail = 0;
}

// Moves the sequencer to a frame of the track: the programs, controllers and
// bends set before it are sent, the notes before it are not.
void Seek(int64_t frame) {
    const Track& song = *audio.Song;
    audio.NextMessage = 0;
    while (audio.NextMessage < song.Messages.size() && song.Frames[audio.NextMessage] < frame) {
        const MidiMessage& m = song.Messages[audio.NextMessage++];
        const int kind = m.Status & 0xF0;
        if (kind == 0xB0 || kind == 0xC0 || kind == 0xE0) Send(audio.Synth, m);
    }
    audio.Position = frame;
}

// The mixer's music hook: the sequencer's events and the synthesiser's samples.
void RenderMusic(void*, Uint8* stream, int length) {
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int64_t frames = length / static_cast<int>(OutputChannels * sizeof(int16_t));
    std::lock_guard<std::mutex> hold(audio.Lock);
    if (!audio.Synth || (!audio.Playing && audio.Tail <= 0)) {
        std::fill(out, out + frames * OutputChannels, 0);
        audio.Rendered += frames;
        return;
    }
    audio.Tail -= frames;
    int64_t done = 0;
    int64_t events = frames * EventsPerFrame;
    while (done < frames) {
        int64_t chunk = frames - done;
        if (audio.Playing) {
            const Track& song = *audio.Song;
            // A track of length 0 has ended before its first sample: none of its events sounds.
            if (song.LengthFrames == 0) audio.NextMessage = song.Messages.size();
            while (audio.NextMessage < song.Messages.size() && song.Frames[audio.NextMessage] <= audio.Position) {
                const MidiMessage& m = song.Messages[audio.NextMessage++];
                if (events-- <= 0) continue;
                Send(audio.Synth, m);
                if ((m.Status & 0xF0) == 0x90 && m.Data2 != 0) audio.Drained = false;  // a note sounds
            }
            if (audio.Position >= song.LengthFrames) {
                fluid_synth_all_notes_off(audio.Synth, -1);
                if (audio.Repeat && song.LengthFrames > 0) {
                    Seek(0);
                    continue;
                }
                audio.Playing = false;  // the track has ended; its last notes ring out
                audio.Tail = static_cast<int64_t>(audio.Rate) * TailSeconds;
            } else {
                chunk = std::min(chunk, song.LengthFrames - audio.Position);
                if (audio.NextMessage < song.Messages.size())
                    chunk = std::min(chunk, song.Frames[audio.NextMessage] - audio.Position);
            }
        }
        fluid_synth_write_s16(audio.Synth, static_cast<int>(chunk), out + done * OutputChannels, 0, OutputChannels,
                              out + done * OutputChannels, 1, OutputChannels);
        if (audio.Playing) audio.Position += chunk;
        done += chunk;
    }
    audio.Rendered += frames;
}

// Without a sound card ALSA writes its own errors to stderr as SDL looks for a
// device; the game says so in one line of its own instead. The library is the
// one that SDL loads for its ALSA driver, so the handler set here is the one it
// uses.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    static void* const library = SDL_LoadObject("libasound.so.2");  // kept loaded for good
    if (!library) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(library, "snd_lib_error_set_handler")))
        setHandler(&IgnoreAlsaError);
}

bool OpenDevice() {
    if (Mix_OpenAudioDevice(OutputRate, AUDIO_S16SYS, OutputChannels, OutputChunkFrames, nullptr, 0) == 0) return true;
    std::fprintf(stderr, "vorquill: no sound device (%s); playing to a silent output\n", Mix_GetError());
    // SDL's dummy driver consumes the mixed sound at the real rate, so sounds
    // and tracks still end when they would have.
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") != 0) return false;
    return Mix_OpenAudioDevice(OutputRate, AUDIO_S16SYS, OutputChannels, OutputChunkFrames, nullptr, 0) == 0;
}

// Hundredths of a decibel as a linear factor.
double Gain(int32_t hundredthsOfDecibel) { return std::pow(10.0, hundredthsOfDecibel / 2000.0); }

double SynthGain(int32_t hundredthsOfDecibel) {
    return std::clamp(SynthBaseGain * Gain(hundredthsOfDecibel), 0.0, 10.0);
}

// On the loader's thread: touches nothing but the settings and its own synthesiser.
LoadedSynth LoadSynth(fluid_settings_t* settings) {
    LoadedSynth loaded;
    loaded.Synth = new_fluid_synth(settings);
    if (!loaded.Synth) return loaded;
    for (const char* path : SoundFontPaths) {
        if (::access(path, R_OK) == 0 && fluid_synth_sfload(loaded.Synth, path, 1) != FLUID_FAILED) {
            loaded.SoundFont = true;
            break;
        }
    }
    return loaded;
}

// SDL's sound, started on the opener's thread. SDL keeps data of its own for
// each thread that calls it (its error text) and frees it only for the threads
// it starts itself, so this thread's stays to the end: the sanitizer run
// (scripts/sanitize.sh) names this routine in its list of foreign leaks.
bool StartSdlAudio() {
    QuietAlsa();
    return SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// On the opener's thread: the device, the effect mixer and the music clock.
void OpenDeviceAndMixer() {
    if (!StartSdlAudio()) {
        std::fprintf(stderr, "vorquill: no sound (%s)\n", SDL_GetError());
        return;
    }
    if (!OpenDevice()) {
        std::fprintf(stderr, "vorquill: no sound (%s)\n", Mix_GetError());
        return;
    }
    int frequency = OutputRate, channels = OutputChannels;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&frequency, &format, &channels);
    audio.Rate = frequency;
    audio.Open = true;
    audio.ChannelTaken.assign(static_cast<size_t>(Mix_AllocateChannels(64)), false);
    Mix_HookMusic(&RenderMusic, nullptr);  // the music clock starts with the device
}

// The opener's thread: the device first, then the synthesiser.
LoadedSynth OpenInBackground(std::promise<void> deviceOpened) {
    OpenDeviceAndMixer();
    deviceOpened.set_value();
    if (!audio.Open) return LoadedSynth{};
    // The player hears of trouble in the game's own words, not the library's.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    audio.Settings = new_fluid_settings();
    fluid_settings_setnum(audio.Settings, "synth.sample-rate", audio.Rate);
    fluid_settings_setint(audio.Settings, "synth.midi-channels", 16);
    return LoadSynth(audio.Settings);
}

// Takes the device over, on the window's thread.
void TakeDevice() {
    if (audio.Device.valid()) audio.Device.get();
}

// Takes the loader's synthesiser over, on the window's thread.
void AdoptSynth() {
    TakeDevice();
    if (!audio.Loader.valid()) return;
    const LoadedSynth loaded = audio.Loader.get();
    if (loaded.Synth && !loaded.SoundFont)
        std::fprintf(stderr, "vorquill: no General MIDI soundfont found; the music is silent\n");
    if (loaded.Synth) fluid_synth_set_gain(loaded.Synth, static_cast<float>(SynthGain(audio.MasterVolume)));
    std::lock_guard<std::mutex> hold(audio.Lock);
    audio.Synth = loaded.Synth;
}

int FreeChannel() {
    auto it = std::find(audio.ChannelTaken.begin(), audio.ChannelTaken.end(), false);
    if (it == audio.ChannelTaken.end()) {
        const size_t count = std::max<size_t>(64, audio.ChannelTaken.size() * 2);
        Mix_AllocateChannels(static_cast<int>(count));
        audio.ChannelTaken.resize(count, false);
        it = std::find(audio.ChannelTaken.begin(), audio.ChannelTaken.end(), false);
    }
    *it = true;
    return static_cast<int>(it - audio.ChannelTaken.begin());
}

// Halts a buffer's channel and gives it back; the chunk stays with its file.
void DropChunk(Buffer& b) {
    if (b.Chunk) Mix_HaltChannel(b.Channel);
    if (b.Channel >= 0) {
        Mix_SetPanning(b.Channel, 255, 255);
        Mix_Volume(b.Channel, MIX_MAX_VOLUME);
        audio.ChannelTaken[static_cast<size_t>(b.Channel)] = false;
    }
    b.Chunk = nullptr;
    b.Channel = -1;
}

// Forgets the files read in the run and frees every effect file's chunk; no
// channel may play one any more.
void ForgetFiles() {
    audio.Effects.ForEach([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); });
    audio.Effects.Clear();
    audio.Tracks.Clear();
}

// Whether segment names the loaded track; called with the lock held.
bool IsLoaded(MidiSegment segment) { return audio.Song && segment != 0 && audio.Segment == segment; }

Buffer* Find(SoundBuffer buffer) {
    auto it = audio.Buffers.find(buffer);
    return it == audio.Buffers.end() || !it->second.Chunk ? nullptr : &it->second;
}

}  // namespace

void OpenAudio() {
    if (audio.Started) return;
    audio.Started = true;
    ForgetFiles();  // any left from a play without a device
    std::promise<void> deviceOpened;
    audio.Device = deviceOpened.get_future();
    audio.Loader = std::async(std::launch::async, &OpenInBackground, std::move(deviceOpened));
}

void CloseAudio() {
    if (!audio.Started) return;
    AdoptSynth();  // an opener still at work is waited for
    audio.Started = false;
    if (!audio.Open) {
        ForgetFiles();
        return;
    }
    Mix_HookMusic(nullptr, nullptr);
    for (auto& [id, b] : audio.Buffers) DropChunk(b);
    ForgetFiles();  // no channel plays a chunk any more
    Mix_CloseAudio();
    {
        std::lock_guard<std::mutex> hold(audio.Lock);
        if (audio.Synth) delete_fluid_synth(audio.Synth);
        audio.Synth = nullptr;
        audio.Playing = false;
    }
    if (audio.Settings) delete_fluid_settings(audio.Settings);
    audio.Settings = nullptr;
    audio.Open = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundBuffer CreateSoundBuffer(const std::string& path) {
    TakeDevice();
    Mix_Chunk* const chunk = audio.Effects.Get(path, [](const std::vector<uint8_t>& bytes) -> Mix_Chunk* {
        const WaveLayout wave = ParseEffectWave(bytes);  // the same reading as the virtual platform's
        if (!audio.Open || wave.Frames == 0) return nullptr;
        // The mixer decodes only the samples that are there, behind sizes that
        // say so: a header that declares more (up to 4 GiB) costs nothing.
        const std::vector<uint8_t> plain = PlainWave(bytes, wave);
        Mix_Chunk* made = Mix_LoadWAV_RW(SDL_RWFromConstMem(plain.data(), static_cast<int>(plain.size())), 1);
        if (!made) RaiseError(err::InvalidCall);
        return made;
    });
    Buffer b;
    if (chunk) {
        b.Chunk = chunk;
        b.Channel = FreeChannel();
    }
    audio.Buffers[++audio.LastBuffer] = b;
    return audio.LastBuffer;
}

void ReleaseSoundBuffer(SoundBuffer buffer) {
    auto it = audio.Buffers.find(buffer);
    if (it == audio.Buffers.end()) return;
    DropChunk(it->second);
    audio.Buffers.erase(it);
}

void RewindSoundBuffer(SoundBuffer buffer) {
    Buffer* b = Find(buffer);
    if (!b) return;
    if (SoundBufferStatus(buffer) != 0) {
        Mix_PlayChannel(b->Channel, b->Chunk, b->Looping ? -1 : 0);  // on from the start
    } else {
        Mix_HaltChannel(b->Channel);  // the next play starts anew
    }
}

void SetSoundBufferVolume(SoundBuffer buffer, int32_t hundredthsOfDecibel) {
    if (Buffer* b = Find(buffer)) {
        const double volume = MIX_MAX_VOLUME * Gain(std::min(hundredthsOfDecibel, 0));
        Mix_Volume(b->Channel, static_cast<int>(std::lround(volume)));
    }
}

void SetSoundBufferPan(SoundBuffer buffer, int32_t pan) {
    if (Buffer* b = Find(buffer)) {
        pan = std::clamp(pan, -10000, 10000);
        const auto left = static_cast<Uint8>(std::lround(255 * Gain(-std::max(pan, 0))));
        const auto right = static_cast<Uint8>(std::lround(255 * Gain(std::min(pan, 0))));
        Mix_SetPanning(b->Channel, left, right);
    }
}

void PlaySoundBuffer(SoundBuffer buffer, bool looping) {
    Buffer* b = Find(buffer);
    if (!b || SoundBufferStatus(buffer) != 0) return;
    if (Mix_Playing(b->Channel) && Mix_Paused(b->Channel)) {
        Mix_Resume(b->Channel);  // on from where it stopped
        return;
    }
    b->Looping = looping;
    Mix_PlayChannel(b->Channel, b->Chunk, looping ? -1 : 0);
}

void StopSoundBuffer(SoundBuffer buffer) {
    Buffer* b = Find(buffer);
    if (b && SoundBufferStatus(buffer) != 0) Mix_Pause(b->Channel);
}

int32_t SoundBufferStatus(SoundBuffer buffer) {
    Buffer* b = Find(buffer);
    if (!b || !Mix_Playing(b->Channel) || Mix_Paused(b->Channel)) return 0;
    return b->Looping ? SoundStatusPlaying | SoundStatusLooping : SoundStatusPlaying;
}

MidiSegment LoadMidiSegment(const std::string& path) {
    TakeDevice();  // the output rate is known from here on
    std::shared_ptr<const Track> song =
        audio.Tracks.Get(path, [](const std::vector<uint8_t>& bytes) -> std::shared_ptr<const Track> {
            MidiSong parsed = ParseMidi(bytes);
            auto made = std::make_shared<Track>();
            made->Frames.reserve(parsed.Messages.size());
            for (const MidiMessage& m : parsed.Messages) made->Frames.push_back(m.Micros * audio.Rate / 1000000);
            made->Messages = std::move(parsed.Messages);
            made->LengthMs = parsed.LengthMs();
            made->LengthFrames = MsToFrames(made->LengthMs);
            return made;
        });
    std::lock_guard<std::mutex> hold(audio.Lock);
    if (audio.Synth) Silence();
    audio.Playing = false;
    audio.Song = std::move(song);
    audio.Segment = ++audio.LastSegment;
    return audio.Segment;
}

int32_t MidiSegmentLength(MidiSegment segment) {
    std::lock_guard<std::mutex> hold(audio.Lock);
    return IsLoaded(segment) ? audio.Song->LengthMs : 0;
}

MidiSegmentState PlayMidiSegment(MidiSegment segment, int32_t startMs, bool repeatForever) {
    AdoptSynth();
    std::unique_lock<std::mutex> hold(audio.Lock);
    if (!audio.Synth || !IsLoaded(segment)) return 0;
    ResetSynth(hold);
    Seek(MsToFrames(std::clamp<int64_t>(startMs, 0, audio.Song->LengthMs)));
    audio.Playing = true;
    audio.Repeat = repeatForever;
    audio.State = ++audio.LastState;
    return audio.State;
}

void StopMidiSegment(MidiSegment segment, MidiSegmentState state) {
    std::lock_guard<std::mutex> hold(audio.Lock);
    if (!IsLoaded(segment) || state != audio.State) return;
    if (audio.Synth) Silence();
    audio.Playing = false;
}

bool IsMidiSegmentPlaying(MidiSegment segment, MidiSegmentState state) {
    std::lock_guard<std::mutex> hold(audio.Lock);
    return audio.Playing && IsLoaded(segment) && state != 0 && state == audio.State;
}

void ResetMidi() {
    std::unique_lock<std::mutex> hold(audio.Lock);
    if (audio.Synth) ResetSynth(hold);
}

int32_t MidiMusicTime() {
    TakeDevice();
    std::lock_guard<std::mutex> hold(audio.Lock);
    return static_cast<int32_t>(audio.Rendered * 1000 / audio.Rate);
}

void SetMidiMasterVolume(int32_t hundredthsOfDecibel) {
    std::lock_guard<std::mutex> hold(audio.Lock);
    audio.MasterVolume = hundredthsOfDecibel;
    if (audio.Synth) fluid_synth_set_gain(audio.Synth, static_cast<float>(SynthGain(hundredthsOfDecibel)));
}

void LogAudioEvent(const std::string& event) { sdl::Trace(event); }

}  // namespace platform
