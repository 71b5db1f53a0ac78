// Millisecond clock on SDL.
#include "ST/platform/clock.h"

#include <SDL.h>

namespace platform {

uint32_t TicksMs()
{
    return SDL_GetTicks();
}

} // namespace platform
