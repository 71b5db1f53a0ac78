// The two music tracks: a soft pad under each chord of a fixed progression, a bass note on
// the strong beats and a generated melody of mallet (menu) or piano (play) notes that walks
// over the chord and scale tones. Every note that runs past the end continues at the start
// and the room is run as a loop, so the track repeats without a seam.
#include "tools/soundgen/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

struct Chord {
    int root;                 // bass note
    std::vector<int> notes;   // pad voicing
};

struct Track {
    uint64_t seed;
    int beatSamples;          // exact, so bars fall on whole samples
    int barsPerChord;
    std::vector<Chord> chords;
    std::vector<int> scale;   // pitch classes the melody may pass through
    bool piano;               // melody voice: piano, else mallets
    double chance[3];         // melody note on a bar's first beat, another beat, an off-beat
    int low, high;            // melody range
    double melody, bass, pad, sparkle;
};

// Adds a note at a stereo position (-1 left .. 1 right), wrapping round the loop.
void AddPanned(Pcm& out, double at, double hz, double level, const Voice& v, double length, double pan)
{
    Buffer note(static_cast<size_t>(Samples(length)), 0.0f);
    AddNote(note, 0.0, hz, level, v, length);
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    const float gl = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    const float gr = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
    const size_t size = out.left.size();
    size_t i = static_cast<size_t>(Samples(at)) % size;
    for (float s : note) {
        out.left[i] += gl * s;
        out.right[i] += gr * s;
        if (++i == size) i = 0;
    }
}

// Filters a loop: the filter first runs over the end, so the start continues from there.
void FilterLoop(Buffer& b, Biquad f)
{
    const size_t warm = std::min<size_t>(b.size(), 4096);
    for (size_t i = b.size() - warm; i < b.size(); ++i) f.Run(b[i]);
    for (float& s : b) s = static_cast<float>(f.Run(s));
}

bool InChord(const Chord& c, int note)
{
    for (int n : c.notes)
        if ((n - note) % 12 == 0) return true;
    return false;
}

bool InScale(const Track& t, int note)
{
    for (int pc : t.scale)
        if (((note % 12) + 12) % 12 == pc) return true;
    return false;
}

// Next melody note: near the last one, mostly chord tones, seldom the same note again.
int NextNote(const Track& t, const Chord& c, int last, Rng& rng)
{
    std::vector<int> notes;
    std::vector<double> weights;
    double sum = 0.0;
    for (int n = t.low; n <= t.high; ++n) {
        bool chordTone = InChord(c, n);
        if (!chordTone && !InScale(t, n)) continue;
        int d = std::abs(n - last);
        if (d > 7) continue;
        double w = (chordTone ? 3.0 : 1.0) / (1.0 + d / 4.0);
        if (d == 0) w *= 0.3;
        notes.push_back(n);
        weights.push_back(w);
        sum += w;
    }
    if (notes.empty()) return last;
    double pick = rng.Uniform() * sum;
    for (size_t i = 0; i < notes.size(); ++i) {
        pick -= weights[i];
        if (pick <= 0.0) return notes[i];
    }
    return notes.back();
}

