// The whole process's memory as the system counts it, for tests that check what is given back.
#pragma once

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace testsupport {

// Private_Dirty of the whole process, in kB; -1 when the system does not tell.
inline long PrivateDirtyKb()
{
    std::ifstream f("/proc/self/smaps_rollup");
    std::string key;
    long value = 0;
    while (f >> key) {
        if (key == "Private_Dirty:" && f >> value) return value;
        f.ignore(1 << 20, '\n');
    }
    return -1;
}

// Private_Dirty once it has fallen below `limit` kB, or after two seconds: the largest
// freed buffers go back on a thread of their own, a moment after they are freed.
inline long PrivateDirtyKbBelow(long limit)
{
    long now = PrivateDirtyKb();
    for (int i = 0; i < 200 && now >= limit; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        now = PrivateDirtyKb();
    }
    return now;
}

} // namespace testsupport
