/*
 * Reads a sound-effect source into a SoundEffect and renders it to 16-bit samples. ReadSoundEffect
 * turns each line into a voice, a peak or an echo setting, and ParseVoice reads a voice's key
 * value pairs. RenderSoundEffect renders every voice into one shared floating-point mix. For each
 * voice, RenderVoice sweeps the pitch, adds arpeggio and vibrato, passes the oscillator or held
 * noise through an optional low-pass, and shapes it with the envelope. The mix then gets its
 * echoes, is scaled so its loudest sample reaches Peak, and fades out over its last samples.
 */
#include "tools/assetgen/sound_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/text_source.h"
#include "tools/assetgen/wave_file.h"

namespace assetgen {
namespace {

Waveform ParseWaveform(const std::string& path, int line, const std::string& w) {
    if (w == "sine") return Waveform::Sine;
    if (w == "square") return Waveform::Square;
    if (w == "triangle") return Waveform::Triangle;
    if (w == "saw") return Waveform::Saw;
    if (w == "noise") return Waveform::Noise;
    Fail(path, line, "unknown waveform: " + w);
}

std::vector<double> ParseList(const std::string& path, int line, const std::string& w) {
    std::vector<double> values;
    std::string::size_type from = 0;
    // Splits at commas, so "0,4,7" gives 0, 4 and 7. The loop runs once past the last comma, so an
    // empty item such as a trailing comma fails as not a number.
    while (from <= w.size()) {
        auto comma = w.find(',', from);
        if (comma == std::string::npos) comma = w.size();
        values.push_back(ParseNumber(path, line, w.substr(from, comma - from)));
        from = comma + 1;
    }
    return values;
}

Voice ParseVoice(const std::string& path, const SourceLine& l) {
    // Words come as voice, WAVE and then key value pairs, so the count must be even; "voice square
    // len 0.2" has four.
    if (l.Words.size() < 2 || l.Words.size() % 2 != 0) Fail(path, l.Number, "voice WAVE then key value pairs");
    Voice v;
    v.Wave = ParseWaveform(path, l.Number, l.Words[1]);
    for (size_t i = 2; i + 1 < l.Words.size(); i += 2) {
        const std::string& key = l.Words[i];
        const std::string& value = l.Words[i + 1];
        auto num = [&] { return ParseNumber(path, l.Number, value); };
        if (key == "at") v.Start = num();
        else if (key == "len") v.Length = num();
        else if (key == "freq") {
            // "freq 880>220" sweeps from 880 to 220 Hz; without ">" the end pitch equals the
            // start.
            auto arrow = value.find('>');
            v.Freq = ParseNumber(path, l.Number, value.substr(0, arrow));
            v.FreqEnd = arrow == std::string::npos ? v.Freq : ParseNumber(path, l.Number, value.substr(arrow + 1));
        } else if (key == "sweep") {
            if (value != "lin" && value != "exp") Fail(path, l.Number, "sweep is lin or exp");
            v.LinearSweep = value == "lin";
        } else if (key == "duty") v.Duty = num();
        else if (key == "attack") v.Attack = num();
        else if (key == "decay") v.Decay = num();
        else if (key == "release") v.Release = num();
        else if (key == "gain") v.Gain = num();
        else if (key == "vibrato") v.VibratoRate = num();
        else if (key == "depth") v.VibratoDepth = num();
        else if (key == "arp") v.Arpeggio = ParseList(path, l.Number, value);
        else if (key == "arpstep") v.ArpeggioStep = num();
        else if (key == "lowpass") v.LowPass = num();
        else Fail(path, l.Number, "unknown voice key: " + key);
    }
    // Checked after all keys, so defaults count too; the exponential sweep divides FreqEnd by
    // Freq.
    if (v.Length <= 0 || v.Freq <= 0 || v.FreqEnd <= 0) Fail(path, l.Number, "length and pitch must be above 0");
    return v;
}

// A small deterministic noise source (the same effect always sounds the same).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state lies in [0, 2^32), and dividing by 2^31 gives [0, 2), so the value lies in
        // [-1, 1).
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }
private:
    uint32_t state_;
};

// Softens a jump of the waveform at phase 0 over one sample on either side
// (polynomial band-limiting), which keeps square and saw waves from aliasing.
double Blep(double phase, double step) {
    // Just after the jump, x runs from 0 to 1 and the result from -1 to 0; step 0.1 and phase 0.05
    // give x 0.5 and -0.25.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        const double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

double Oscillator(Waveform wave, double phase, double duty, double step) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2 * std::numbers::pi * phase);
        case Waveform::Square: {
            // The phase is measured from the drop at duty and wrapped into [0, 1), so the same
            // Blep smooths the falling edge; duty 0.25 at phase 0.1 gives 0.85.
            double falling = phase - duty;
            falling -= std::floor(falling);
            return (phase < duty ? 1.0 : -1.0) + Blep(phase, step) - Blep(falling, step);
        }
        case Waveform::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Waveform::Saw: return 2 * phase - 1 - Blep(phase, step);
        case Waveform::Noise: break;
    }
    return 0;
}

