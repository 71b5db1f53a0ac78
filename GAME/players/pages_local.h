// Internals shared by the menu pages' sources: the current-pack bracket.
#pragma once

#include "ST/file/file.h"

namespace GAME::pages {

// Makes a pack-name and password pair current (both settings globals that live as long as
// the program); null, null clears it.
inline void SetPack(char* name, char* password)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(password);
}

} // namespace GAME::pages
