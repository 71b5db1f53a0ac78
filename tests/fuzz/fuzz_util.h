// Helpers for the fuzz targets: loaders that take a path read the input from a file of this
// process's own, rewritten for every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace fuzzutil {

// A path below /tmp unique to this process (libFuzzer's -jobs/-workers run several at once),
// with the given name at its end so loaders that look at the extension see it.
inline const std::string& ScratchPath(const char* name)
{
    static const std::string path = "/tmp/jigsaw-fuzz-" + std::to_string(getpid()) + "-" + name;
    return path;
}

inline bool WriteScratch(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace fuzzutil
