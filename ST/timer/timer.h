// The frame timer (clamped millisecond steps) and the game's random numbers:
// a linear congruential generator and two stateless hashes the cutter relies on bit for bit.
#pragma once

#include <cstdint>

namespace QOR {

// Millisecond clock the timers read; tests replace the source to step time by hand.
using ClockSource = uint32_t (*)();
uint32_t ClockMs();
void SetClockSource(ClockSource source);   // null restores the system clock

class ST_TIMER {
public:
    uint32_t Start;
    float Delta;
    uint32_t CurTime;
    uint32_t Last;
    float MaxDelta;   // 0 = no limit

    explicit ST_TIMER(float max);
    void Update();
    float GetDelta() const { return Delta; }
    uint32_t GetCurTime() const { return CurTime; }
};

class ST_RANDOM {
public:
    uint32_t State = 0;

    int GetRandomI(int lo, int hi, unsigned seed);
    float GetRandomF(float lo, float hi, unsigned seed);
    void Seed(float value);

    static int Rand(int x);
    static int RandB(int x);
};

} // namespace QOR