void RenderVoice(const Voice& v, uint32_t seed, std::vector<double>& mix) {
    const int first = static_cast<int>(std::lround(v.Start * kSampleRate));
    // At Start 0.1 s and Length 0.05 s, the voice covers samples 4410 to 6614, and a shorter mix
    // grows to 6615.
    const int count = static_cast<int>(std::lround(v.Length * kSampleRate));
    if (static_cast<int>(mix.size()) < first + count) mix.resize(first + count, 0.0);
    Noise noise(seed);
    double phase = 0, held = noise.Next(), filtered = 0;
    // This is the one-pole coefficient: 1000 Hz gives about 0.13, and LowPass 0 gives 1, which
    // passes s unchanged.
    const double alpha = v.LowPass > 0 ? 1 - std::exp(-2 * std::numbers::pi * v.LowPass / kSampleRate) : 1;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double u = static_cast<double>(i) / count;
        // u runs from 0 to 1 over the voice; halfway from 440 to 880 Hz is 660 Hz linear but about
        // 622 Hz exponential.
        double freq = v.LinearSweep ? v.Freq + (v.FreqEnd - v.Freq) * u : v.Freq * std::pow(v.FreqEnd / v.Freq, u);
        double semis = 0;
        // Arpeggio steps cycle every ArpeggioStep seconds; arp 0,4,7 with step 0.05 at t 0.12
        // picks index 2, which adds 7 semitones.
        if (!v.Arpeggio.empty()) semis += v.Arpeggio[static_cast<size_t>(t / v.ArpeggioStep) % v.Arpeggio.size()];
        if (v.VibratoRate > 0) semis += v.VibratoDepth * std::sin(2 * std::numbers::pi * v.VibratoRate * t);
        freq *= std::pow(2.0, semis / 12);
        phase += freq / kSampleRate;
        double s;
        if (v.Wave == Waveform::Noise) {
            // The test comes before the wrap below, so noise draws a new value each time the phase
            // passes a whole period, which happens Freq times a second.
            if (phase >= 1) held = noise.Next();
            s = held;
        } else {
            s = Oscillator(v.Wave, phase - std::floor(phase), v.Duty, std::min(0.5, freq / kSampleRate));
        }
        phase -= std::floor(phase);
        filtered += alpha * (s - filtered);
        double level = v.Gain;
        // The level rises linearly over Attack, decays exponentially, and falls linearly to 0 over
        // the last Release seconds; with Length 0.1 and Release 0.01, t 0.095 halves it.
        if (v.Attack > 0 && t < v.Attack) level *= t / v.Attack;
        if (v.Decay > 0) level *= std::exp(-t / v.Decay);
        const double left = v.Length - t;
        if (v.Release > 0 && left < v.Release) level *= left / v.Release;
        mix[first + i] += filtered * level;
    }
}

}  // namespace

SoundEffect ReadSoundEffect(const std::string& path) {
    SoundEffect effect;
    for (const SourceLine& l : ReadSourceLines(path)) {
        if (l.Words.empty()) continue;
        const std::string& key = l.Words[0];
        if (key == "voice") {
            effect.Voices.push_back(ParseVoice(path, l));
        } else if (key == "peak" && l.Words.size() == 2) {
            effect.Peak = ParseNumber(path, l.Number, l.Words[1]);
        } else if (key == "echo" && l.Words.size() == 4) {
            effect.EchoDelay = ParseNumber(path, l.Number, l.Words[1]);
            effect.EchoGain = ParseNumber(path, l.Number, l.Words[2]);
            effect.EchoCount = ParseInteger(path, l.Number, l.Words[3]);
        } else {
            Fail(path, l.Number, "expected voice, peak P or echo DELAY GAIN COUNT");
        }
    }
    if (effect.Voices.empty()) Fail(path, 1, "an effect needs at least one voice");
    if (effect.Peak <= 0 || effect.Peak > 1) Fail(path, 1, "peak must lie in (0, 1]");
    return effect;
}

std::vector<int16_t> RenderSoundEffect(const SoundEffect& effect) {
    std::vector<double> mix;
    // Voice i is seeded with i + 1, so noise voices differ from each other but every render comes
    // out the same.
    for (size_t i = 0; i < effect.Voices.size(); ++i) RenderVoice(effect.Voices[i], static_cast<uint32_t>(i + 1), mix);
    if (effect.EchoCount > 0 && effect.EchoDelay > 0) {
        const size_t delay = static_cast<size_t>(std::lround(effect.EchoDelay * kSampleRate));
        const size_t dry = mix.size();
        // Echoes read mix[i - delay] after earlier echoes were added, so each echo feeds the next.
        // With delay 4410, a sound at sample 0 recurs at 4410 and 8820 with gain EchoGain and then
        // its square.
        mix.resize(dry + delay * effect.EchoCount, 0.0);
        for (size_t i = delay; i < mix.size(); ++i) mix[i] += mix[i - delay] * effect.EchoGain;
    }
    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::abs(s));
    // Peak 0.8 with loudest 2.0 gives a scale of about 13107, so that sample becomes 26214; a
    // silent mix gives scale 0 and all zeros.
    const double scale = loudest > 0 ? effect.Peak * 32767 / loudest : 0;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
    // The last few milliseconds fade to silence so that no effect ends in a click.
    const size_t tail = std::min<size_t>(out.size(), kSampleRate / 200);
    for (size_t i = 0; i < tail; ++i) {
        // The i-th sample from the end is scaled by i / tail, so the last sample becomes 0; tail
        // is 220 samples, or the whole effect if it is shorter.
        auto& s = out[out.size() - 1 - i];
        s = static_cast<int16_t>(std::lround(s * static_cast<double>(i) / tail));
    }
    return out;
}

}  // namespace assetgen
