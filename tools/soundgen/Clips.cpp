/*
 * Synthesises the game's sounds from tones and noise and lists them by name. Each clip function
 * makes an empty buffer, mixes its layers into it and passes it through Finish as the last step.
 * The effects share one sample rate and peak; the music has its own and mixes its notes with
 * wrap-around so that it can loop. AllClips pairs the names with the functions, so a clip is built
 * only when its function is called.
 */
#include "Clips.h"

namespace soundgen {

namespace {

constexpr int kEffectRate = 44100;
// Half the effects' rate halves the samples of the longest clip: 20 s take 441,000 instead of
// 882,000.
constexpr int kMusicRate = 22050;
// A level in decibels becomes a factor as 10^(dB/20): -3 gives 0.708 and -6 gives about 0.5.
constexpr float kEffectPeak = 0.708f;  // -3 dBFS
constexpr float kMusicPeak = 0.5f;     // -6 dBFS

// MIDI note numbers.
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
// An octave is 12 numbers, so adding or subtracting 12 keeps the note's name; the music shifts its
// chords that way.
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83;
constexpr int C6 = 84, E6 = 88, B6 = 95;

// Comes after the last layer, since the peak is that of the whole mix. The gains inside a clip
// therefore set the balance between its layers, not its final loudness.
Buffer Finish(Buffer buffer, const float peak) {
    Normalise(buffer, peak);
    return buffer;
}

// Two quick rising bell notes: a group drops into place.
Buffer MergeMatch() {
    // The effect buffers are longer than start, length and release of any of their layers added
    // up, here 0.05 + 0.14 + 0.09 = 0.28 of 0.30 s. Lengthening a note means checking this sum
    // again.
    Buffer b = MakeBuffer(kEffectRate, 0.30);
    AddTone(b, {.start = 0.00, .length = 0.05, .freq = NoteHz(E5), .wave = Wave::Bell, .decay = 0.05, .release = 0.04});
    AddTone(b, {.start = 0.05, .length = 0.14, .freq = NoteHz(B5), .wave = Wave::Bell, .decay = 0.07, .release = 0.09});
    return Finish(b, kEffectPeak);
}

// A short soft pick-up blip.
Buffer SelectMatch() {
    Buffer b = MakeBuffer(kEffectRate, 0.10);
    AddTone(b, {.length = 0.06,
                .freq = NoteHz(A5),
                .endFreq = NoteHz(C6),
                .wave = Wave::Triangle,
                .attack = 0.003,
                .decay = 0.03,
                .release = 0.03,
                .gain = 0.8f});
    // The same three-semitone glide an octave lower, in the default wave and quieter, gives the
    // blip some body.
    AddTone(b,
            {.length = 0.06, .freq = NoteHz(A4), .endFreq = NoteHz(C5), .decay = 0.03, .release = 0.03, .gain = 0.5f});
    return Finish(b, kEffectPeak);
}

// Two falling dull notes, slightly detuned: not this one.
Buffer WrongMatch() {
    Buffer b = MakeBuffer(kEffectRate, 0.40);
    // The second copy is 1.2% sharp, about a fifth of a semitone. At 233.1 Hz the two lie 2.8 Hz
    // apart and beat against each other, which makes the sound sour.
    for (const double detune : {1.0, 1.012}) {
        AddTone(b, {.start = 0.00,
                    .length = 0.12,
                    .freq = 233.1 * detune,
                    .endFreq = 220.0 * detune,
                    .wave = Wave::Triangle,
                    .attack = 0.004,
                    .decay = 0.15,
                    .sustain = 0.3,
                    .release = 0.03,
                    .gain = 0.5f});
        // Starts at 0.15 s, the first note's length plus its release (0.12 + 0.03). It falls by
        // about two semitones, the first note by one.
        AddTone(b, {.start = 0.15,
                    .length = 0.16,
                    .freq = 185.0 * detune,
                    .endFreq = 165.0 * detune,
                    .wave = Wave::Triangle,
                    .attack = 0.004,
                    .decay = 0.12,
                    .release = 0.08,
                    .gain = 0.5f});
    }
    return Finish(b, kEffectPeak);
}

// A noise burst over a falling thump: a link bursts.
Buffer ExplosionMatch() {
    Buffer b = MakeBuffer(kEffectRate, 0.60);
    // The falling cutoff darkens the burst from a crack to a rumble. The seed is a constant, so
    // every build of the clip asks for the same noise.
    AddNoise(b, {.length = 0.45,
                 .cutoffStart = 7000.0,
                 .cutoffEnd = 250.0,
                 .attack = 0.002,
                 .decay = 0.11,
                 .release = 0.1,
                 .gain = 1.0f,
                 .seed = 0x5EED1u});
    // Shorter than the noise and at half its gain, so the thump sits under the start of the burst.
    AddTone(
        b,
        {.length = 0.30, .freq = 140.0, .endFreq = 45.0, .attack = 0.003, .decay = 0.10, .release = 0.1, .gain = 0.5f});
    return Finish(b, kEffectPeak);
}

// The classic two-step coin ding, with a sparkle on top.
Buffer WinCoin() {
    Buffer b = MakeBuffer(kEffectRate, 0.80);
    AddTone(b, {.start = 0.00,
                .length = 0.08,
                .freq = NoteHz(B5),
                .wave = Wave::Bell,
                .attack = 0.002,
                .decay = 0.2,
                .sustain = 0.6,
                .release = 0.02});
    // Starts as the first note's length ends, five semitones higher, and rings about seven times
    // as long.
    AddTone(b, {.start = 0.08,
                .length = 0.55,
                .freq = NoteHz(E6),
                .wave = Wave::Bell,
                .attack = 0.002,
                .decay = 0.18,
                .release = 0.15});
    // The sparkle is a fifth above the E6 and starts with it; its low gain lets it colour the note
    // instead of sounding as a third one.
    AddTone(b, {.start = 0.08,
                .length = 0.30,
                .freq = NoteHz(B6),
                .attack = 0.002,
                .decay = 0.08,
                .release = 0.1,
                .gain = 0.25f});
    return Finish(b, kEffectPeak);
}

// A soft falling pop: a group is let go.
Buffer Release() {
    Buffer b = MakeBuffer(kEffectRate, 0.14);
    AddTone(b, {.length = 0.09, .freq = 520.0, .endFreq = 360.0, .attack = 0.003, .decay = 0.04, .release = 0.04});
    return Finish(b, kEffectPeak);
}

// A low falling thud: the group goes back to the deck.
Buffer ReleaseWrong() {
    Buffer b = MakeBuffer(kEffectRate, 0.24);
    AddTone(b, {.length = 0.16,
                .freq = 330.0,
                .endFreq = 196.0,
                .wave = Wave::Triangle,
                .attack = 0.004,
                .decay = 0.08,
                .release = 0.06,
                .gain = 0.8f});
    // Both ends of this glide are half those of the layer above (165 to 98 against 330 to 196), so
    // it stays an octave below all the way down.
    AddTone(b, {.length = 0.16,
                .freq = 165.0,
                .endFreq = 98.0,
                .attack = 0.004,
                .decay = 0.08,
                .release = 0.06,
                .gain = 0.5f});
    return Finish(b, kEffectPeak);
}

// A rising arpeggio that ends on a ringing major chord.
Buffer Victory() {
    Buffer b = MakeBuffer(kEffectRate, 1.60);
    const int arpeggio[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        // The notes start at 0, 0.11, 0.22 and 0.33 s. The chord at 0.46 s follows after a
        // slightly longer step, so moving the spacing means moving the chord too.
        AddTone(b, {.start = 0.11 * i,
                    .length = 0.10,
                    .freq = NoteHz(arpeggio[i]),
                    .wave = Wave::Bell,
                    .decay = 0.12,
                    .sustain = 0.3,
                    .release = 0.05,
                    .gain = 0.8f});
    }
    // The arpeggio's own notes, now together. Each has a lower gain than before because four of
    // them add up.
    for (const int note : {C5, E5, G5, C6}) {
        AddTone(b, {.start = 0.46,
                    .length = 0.75,
                    .freq = NoteHz(note),
                    .wave = Wave::Bell,
                    .attack = 0.01,
                    .decay = 0.45,
                    .sustain = 0.1,
                    .release = 0.35,
                    .gain = 0.45f});
    }
    // An octave below the lowest bell, to give the chord a floor.
    AddTone(b, {.start = 0.46,
                .length = 0.75,
                .freq = NoteHz(C4),
                .wave = Wave::Triangle,
                .attack = 0.01,
                .decay = 0.5,
                .release = 0.35,
                .gain = 0.4f});
    return Finish(b, kEffectPeak);
}

// A papery swish and a little rising pop: the box opens.
Buffer OpenBox() {
    Buffer b = MakeBuffer(kEffectRate, 0.40);
    // The cutoff rises here, the reverse of the explosion, so the swish opens up.
    AddNoise(b, {.length = 0.20,
                 .cutoffStart = 900.0,
                 .cutoffEnd = 3500.0,
                 .attack = 0.04,
                 .decay = 0.12,
                 .release = 0.08,
                 .gain = 1.0f,
                 .seed = 0xB0Bu});
    // Starts at 0.16 s, before the swish's 0.20 s are over, so the two sounds join without a gap.
    AddTone(b, {.start = 0.16,
                .length = 0.08,
                .freq = NoteHz(G4),
                .endFreq = NoteHz(D5),
                .attack = 0.003,
                .decay = 0.05,
                .release = 0.06,
                .gain = 0.6f});
    return Finish(b, kEffectPeak);
}

// A short bright ding: a coin reaches the counter.
Buffer CoinMove() {
    Buffer b = MakeBuffer(kEffectRate, 0.30);
    // The same E6 and B6 pair that ends the win sound, but much shorter.
    AddTone(b,
            {.length = 0.18, .freq = NoteHz(E6), .wave = Wave::Bell, .attack = 0.002, .decay = 0.07, .release = 0.1});
    AddTone(b, {.length = 0.10, .freq = NoteHz(B6), .attack = 0.002, .decay = 0.04, .release = 0.08, .gain = 0.3f});
    return Finish(b, kEffectPeak);
}

// Eight bars at 96 beats a minute (20 s): C, G, Am, F, two bars each, with a
// pad, a bass, a quiet arpeggio and a bell melody. Every note is mixed with
// wrap-around, so the end flows into the start.
Buffer BackgroundMusic() {
    constexpr double beat = 60.0 / 96.0;
    constexpr int bars = 8;
    // 32 beats of 0.625 s make exactly 20 s. No room is added for a tail, because any extra time
    // would be heard as a gap at the loop point.
    Buffer b = MakeBuffer(kMusicRate, bars * 4 * beat);

    // The root is the bass note; the tones, listed from low to high, serve both the pad and the
    // arpeggio.
    struct Chord {
        int root;
        int tones[3];
    };
    // The tones are arranged so that neighbouring chords lie close together: G goes down to B
    // below C4 and keeps the G4 of the C chord, and Am and F share C4 and A4. The roots lie two
    // octaves lower.
    const Chord chords[4] = {
        {C4 - 24, {C4, E4, G4}},
        {G4 - 24, {B4 - 12, D4, G4}},
        {A4 - 24, {C4, E4, A4}},
        {F4 - 24, {C4, F4, A4}},
    };

    for (int c = 0; c < 4; ++c) {
        const Chord& chord = chords[c];
        const double start = c * 8 * beat;
        for (const int note : chord.tones) {
            // Length and release add up to 4.7 + 0.9 = 5.6 s, while a chord has 5 s, so the pads
            // blend into each other. The last one reaches 20.6 s and needs the wrap-around to fade
            // over the first.
            AddTone(b,
                    {.start = start,
                     .length = 8 * beat - 0.3,
                     .freq = NoteHz(note),
                     .wave = Wave::Triangle,
                     .attack = 0.5,
                     .release = 0.9,
                     .gain = 0.10f},
                    true);
        }
        // Four bass notes a chord, one every two beats (1.25 s).
        for (int half = 0; half < 4; ++half) {
            AddTone(b,
                    {.start = start + half * 2 * beat,
                     .length = 2 * beat - 0.1,
                     .freq = NoteHz(chord.root),
                     .attack = 0.02,
                     .decay = 0.8,
                     .sustain = 0.4,
                     .release = 0.25,
                     .gain = 0.30f},
                    true);
        }
        // Eighth-note arpeggio an octave up: 1 3 5 3 over each beat pair.
        const int order[4] = {0, 1, 2, 1};
        for (int eighth = 0; eighth < 16; ++eighth) {
            // The order picks tones by their place in the list, not by their degree in the chord:
            // for G it gives B4, D5, G5, D5.
            const int note = chord.tones[order[eighth % 4]] + 12;
            AddTone(b,
                    {.start = start + eighth * beat / 2,
                     .length = beat / 4,
                     .freq = NoteHz(note),
                     .attack = 0.005,
                     .decay = 0.08,
                     .release = 0.12,
                     .gain = 0.05f},
                    true);
        }
    }

    // Start and length are counted in beats. The member beat is a position, while the constant
    // beat outside is the seconds one beat lasts.
    struct Note {
        double beat;
        int midi;
        double beats;
    };
    // The notes follow each other without gaps or overlaps from beat 0 to 32, so changing one
    // length means moving the starts after it.
    const Note melody[] = {
        // C
        {0, E5, 1},
        {1, G5, 1},
        {2, A5, 1},
        {3, G5, 1},
        {4, E5, 1},
        {5, D5, 1},
        {6, C5, 2},
        // G
        {8, D5, 1},
        {9, E5, 1},
        {10, G5, 2},
        {12, B4, 1},
        {13, D5, 1},
        {14, G5, 2},
        // Am
        {16, C5, 1},
        {17, E5, 1},
        {18, A5, 1},
        {19, G5, 1},
        {20, E5, 2},
        {22, C5, 1},
        {23, D5, 1},
        // F, leading back to the first E
        {24, C5, 1},
        {25, F5, 1},
        {26, A5, 1},
        {27, G5, 1},
        {28, F5, 1},
        {29, E5, 1},
        {30, D5, 2},
    };
    for (const Note& note : melody) {
        // The last note starts at 18.75 s; its length of 1.2 s and release of 0.3 s add up to
        // 20.25 s, so it too relies on the wrap-around.
        AddTone(b,
                {.start = note.beat * beat,
                 .length = note.beats * beat - 0.05,
                 .freq = NoteHz(note.midi),
                 .wave = Wave::Bell,
                 .attack = 0.01,
                 .decay = 0.5,
                 .sustain = 0.2,
                 .release = 0.3,
                 .gain = 0.28f},
                true);
    }
    return Finish(b, kMusicPeak);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Clip>& AllClips() {
    static const std::vector<Clip> clips = {
        {"merge-match", MergeMatch}, {"select-match", SelectMatch},
        {"wrong-match", WrongMatch}, {"explosion-match", ExplosionMatch},
        {"win-coin", WinCoin},       {"background-music", BackgroundMusic},
        {"release", Release},        {"release-wrong", ReleaseWrong},
        {"victory", Victory},        {"open-box", OpenBox},
        {"coin-move", CoinMove},
    };
    return clips;
}

}  // namespace soundgen
