// Millisecond clock: time since the system started, as the game's clock has always counted
// (the start-up random seed comes from it, so it must differ from run to run). It wraps
// after about 49.7 days; every reader takes unsigned differences.
#include "ST/platform/clock.h"

#include <time.h>

namespace platform {

uint32_t TicksMs()
{
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1000000u);
}

} // namespace platform
