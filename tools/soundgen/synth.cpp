// Tones, glides, noise, pads and filters for the generated sounds. Struck tones run each
// partial as a rotating, shrinking complex number, which costs a few multiplies a sample.
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Index of sample n after `start`, or -1 when it falls off a clipped buffer.
long Place(long start, long n, long size, Edge edge)
{
    long i = start + n;
    if (i < size) return i;
    return edge == Edge::Wrap ? i % size : -1;
}

} // namespace

uint64_t Rng::Next()
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform()
{
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::Range(double lo, double hi)
{
    return lo + (hi - lo) * Uniform();
}

int Rng::Int(int n)
{
    return static_cast<int>(Uniform() * n);
}

double MidiHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

int Samples(double seconds)
{
    return static_cast<int>(std::lround(seconds * kRate));
}

Voice Marimba(double hz)
{
    // Low bars ring longer; the tuned fourth and tenth partials give the wooden colour.
    double ring = 0.55 * std::pow(440.0 / hz, 0.5);
    return Voice{{{1.0, 1.0, ring}, {3.99, 0.22, ring * 0.18}, {9.9, 0.05, 0.02}}, 0.0015, 0.0};
}

Voice Piano(double hz)
{
    // Slightly stretched harmonics, upper ones dying sooner, two strings beating gently.
    Voice v;
    double base = 1.8 * std::pow(261.6 / hz, 0.45);
    for (int n = 1; n <= 8; ++n) {
        double ratio = n * std::sqrt(1.0 + 0.0003 * n * n);
        v.partials.push_back({ratio, 1.0 / std::pow(n, 1.6), base / (1.0 + 0.6 * (n - 1))});
    }
    v.attack = 0.004;
    v.detune = 0.8;
    return v;
}

Voice Bell()
{
    return Voice{{{1.0, 1.0, 0.9}, {2.76, 0.45, 0.35}, {5.40, 0.2, 0.16}, {8.93, 0.08, 0.08}}, 0.001, 0.0};
}

Voice WoodBlock()
{
    return Voice{{{1.0, 1.0, 0.035}, {2.57, 0.5, 0.02}, {4.1, 0.25, 0.012}}, 0.0005, 0.0};
}

void AddNote(Buffer& out, double at, double hz, double level, const Voice& v, double length, Edge edge)
{
    const long size = static_cast<long>(out.size());
    if (size == 0) return;
    const long start = Samples(at);
    const long total = Samples(length);
    const long attack = std::max(1L, static_cast<long>(Samples(v.attack)));
    const long release = std::min(total, static_cast<long>(Samples(0.03)));
    std::vector<Partial> parts;
    for (const Partial& p : v.partials) {
        if (v.detune == 0.0) {
            parts.push_back(p);
        } else {
            parts.push_back({p.ratio, p.level * 0.5, p.decay});
            parts.push_back({p.ratio * std::pow(2.0, v.detune / 1200.0), p.level * 0.5, p.decay});
        }
    }
    for (const Partial& p : parts) {
        double f = hz * p.ratio;
        if (f >= kRate * 0.45) continue;
        std::complex<double> step = std::polar(std::exp(-1.0 / (p.decay * kRate)), kTwoPi * f / kRate);
        std::complex<double> z(level * p.level, 0.0);
        for (long n = 0; n < total; ++n) {
            if (std::abs(z.real()) + std::abs(z.imag()) < 1e-5 * level) break;
            long i = Place(start, n, size, edge);
            if (i < 0) break;
            double env = n < attack ? static_cast<double>(n) / attack : 1.0;
            if (n > total - release) env *= static_cast<double>(total - n) / release;
            out[i] += static_cast<float>(env * z.imag());
            z *= step;
        }
    }
}

void AddGlide(Buffer& out, double at, double f0, double f1, double dur, double level, double second)
{
    const long start = Samples(at);
    const long total = Samples(dur);
    const long size = static_cast<long>(out.size());
    double phase = 0.0;
    for (long n = 0; n < total; ++n) {
        long i = Place(start, n, size, Edge::Clip);
        if (i < 0) break;
        double t = static_cast<double>(n) / total;
        double f = f0 * std::pow(f1 / f0, t);
        phase += kTwoPi * f / kRate;
        double env = std::min(1.0, n / (0.003 * kRate)) * std::exp(-3.0 * t) * (1.0 - t);
        out[i] += static_cast<float>(level * env * (std::sin(phase) + second * std::sin(2.0 * phase)));
    }
}

void AddNoiseSweep(Buffer& out, Rng& rng, double at, double dur, double f0, double f1, double q,
                   double level, double rise)
{
    const long start = Samples(at);
    const long total = Samples(dur);
    const long size = static_cast<long>(out.size());
    const long up = std::max(1L, static_cast<long>(total * rise));
    Biquad bp = Biquad::BandPass(f0, q);
    for (long n = 0; n < total; ++n) {
        long i = Place(start, n, size, Edge::Clip);
        if (i < 0) break;
        if (n % 32 == 0) {
            Biquad next = Biquad::BandPass(f0 * std::pow(f1 / f0, static_cast<double>(n) / total), q);
            next.x1 = bp.x1, next.x2 = bp.x2, next.y1 = bp.y1, next.y2 = bp.y2;
            bp = next;
        }
        double env;
        if (n < up) {
            env = std::sin(0.5 * std::numbers::pi * n / up);
        } else {
            double u = static_cast<double>(n - up) / std::max(1L, total - up);
            env = (1.0 - u) * (1.0 - u);
        }
        out[i] += static_cast<float>(level * env * bp.Run(rng.Range(-1.0, 1.0)));
    }
}

void AddPad(Buffer& left, Buffer& right, double at, double hold, double hz, double level,
            double attack, double release, Edge edge)
{
    const long size = static_cast<long>(left.size());
    const long start = Samples(at);
    const long holdN = Samples(hold);
    const long attackN = std::max(1L, static_cast<long>(Samples(attack)));
    const long releaseN = std::max(1L, static_cast<long>(Samples(release)));
    const long total = holdN + releaseN;
    const double cents[3] = {-6.0, 0.0, 6.0};
    const double toLeft[3] = {0.8, 0.6, 0.3};
    const double harmonics[4] = {1.0, 0.3, 0.12, 0.05};
    for (int v = 0; v < 3; ++v) {
        for (int h = 0; h < 4; ++h) {
            double f = hz * (h + 1) * std::pow(2.0, cents[v] / 1200.0);
            if (f >= kRate * 0.45) continue;
            std::complex<double> step = std::polar(1.0, kTwoPi * f / kRate);
            std::complex<double> z = std::polar(level * harmonics[h] / 3.0, kTwoPi * v / 3.0);
            for (long n = 0; n < total; ++n) {
                long i = Place(start, n, size, edge);
                if (i < 0) break;
                double env = 1.0;
                if (n < attackN) env = 0.5 - 0.5 * std::cos(std::numbers::pi * n / attackN);
                if (n >= holdN) env *= 0.5 + 0.5 * std::cos(std::numbers::pi * (n - holdN) / releaseN);
                double s = env * z.imag();
                left[i] += static_cast<float>(s * toLeft[v]);
                right[i] += static_cast<float>(s * (1.1 - toLeft[v]));
                z *= step;
                // Keep the rotating value on its circle over long notes.
                if ((n & 1023) == 1023) z *= (level * harmonics[h] / 3.0) / std::abs(z);
            }
        }
    }
}

Biquad Biquad::LowPass(double hz, double q)
{
    double w = kTwoPi * hz / kRate, c = std::cos(w), a = std::sin(w) / (2.0 * q), a0 = 1.0 + a;
    Biquad f;
    f.b0 = (1.0 - c) / 2.0 / a0;
    f.b1 = (1.0 - c) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - a) / a0;
    return f;
}

