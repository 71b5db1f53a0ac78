// Internals shared by the file service's sources: turning a caller's path into a Linux path.
#pragma once

#include <string>

namespace QOR::filedetail {

// Callers write Windows-style paths; a backslash is a separator here too.
inline std::string ToPath(char const* path)
{
    std::string s = path ? path : "";
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

} // namespace QOR::filedetail
