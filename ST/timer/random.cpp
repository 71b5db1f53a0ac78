// The engine's random numbers. The exact formulas matter: cuts and saved games repeat only
// while these sequences stay bit-identical.
#include <cstring>

#include "ST/timer/timer.h"

namespace QOR {

namespace {
float FactorFromBits()
{
    // About 1/65535, given by its exact single-precision bit pattern.
    uint32_t bits = 0x37800080u;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
const float kToUnit = FactorFromBits();

void Step(uint32_t& state, unsigned seed)
{
    if (seed != 0) state = seed;
    else state = state + 1u;
    state = state * 214013u + 2531011u;
}

int32_t Hash(int x)
{
    uint32_t t = static_cast<uint32_t>(x) * 1103515245u + 12345u;
    return static_cast<int32_t>(t);
}
} // namespace

int ST_RANDOM::GetRandomI(int lo, int hi, unsigned seed)
{
    Step(State, seed);
    uint32_t r = State ^ (State >> 15);
    uint32_t span = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u;
    return static_cast<int>(static_cast<uint32_t>(lo) + (span ? r % span : r));
}

float ST_RANDOM::GetRandomF(float lo, float hi, unsigned seed)
{
    Step(State, seed);
    return lo + (static_cast<float>(State >> 16) * kToUnit) * (hi - lo);
}

void ST_RANDOM::Seed(float value)
{
    State = static_cast<uint32_t>(static_cast<int64_t>(value));
}

int ST_RANDOM::Rand(int x)
{
    return (Hash(x) / 65536) & 0x7FFF;
}

int ST_RANDOM::RandB(int x)
{
    return (Hash(x) / 65536) & 1;
}

} // namespace QOR
