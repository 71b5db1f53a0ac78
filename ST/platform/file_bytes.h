// Reading a whole small file into memory, for the decoders that check a file before they
// hand it on.
#pragma once

#include <cstdio>
#include <vector>

#include "ST/platform/path.h"

namespace platform {

// The bytes of the file at path (backslashes are separators); empty when it cannot be read,
// is empty, or holds more than maxBytes.
inline std::vector<unsigned char> ReadFileBytes(char const* path, long maxBytes)
{
    std::vector<unsigned char> bytes;
    if (!path) return bytes;
    std::FILE* f = std::fopen(NativePath(path).c_str(), "rb");
    if (!f) return bytes;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size > 0 && size <= maxBytes && std::fseek(f, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<size_t>(size));
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
    }
    std::fclose(f);
    return bytes;
}

} // namespace platform
