// Helpers for the fuzz targets: loaders that take a path read the input from a file of this
// process's own, rewritten for every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace fuzzutil {

// A path unique to this process (libFuzzer's -jobs/-workers run several at once), in memory
// (/dev/shm) where there is one, with the given name at its end so loaders that look at the
// extension see it.
inline std::string ScratchPath(const char* name)
{
    static const std::string prefix = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                       "/jigsaw-fuzz-" + std::to_string(getpid()) + "-";
    return prefix + name;
}

inline bool WriteScratch(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace fuzzutil
