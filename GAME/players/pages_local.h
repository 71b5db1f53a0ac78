// Internals shared by the menu pages' sources: the current-pack bracket and the sizes and
// placing rule of the modal windows.
#pragma once

#include "ST/file/file.h"
#include "ST/sprite/sprite.h"

namespace GAME::pages {

// Makes a pack-name and password pair current (both settings globals that live as long as
// the program); null, null clears it.
inline void SetPack(char* name, char* password)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(password);
}

// The whole picture's width and height (a four-frame strip: all four frames).
inline float StripW(JSPRITE const* s)
{
    return s->Quad.V[3].x - s->Quad.V[0].x;
}

inline float StripH(JSPRITE const* s)
{
    return s->Quad.V[1].y - s->Quad.V[0].y;
}

// OK and Cancel of a modal window h high centred on (cx, cy): an eighth of a strip is half a
// button, so they meet at the centre line, a quarter of a button above the bottom edge.
inline void PlaceOkCancel(JSPRITE* ok, JSPRITE* cancel, float cx, float cy, float h)
{
    ok->Pos = ZRM::fPOINT(cx - StripW(ok) / 8, cy + h / 2 - StripH(ok) / 4);
    cancel->Pos = ZRM::fPOINT(cx + StripW(cancel) / 8, cy + h / 2 - StripH(cancel) / 4);
}

} // namespace GAME::pages
