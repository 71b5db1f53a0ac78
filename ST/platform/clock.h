// Millisecond clock of the platform.
#pragma once

#include <cstdint>

namespace platform {
uint32_t TicksMs();
}
