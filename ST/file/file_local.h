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

// Opens a folder, or the folder that holds path's last component (its name in leaf), for the
// *at() calls: below the guarded folder no component is followed through a link. -1 with
// errno set on failure.
int OpenFolder(std::string const& path);
int OpenParent(std::string const& path, std::string* leaf);

} // namespace QOR::filedetail
