// The whole process's memory as the system counts it, for tests that check what is given back.
#pragma once

#include <fstream>
#include <string>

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

} // namespace testsupport
