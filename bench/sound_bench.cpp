// PlaySoundEffect of an effect already read (each effect file is read and
// decoded once, at its first play): taking the next channel, a new buffer of
// the kept samples and starting it, as every effect does on the frame that
// plays it. Built twice: into vorquill-bench on the virtual platform (the ring
// upkeep and the kept file's look-up) and into vorquill-sound-bench on the real
// one, with SDL's silent "dummy" sound driver (adding SDL_mixer's channel start).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "support/music.h"
#include "support/sound_effects.h"
#include "tests/audio/audio_fixtures.h"
#include "tests/test_support/work_folder.h"

namespace {

// A working folder with a 16-bit mono effect of the given length and rate, in
// a file of its own; its program path.
std::string PrepareEffect(double seconds, int32_t rate) {
    static bool ready = false;
    if (!ready) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        static const testing_support::WorkFolder folder("sound-bench");  // removed when the run ends
        support::InitSound();
        ready = true;
    }
    const std::string name = "bench-" + std::to_string(static_cast<int>(seconds * 1000)) + "-" + std::to_string(rate);
    audio_fixtures::WriteFile("vqdat/sfx/" + name + ".dat", audio_fixtures::WaveTone(seconds, rate));
    return "vqdat\\sfx\\" + name + ".dat";
}

void PlaySoundEffectBench(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0)) / 1000.0;
    const auto rate = static_cast<int32_t>(state.range(1));
    const std::string effect = PrepareEffect(seconds, rate);
    support::PlaySoundEffect(effect);  // its first play reads it
    for (auto _ : state) support::PlaySoundEffect(effect);
    state.SetLabel(std::to_string(static_cast<int>(seconds * rate * 2 + 44)) + " bytes");
}
// Milliseconds of sound and samples a second; the mixer runs at 44.1 kHz, so
// a 22.05 kHz effect is resampled as it is first decoded.
BENCHMARK(PlaySoundEffectBench)
    ->ArgNames({"ms", "rate"})
    ->Args({100, 22050})
    ->Args({500, 22050})
    ->Args({2000, 22050})
    ->Args({500, 44100})
    ->Unit(benchmark::kMicrosecond);

// PlayMusic: stopping the track before, reading and parsing the MIDI file and
// starting it from a reset synthesiser.
void PlayMusicBench(benchmark::State& state) {
    PrepareEffect(0.1, 22050);
    audio_fixtures::WriteFile("vqdat/thm/1.dat", audio_fixtures::Song(60000));
    for (auto _ : state) support::PlayMusic("vqdat\\thm\\1.dat", 0, -1);
    support::StopMusic();
}
BENCHMARK(PlayMusicBench)->Unit(benchmark::kMicrosecond);

}  // namespace
