// Paths as callers write them (Windows style) turned into Linux paths: a backslash is a
// separator too.
#pragma once

#include <string>

namespace platform {

inline std::string NativePath(char const* path)
{
    std::string s = path ? path : "";
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

} // namespace platform
