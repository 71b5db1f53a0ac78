// Blocking wait of the platform's event queue, for a loop that has nothing to do until
// something happens (the paused game).
#pragma once

namespace platform {

// Returns when an event is waiting (it stays on the queue) or after ms milliseconds.
void WaitForMessage(int ms);

} // namespace platform
