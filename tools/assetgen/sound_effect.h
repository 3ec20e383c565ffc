// A sound effect described by a few voices (waveform, pitch sweep, envelope,
// noise) and rendered to 16-bit samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Voice {
    Waveform Wave = Waveform::Square;
    double Start = 0;          // seconds from the effect's start
    double Length = 0.1;       // seconds
    double Freq = 440;         // Hz at the start (noise: how often a new value is drawn)
    double FreqEnd = 440;      // Hz at the end
    bool LinearSweep = false;  // otherwise the pitch glides exponentially
    double Duty = 0.5;         // square waves: part of the period that is high
    double Attack = 0.002;     // seconds of linear rise
    double Decay = 0;          // seconds for the level to fall to 1/e; 0 = none
    double Release = 0.01;     // seconds of linear fall at the end
    double Gain = 1;
    double VibratoRate = 0;    // Hz
    double VibratoDepth = 0;   // semitones
    std::vector<double> Arpeggio;  // semitone steps cycled every ArpeggioStep
    double ArpeggioStep = 0.05;
    double LowPass = 0;        // Hz of a one-pole low-pass; 0 = none
};

struct SoundEffect {
    std::vector<Voice> Voices;
    double Peak = 0.8;         // the loudest sample, as a fraction of full scale
    double EchoDelay = 0;      // seconds; 0 = no echo
    double EchoGain = 0;
    int EchoCount = 0;
};

SoundEffect ReadSoundEffect(const std::string& path);
std::vector<int16_t> RenderSoundEffect(const SoundEffect& effect);

}  // namespace assetgen
