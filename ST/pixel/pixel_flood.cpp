// The flood copy of one piece out of the picture, bounded by the cut lines of the mask and by
// the piece's own rectangle. Works on buffers only, so the cutter can fill pieces in parallel.
#include "ST/pixel/pixel.h"

namespace GAMETOOLS {

namespace {

struct Flood {
    uint32_t* src;
    const uint32_t* mask;
    int sw, sh;
    uint32_t* piece;
    int w, h;
    int left, top;
    bool markSource;

    // One neighbour visit; returns true when (x, y) joins the next frontier.
    inline bool Visit(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= sw || y >= sh) return false;
        const size_t si = static_cast<size_t>(y) * sw + x;
        const int px = x - left, py = y - top;
        const bool inRect = px >= 0 && py >= 0 && px < w && py < h;
        const bool line = (mask[si] >> 24) == 0 || x == 0 || y == 0 || x == sw - 1 || y == sh - 1;
        if (line) {
            // A line pixel beside the piece rectangle belongs to the neighbour; skip it.
            if (inRect) piece[static_cast<size_t>(py) * w + px] = src[si] & 0x00FFFFFFu;
            return false;
        }
        if (!inRect) return false;
        const uint32_t s = src[si];
        if ((s >> 24) == 0) return false;
        uint32_t& p = piece[static_cast<size_t>(py) * w + px];
        if ((p >> 24) == 0xFF) return false;
        p = s | 0xFF000000u;
        if (markSource) src[si] = s & 0x00FFFFFFu;
        return true;
    }

    void Expand(const std::vector<ZRM::iPOINT>& from, std::vector<ZRM::iPOINT>& to) const
    {
        to.clear();
        for (const ZRM::iPOINT& q : from) {
            if (Visit(q.x + 1, q.y)) to.emplace_back(q.x + 1, q.y);
            if (Visit(q.x - 1, q.y)) to.emplace_back(q.x - 1, q.y);
            if (Visit(q.x, q.y + 1)) to.emplace_back(q.x, q.y + 1);
            if (Visit(q.x, q.y - 1)) to.emplace_back(q.x, q.y - 1);
        }
    }
};

} // namespace

void CopyPieceBuffer(int x, int y, uint32_t* source, const uint32_t* mask, ZRM::iPOINT sourceSize,
                     uint32_t* piece, ZRM::iPOINT pieceSize, int cx, int cy, bool markSource,
                     FLOOD_SCRATCH& scratch)
{
    if (!source || !mask || !piece || sourceSize.x <= 0 || sourceSize.y <= 0 || pieceSize.x <= 0 ||
        pieceSize.y <= 0)
        return;
    Flood f;
    f.src = source;
    f.mask = mask;
    f.sw = sourceSize.x;
    f.sh = sourceSize.y;
    f.piece = piece;
    f.w = pieceSize.x;
    f.h = pieceSize.y;
    const int rx = cx + pieceSize.x / 2, by = cy + pieceSize.y / 2;
    f.left = rx - pieceSize.x;
    f.top = by - pieceSize.y;
    f.markSource = markSource;

    // The seed is neither copied nor marked: its neighbours reach it again.
    scratch.A.clear();
    scratch.A.emplace_back(x, y);
    for (;;) {
        f.Expand(scratch.A, scratch.B);
        if (scratch.B.empty()) break;
        f.Expand(scratch.B, scratch.A);
        if (scratch.A.empty()) break;
    }
    scratch.A.clear();
    scratch.B.clear();
}

} // namespace GAMETOOLS
