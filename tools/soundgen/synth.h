// Building blocks for the generated game sounds: a seeded random source, struck tones made of
// decaying partials, pitch glides, swept noise, pads, filters, a small reverb and level tools,
// all on float buffers at one sample rate. Standard library only.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;

using Buffer = std::vector<float>;

// Sound in one or two channels (right is empty for mono).
struct Pcm {
    Buffer left;
    Buffer right;
    int Channels() const { return right.empty() ? 1 : 2; }
    double Seconds() const { return static_cast<double>(left.size()) / kRate; }
};

// Deterministic random numbers (splitmix64), so every run makes the same files.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t Next();
    double Uniform();                    // [0, 1)
    double Range(double lo, double hi);
    int Int(int n);                      // [0, n)
private:
    uint64_t state;
};

double MidiHz(double note);
int Samples(double seconds);

// One partial of a struck tone: frequency ratio, level, and seconds to decay to 1/e.
struct Partial {
    double ratio;
    double level;
    double decay;
};

struct Voice {
    std::vector<Partial> partials;
    double attack = 0.002;   // seconds of rise
    double detune = 0.0;     // cents of a second, beating copy of every partial (0 = none)
};

Voice Marimba(double hz);
Voice Piano(double hz);
Voice Bell();
Voice WoodBlock();

// Where a note lands in a buffer: samples past the end are dropped, or with Wrap continue at
// the start (music loops are built that way, so the end joins the start without a seam).
enum class Edge { Clip, Wrap };

// Adds a struck note starting at `at` seconds, faded out over the last 30 ms of `length`.
void AddNote(Buffer& out, double at, double hz, double level, const Voice& v, double length,
             Edge edge = Edge::Clip);

// Adds a sine (plus an optional second harmonic) gliding exponentially from f0 to f1, shaped
// by a short attack and an exponential decay over `dur` seconds.
void AddGlide(Buffer& out, double at, double f0, double f1, double dur, double level,
              double second = 0.0);

// Adds band-passed noise whose centre glides from f0 to f1; the level rises over `rise` of
// the duration (0..1) and then falls away.
void AddNoiseSweep(Buffer& out, Rng& rng, double at, double dur, double f0, double f1, double q,
                   double level, double rise);

// Adds a soft sustained pad note (three slightly detuned voices with a few harmonics) with
// slow raised-cosine attack and release, spread across two channels.
void AddPad(Buffer& left, Buffer& right, double at, double hold, double hz, double level,
            double attack, double release, Edge edge);

// Second-order filter (RBJ cookbook forms).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad LowPass(double hz, double q);
    static Biquad BandPass(double hz, double q);
    static Biquad HighPass(double hz, double q);
    double Run(double x);
};

void Filter(Buffer& b, Biquad f);

// A small stereo room (parallel combs into allpasses). With Edge::Wrap the input is treated as
// a loop, so the tail of the end rings on at the start.
void Reverb(const Pcm& dry, Pcm& wet, double room, double damp, Edge edge);

// Adds `wet` scaled by `amount` into `dry` (mono dry takes the left wet channel).
void MixIn(Pcm& dry, const Pcm& wet, double amount);

// Short linear fades at both ends so no sound starts or stops with a click.
void Fade(Buffer& b, double inSec, double outSec);

double Peak(const Pcm& p);
double Rms(const Pcm& p);
// Scales so the largest sample is `peak` (0..1).
void Normalize(Pcm& p, double peak);

} // namespace soundgen
