/*
 * Synthesises sound by mixing tones and filtered noise into a buffer of float samples. A clip
 * starts as silence from MakeBuffer, AddTone and AddNoise add sounds to it, and Normalise sets the
 * final loudness. Both generators shape their samples with the same envelope and store them
 * through Put, which deals with the buffer ends. Overlapping sounds can sum past 1, so Normalise
 * belongs after the last of them.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double WaveValue(const Wave wave, const double phase) {
    // `phase` counts cycles; only its fractional part matters.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return std::sin(2.0 * kPi * cycle);
    case Wave::Triangle: return cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle;
    case Wave::Bell:
        // The 3.01 partial does not repeat once per cycle, so it must use `phase`: with `cycle` it
        // would jump at each wrap.
        return 0.70 * std::sin(2.0 * kPi * cycle) + 0.20 * std::sin(2.0 * kPi * 2.0 * phase) +
               0.10 * std::sin(2.0 * kPi * 3.01 * phase);
    }
    return 0.0;
}

// Level of the envelope `t` seconds after the note starts.
double EnvelopeLevel(const double t, const double attack, const double decay, const double sustain, const double length,
                     const double release) {
    // The level while the note is held. Rise and fall meet at `attack`, where the exponential is
    // 1; with sustain 0, about 0.37 is left one `decay` later.
    const auto held = [&](const double time) {
        const double rise = attack > 0.0 ? std::min(1.0, time / attack) : 1.0;
        if (decay <= 0.0 || time <= attack) {
            return rise;
        }
        return sustain + (1.0 - sustain) * std::exp(-(time - attack) / decay);
    };
    if (t < length) {
        return held(t);
    }
    if (release <= 0.0) {
        return 0.0;
    }
    // A raised-cosine fade from the level reached at `length` down to zero.
    const double x = std::min(1.0, (t - length) / release);
    return held(length) * 0.5 * (1.0 + std::cos(kPi * x));
}

void Put(Buffer& buffer, const long index, const float value, const bool wrap) {
    const long size = static_cast<long>(buffer.samples.size());
    if (wrap) {
        // The C++ remainder keeps the sign of `index`, hence the added size: in 10 samples, -1
        // becomes 9 and 12 becomes 2.
        buffer.samples[static_cast<std::size_t>(((index % size) + size) % size)] += value;
    } else if (index >= 0 && index < size) {
        buffer.samples[static_cast<std::size_t>(index)] += value;
    }
}

}  // namespace

Buffer MakeBuffer(const int sampleRate, const double seconds) {
    Buffer buffer;
    buffer.sampleRate = sampleRate;
    buffer.samples.assign(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0f);
    return buffer;
}

double Seconds(const Buffer& buffer) { return static_cast<double>(buffer.samples.size()) / buffer.sampleRate; }

void AddTone(Buffer& buffer, const Tone& tone, const bool wrap) {
    const double rate = buffer.sampleRate;
    const long first = std::lround(tone.start * rate);
    const long count = std::lround((tone.length + tone.release) * rate);
    const double endFreq = tone.endFreq > 0.0 ? tone.endFreq : tone.freq;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Stays at 1 through the release, so the pitch rests at `endFreq`. Halfway from 440 to 880
        // Hz the formula below gives about 622 Hz.
        const double glide = std::min(1.0, t / tone.length);
        // Exponential glide: equal steps in pitch.
        const double freq = tone.freq * std::pow(endFreq / tone.freq, glide);
        const double level = EnvelopeLevel(t, tone.attack, tone.decay, tone.sustain, tone.length, tone.release);
        Put(buffer, first + i, static_cast<float>(tone.gain * level * WaveValue(tone.wave, phase)), wrap);
        // Summing small steps keeps the wave continuous while the frequency changes; computing
        // freq * t afresh would make the phase jump ahead.
        phase += freq / rate;
    }
}

void AddNoise(Buffer& buffer, const Noise& noise, const bool wrap) {
    const double rate = buffer.sampleRate;
    const long first = std::lround(noise.start * rate);
    const long count = std::lround((noise.length + noise.release) * rate);
    // Xorshift never leaves zero, so a zero seed would give a constant instead of noise.
    std::uint32_t state = noise.seed != 0 ? noise.seed : 1;
    double low = 0.0;
    double lower = 0.0;
    for (long i = 0; i < count; ++i) {
        // xorshift32: the same noise on every machine.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483647.5 - 1.0;
        const double t = static_cast<double>(i) / rate;
        const double glide = std::min(1.0, t / noise.length);
        const double cutoff = noise.cutoffStart * std::pow(noise.cutoffEnd / noise.cutoffStart, glide);
        // The share of the remaining difference each filter stage covers per sample. At 44100 Hz,
        // a 6000 Hz cutoff gives about 0.57 and 300 Hz about 0.04.
        const double alpha = 1.0 - std::exp(-2.0 * kPi * cutoff / rate);
        // Two one-pole stages for a softer slope.
        low += alpha * (white - low);
        lower += alpha * (low - lower);
        const double level = EnvelopeLevel(t, noise.attack, noise.decay, 0.0, noise.length, noise.release);
        Put(buffer, first + i, static_cast<float>(noise.gain * level * lower), wrap);
    }
}

void Normalise(Buffer& buffer, const float peak) {
    float largest = 0.0f;
    for (const float s : buffer.samples) {
        largest = std::max(largest, std::fabs(s));
    }
    // A silent or empty buffer stays as it is, which also avoids dividing by zero.
    if (largest <= 0.0f) {
        return;
    }
    const float scale = peak / largest;
    for (float& s : buffer.samples) {
        s *= scale;
    }
}

double NoteHz(const int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace soundgen
