// A small stereo room after the classic parallel-comb design: eight damped feedback combs
// into four allpasses per channel, the right channel's delays a little longer for width.
#include "tools/soundgen/synth.h"

#include <algorithm>

namespace soundgen {

namespace {

struct Comb {
    std::vector<float> buf;
    size_t at = 0;
    float store = 0.0f;
    float Run(float x, float feedback, float damp)
    {
        float y = buf[at];
        store = y * (1.0f - damp) + store * damp;
        buf[at] = x + store * feedback;
        if (++at == buf.size()) at = 0;
        return y;
    }
};

struct Allpass {
    std::vector<float> buf;
    size_t at = 0;
    float Run(float x)
    {
        float b = buf[at];
        buf[at] = x + b * 0.5f;
        if (++at == buf.size()) at = 0;
        return b - x;
    }
};

struct Channel {
    std::vector<Comb> combs;
    std::vector<Allpass> passes;
    explicit Channel(int spread)
    {
        // Delays in samples at 44.1 kHz, scaled to our rate.
        const int combLen[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        const int passLen[4] = {556, 441, 341, 225};
        const double scale = kRate / 44100.0;
        for (int n : combLen) combs.push_back(Comb{std::vector<float>(static_cast<size_t>((n + spread) * scale)), 0, 0.0f});
        for (int n : passLen) passes.push_back(Allpass{std::vector<float>(static_cast<size_t>((n + spread) * scale)), 0});
    }
    float Run(float x, float feedback, float damp)
    {
        float sum = 0.0f;
        for (Comb& c : combs) sum += c.Run(x, feedback, damp);
        for (Allpass& a : passes) sum = a.Run(sum);
        return sum;
    }
};

} // namespace

void Reverb(const Pcm& dry, Pcm& wet, double room, double damp, Edge edge)
{
    const size_t n = dry.left.size();
    const float feedback = static_cast<float>(0.7 + 0.28 * std::clamp(room, 0.0, 1.0));
    const float d = static_cast<float>(0.4 * std::clamp(damp, 0.0, 1.0));
    Channel l(0), r(23);
    wet.left.assign(n, 0.0f);
    wet.right.assign(n, 0.0f);
    // A loop runs through twice and keeps the second pass: its start then carries the end's tail.
    const size_t passes = edge == Edge::Wrap ? 2 : 1;
    for (size_t p = 0; p < passes; ++p) {
        for (size_t i = 0; i < n; ++i) {
            float in = dry.right.empty() ? dry.left[i] : 0.5f * (dry.left[i] + dry.right[i]);
            in *= 0.015f;
            float a = l.Run(in, feedback, d) * 3.0f;
            float b = r.Run(in, feedback, d) * 3.0f;
            if (p + 1 == passes) wet.left[i] = a, wet.right[i] = b;
        }
    }
}

void MixIn(Pcm& dry, const Pcm& wet, double amount)
{
    const float k = static_cast<float>(amount);
    for (size_t i = 0; i < dry.left.size() && i < wet.left.size(); ++i) dry.left[i] += k * wet.left[i];
    for (size_t i = 0; i < dry.right.size() && i < wet.right.size(); ++i) dry.right[i] += k * wet.right[i];
}

} // namespace soundgen