Pcm Render(const Track& t)
{
    Rng rng(t.seed);
    const double beat = static_cast<double>(t.beatSamples) / kRate;
    const double chordLen = beat * 4 * t.barsPerChord;
    const size_t total = static_cast<size_t>(t.beatSamples) * 4 * t.barsPerChord * t.chords.size();
    Pcm out;
    out.left.assign(total, 0.0f);
    out.right.assign(total, 0.0f);

    int last = (t.low + t.high) / 2;
    for (size_t ci = 0; ci < t.chords.size(); ++ci) {
        const Chord& c = t.chords[ci];
        const double start = chordLen * static_cast<double>(ci);
        for (int n : c.notes)
            AddPad(out.left, out.right, start, chordLen + 0.4, MidiHz(n), t.pad, 1.4, 2.2, Edge::Wrap);
        for (int bar = 0; bar < t.barsPerChord; ++bar) {
            const double barAt = start + bar * 4 * beat;
            int bassNote = c.root;
            while (bassNote < 38) bassNote += 12;
            if (t.piano) {
                AddPanned(out, barAt, MidiHz(bassNote), t.bass, Piano(MidiHz(bassNote)), 4 * beat, 0.0);
            } else {
                AddPanned(out, barAt, MidiHz(bassNote), t.bass, Marimba(MidiHz(bassNote)), 2 * beat, 0.0);
                int other = rng.Uniform() < 0.6 ? bassNote + 7 : bassNote + 12;
                AddPanned(out, barAt + 2 * beat, MidiHz(other), t.bass * 0.8, Marimba(MidiHz(other)), 2 * beat, 0.0);
            }
            for (int slot = 0; slot < 8; ++slot) {
                double chance = slot == 0 ? t.chance[0] : (slot % 2 == 0 ? t.chance[1] : t.chance[2]);
                if (rng.Uniform() >= chance) continue;
                last = NextNote(t, c, last, rng);
                const double at = barAt + slot * beat / 2 + rng.Range(0.0, 0.012);
                const double level = t.melody * (slot == 0 ? 1.0 : rng.Range(0.6, 0.9));
                const double pan = rng.Range(-0.35, 0.35);
                const double hz = MidiHz(last);
                if (t.piano) {
                    AddPanned(out, at, hz, level, Piano(hz), 3 * beat, pan);
                    // Now and then a chord tone under the first note of a bar.
                    if (slot == 0 && rng.Uniform() < 0.5) {
                        int below = last - 3;
                        while (below > t.low - 12 && !InChord(c, below)) --below;
                        AddPanned(out, at, MidiHz(below), level * 0.6, Piano(MidiHz(below)), 3 * beat, -pan);
                    }
                } else {
                    AddPanned(out, at, hz, level, Marimba(hz), 1.5 * beat, pan);
                }
            }
            if (rng.Uniform() < 0.35) {
                int high = c.notes[static_cast<size_t>(rng.Int(static_cast<int>(c.notes.size())))];
                while (high < 84) high += 12;
                AddPanned(out, barAt + beat * rng.Int(4), MidiHz(high), t.sparkle, Bell(), 2.0, rng.Range(-0.6, 0.6));
            }
        }
    }

    Pcm wet;
    Reverb(out, wet, 0.8, 0.4, Edge::Wrap);
    MixIn(out, wet, 0.35);
    // Soften the top a little so the loop sits behind the game's own sounds.
    FilterLoop(out.left, Biquad::LowPass(6000.0, 0.6));
    FilterLoop(out.right, Biquad::LowPass(6000.0, 0.6));
    Normalize(out, 0.5);
    return out;
}

} // namespace

Pcm MenuMusic()
{
    // F major, mallets, 75 beats a minute: 20 bars, 64 s.
    Track t;
    t.seed = 0x4D454E55;
    t.beatSamples = 17640;
    t.barsPerChord = 2;
    t.chords = {
        {41, {53, 57, 60, 64}},   // Fmaj7
        {38, {50, 53, 57, 60}},   // Dm7
        {46, {46, 50, 53, 57}},   // Bbmaj7
        {48, {48, 52, 55, 57}},   // C6
        {45, {45, 48, 52, 55}},   // Am7
        {38, {50, 53, 57, 64}},   // Dm9
        {43, {50, 53, 55, 58}},   // Gm7
        {48, {48, 53, 55, 58}},   // C7sus4
        {46, {50, 53, 57, 60}},   // Bbmaj9
        {48, {48, 52, 55, 58}},   // C7
    };
    t.scale = {5, 7, 9, 0, 2};
    t.piano = false;
    t.chance[0] = 0.85, t.chance[1] = 0.55, t.chance[2] = 0.3;
    t.low = 65, t.high = 84;
    t.melody = 0.45, t.bass = 0.22, t.pad = 0.05, t.sparkle = 0.07;
    return Render(t);
}

Pcm PlayMusic()
{
    // D major, piano, slower and sparser so it stays out of the way while puzzling: 18 bars, 64.8 s.
    Track t;
    t.seed = 0x504C4159;
    t.beatSamples = 19845;
    t.barsPerChord = 2;
    t.chords = {
        {38, {50, 54, 57, 64}},   // Dmaj9
        {47, {47, 50, 54, 57}},   // Bm7
        {43, {55, 59, 62, 66}},   // Gmaj7
        {45, {45, 50, 52, 54}},   // A6sus4
        {42, {54, 57, 61, 64}},   // F#m7
        {47, {47, 50, 54, 61}},   // Bm9
        {40, {52, 55, 59, 66}},   // Em9
        {43, {55, 57, 59, 62}},   // Gmaj9
        {45, {45, 50, 52, 55}},   // A7sus4
    };
    t.scale = {2, 4, 6, 9, 11};
    t.piano = true;
    t.chance[0] = 0.8, t.chance[1] = 0.4, t.chance[2] = 0.12;
    t.low = 62, t.high = 83;
    t.melody = 0.4, t.bass = 0.2, t.pad = 0.045, t.sparkle = 0.05;
    return Render(t);
}

} // namespace soundgen
