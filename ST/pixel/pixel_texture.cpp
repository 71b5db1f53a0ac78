// The pixel tools that take texture handles: they lock the textures through the renderer
// (global qor) and unlock them before returning.
#include "ST/base/globals.h"
#include "ST/pixel/pixel.h"
#include "ST/render/render.h"

namespace GAMETOOLS {

void PillAll(uint32_t colour, uint32_t texture)
{
    if (!qor) return;
    const ZRM::iPOINT size = qor->GetTextureWH(texture);
    uint32_t* px = qor->TextureLock(texture);
    if (!px) return;
    const size_t n = static_cast<size_t>(size.x) * size.y;
    for (size_t i = 0; i < n; ++i) px[i] = colour;
    qor->TextureUnlock(texture);
}

void CopyPiece(int x, int y, uint32_t source, uint32_t piece, uint32_t mask, ZRM::iPOINT size, int cx, int cy)
{
    if (!qor) return;
    const ZRM::iPOINT ss = qor->GetTextureWH(source), ms = qor->GetTextureWH(mask), ps = qor->GetTextureWH(piece);
    // Sizes come from the textures themselves: a mismatch would copy past one of them.
    if (ss.x <= 0 || ss.y <= 0 || ms.x != ss.x || ms.y != ss.y || ps.x != size.x ||
        ps.y < size.y)
        return;
    uint32_t* src = qor->TextureLock(source);
    uint32_t* dst = qor->TextureLock(piece);
    uint32_t* msk = qor->TextureLock(mask);
    if (src && dst && msk) {
        // The outer frame of the mask is a line.
        for (int i = 0; i < ss.x; ++i) {
            msk[i] &= 0x00FFFFFFu;
            msk[static_cast<size_t>(ss.y - 1) * ss.x + i] &= 0x00FFFFFFu;
        }
        for (int j = 0; j < ss.y; ++j) {
            msk[static_cast<size_t>(j) * ss.x] &= 0x00FFFFFFu;
            msk[static_cast<size_t>(j) * ss.x + ss.x - 1] &= 0x00FFFFFFu;
        }
        FLOOD_SCRATCH scratch;
        CopyPieceBuffer(x, y, src, msk, ss, dst, size, cx, cy, true, scratch);
    }
    if (msk) qor->TextureUnlock(mask);
    if (dst) qor->TextureUnlock(piece);
    if (src) qor->TextureUnlock(source);
}

} // namespace GAMETOOLS
