// Waiting for events on SDL without taking them off the queue.
#include "ST/platform/event_wait.h"

#include <SDL.h>

namespace platform {

void WaitForMessage(int ms)
{
    // Without an event queue there is nothing to wake us: just sleep.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Delay(static_cast<Uint32>(ms));
        return;
    }
    // A null event leaves the event on the queue for the message pump.
    SDL_WaitEventTimeout(nullptr, ms);
}

} // namespace platform
