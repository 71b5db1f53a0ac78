// Internals shared by the game object's sources: the current-pack bracket, console lines and
// the headers of everything the hub owns.
#pragma once

#include <cstdio>

#include "ST/file/file.h"

namespace GAME::hub {

// Makes a pack-name and password pair current; both are settings globals that live as long
// as the program.
inline void SetPack(char* name, char* password)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(password);
}

inline void ClearPack()
{
    SetPack(nullptr, nullptr);
}

inline void Say(char const* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace GAME::hub
