// Small helpers shared by the program's sources: the current-pack bracket and console lines.
// Depends on the file service.
#pragma once

#include <cstdio>

#include "ST/file/file.h"

namespace GAME::app {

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
inline void Say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace GAME::app
