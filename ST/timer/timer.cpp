// Frame timer with a clamped step.
#include "ST/timer/timer.h"

#include "ST/platform/clock.h"

namespace QOR {

namespace {
ClockSource g_source = nullptr;
}

uint32_t ClockMs()
{
    return g_source ? g_source() : platform::TicksMs();
}

void SetClockSource(ClockSource source)
{
    g_source = source;
}

ST_TIMER::ST_TIMER(float max) : Delta(0), MaxDelta(max)
{
    Start = CurTime = Last = ClockMs();
}

void ST_TIMER::Update()
{
    uint32_t now = ClockMs();
    CurTime = now;
    // Unsigned difference: the clock's wrap-around still gives a small step.
    uint32_t step = now - Last;
    Delta = static_cast<float>(static_cast<double>(step) / 1000.0);
    Last = now;
    if (MaxDelta != 0 && Delta > MaxDelta) Delta = MaxDelta;
}

} // namespace QOR
