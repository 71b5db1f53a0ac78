// Internals of the bitmap font: the items of a .fnt file the font reads, and the anchor
// offsets of a draw. Kept free of the renderer so they can be checked on their own.
#pragma once

#include <string>
#include <vector>

namespace QOR {

struct FNT_GLYPH {
    int Id, X, Y, Width, Height, XOffset, YOffset;
};

struct FNT_LAYOUT {
    bool Parsed = false;
    int Size = 0;
    std::string PageFile;
    int CountAttr = 0;
    std::vector<FNT_GLYPH> Glyphs;   // in document order
};

// Reads the .fnt at path from disk (never from a pack). A file that cannot be read or parsed,
// or whose numbers are out of bounds (a glyph off a 16384-pixel page, an offset beyond it, a
// size beyond 4096), gives Parsed false and an empty layout.
FNT_LAYOUT ReadFntLayout(char const* path);

// Offsets subtracted from the pen for an anchor; len is the first line's width at scale 1.
void AlignOffset(int align, int len, int lineHeight, float sx, float sy, int* dx, int* dy);

} // namespace QOR