Biquad Biquad::BandPass(double hz, double q)
{
    double w = kTwoPi * std::min(hz, kRate * 0.45) / kRate, c = std::cos(w), a = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + a;
    Biquad f;
    f.b0 = a / a0;
    f.b1 = 0.0;
    f.b2 = -a / a0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - a) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q)
{
    double w = kTwoPi * hz / kRate, c = std::cos(w), a = std::sin(w) / (2.0 * q), a0 = 1.0 + a;
    Biquad f;
    f.b0 = (1.0 + c) / 2.0 / a0;
    f.b1 = -(1.0 + c) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - a) / a0;
    return f;
}

double Biquad::Run(double x)
{
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
}

void Filter(Buffer& b, Biquad f)
{
    for (float& s : b) s = static_cast<float>(f.Run(s));
}

void Fade(Buffer& b, double inSec, double outSec)
{
    const size_t size = b.size();
    const size_t in = std::min(size, static_cast<size_t>(Samples(inSec)));
    const size_t out = std::min(size, static_cast<size_t>(Samples(outSec)));
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) b[size - 1 - i] *= static_cast<float>(i) / out;
}

double Peak(const Pcm& p)
{
    double peak = 0.0;
    for (float s : p.left) peak = std::max(peak, static_cast<double>(std::abs(s)));
    for (float s : p.right) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double Rms(const Pcm& p)
{
    double sum = 0.0;
    for (float s : p.left) sum += static_cast<double>(s) * s;
    for (float s : p.right) sum += static_cast<double>(s) * s;
    size_t n = p.left.size() + p.right.size();
    return n ? std::sqrt(sum / n) : 0.0;
}

void Normalize(Pcm& p, double peak)
{
    double now = Peak(p);
    if (now <= 0.0) return;
    float k = static_cast<float>(peak / now);
    for (float& s : p.left) s *= k;
    for (float& s : p.right) s *= k;
}

} // namespace soundgen
