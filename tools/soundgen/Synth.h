#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// Mono samples in -1..1 at a fixed rate.
struct Buffer {
    int sampleRate = 44100;
    std::vector<float> samples;
};

Buffer MakeBuffer(int sampleRate, double seconds);
double Seconds(const Buffer& buffer);

enum class Wave { Sine, Triangle, Bell };

// One note: an attack rise, an exponential fall towards the sustain level,
// then a release fade after `length` seconds. The frequency may glide.
struct Tone {
    double start = 0.0;    // seconds from the start of the buffer
    double length = 0.1;   // seconds before the release begins
    double freq = 440.0;   // Hz at the start
    double endFreq = 0.0;  // Hz at the end of `length`; 0 keeps `freq`
    Wave wave = Wave::Sine;
    double attack = 0.005;  // seconds
    double decay = 0.0;     // time constant in seconds; 0 holds the level
    double sustain = 0.0;   // level the decay falls towards
    double release = 0.03;  // seconds
    float gain = 1.0f;
};

// Filtered white noise whose low-pass cutoff sweeps from one value to another.
struct Noise {
    double start = 0.0;
    double length = 0.3;
    double cutoffStart = 6000.0;
    double cutoffEnd = 300.0;
    double attack = 0.002;
    double decay = 0.1;
    double release = 0.05;
    float gain = 1.0f;
    std::uint32_t seed = 1;
};

// Adds a sound into the buffer. With `wrap`, whatever runs past the end
// continues at the start, so a looped buffer has no seam.
void AddTone(Buffer& buffer, const Tone& tone, bool wrap = false);
void AddNoise(Buffer& buffer, const Noise& noise, bool wrap = false);

// Scales the buffer so that its largest sample has the given magnitude.
void Normalise(Buffer& buffer, float peak);

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(int midiNote);

}  // namespace soundgen
