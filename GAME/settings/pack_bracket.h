// The current-pack bracket every creator of pictures uses (a pack-name and password pair made
// current just before a block of loads, cleared right after) and a flushed console line.
// Depends on the file service.
#pragma once

#include <cstdio>

#include "ST/file/file.h"

namespace GAME {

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

// One console line, flushed so the loader's lines keep their order among the main thread's.
inline void Say(char const* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace GAME
