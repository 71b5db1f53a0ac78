// Waiting in tests for what another thread, process or device does at its own pace: the
// condition is polled until it holds or the deadline passes, so a loaded machine only makes
// the test slower.
#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

// True as soon as done() is; false when it still is not after the given seconds.
template <class F>
bool WaitFor(F done, int seconds = 30)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace testsupport
