// Internals shared by the file service's sources: turning a caller's path into a Linux path.
#pragma once

#include <string>

#include "ST/platform/path.h"

namespace QOR::filedetail {

// Callers write Windows-style paths; a backslash is a separator here too.
inline std::string ToPath(char const* path)
{
    return platform::NativePath(path);
}

} // namespace QOR::filedetail
