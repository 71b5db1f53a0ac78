// The shell the board and its pieces read (random generator, frame time, screen centre),
// built once per test program without a window (textures live in the renderer's store),
// and a generated picture sprite.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ST/base/globals.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace boardtest {

// A GL fixture opened before keeps its renderer as qor; once it closes, the shell's serves.
inline void StartShell()
{
    if (!Game) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        QOR::QORGFX* open = qor;
        QOR::BindEngineGlobals();
        Game->Middle = ZRM::iPOINT(512, 384);
        if (open) qor = open;
    }
    if (!qor) qor = Game->GetGfx();
}

// An opaque picture texture of w x h with a busy pattern.
inline uint32_t MakePictureTexture(int w, int h)
{
    const uint32_t tex = qor->TextureCreate(w, h);
    uint32_t* px = qor->TextureLock(tex);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = static_cast<uint32_t>(x * 2654435761u ^ y * 40503u);
            px[static_cast<size_t>(y) * w + x] = 0xFF000000u | (v & 0x00FFFFFFu) | 0x00010101u;
        }
    qor->TextureUnlock(tex);
    return tex;
}

} // namespace boardtest
