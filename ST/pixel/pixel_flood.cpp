// The flood copy of one piece out of the picture, bounded by the cut lines of the mask and by
// the piece's own rectangle. Works on buffers only, so the cutter can fill pieces in parallel.
// A scanline fill: it takes the same pixels and writes the same line pixels as a fill that
// spreads one pixel at a time to the right, left, down and up neighbours, at a fraction of the
// cost; every pixel taken has each of its four neighbours looked at once.
#include "ST/pixel/pixel.h"

namespace GAMETOOLS {

namespace {

struct Flood {
    uint32_t* src;
    const uint32_t* mask;
    int sw, sh;
    uint32_t* piece;
    int w;
    int left, top;
    // The part of the piece rectangle that lies on the picture: nothing outside it is touched.
    int x0, y0, x1, y1;
    bool markSource;
    // Piece pixels written so far, in source coordinates.
    mutable int bx0, by0, bx1, by1;

    void Grow(int xa, int xb, int y) const
    {
        if (xa < bx0) bx0 = xa;
        if (xb > bx1) bx1 = xb;
        if (y < by0) by0 = y;
        if (y > by1) by1 = y;
    }

    size_t S(int x, int y) const { return static_cast<size_t>(y) * sw + x; }
    size_t P(int x, int y) const { return static_cast<size_t>(y - top) * w + (x - left); }
    bool Inside(int x, int y) const { return x >= x0 && y >= y0 && x <= x1 && y <= y1; }
    bool Line(int x, int y) const
    {
        return (mask[S(x, y)] >> 24) == 0 || x == 0 || y == 0 || x == sw - 1 || y == sh - 1;
    }
    // Inside the box, not a line, opaque in the source and not yet taken.
    bool Fillable(int x, int y) const
    {
        if (Line(x, y)) return false;
        const uint32_t s = src[S(x, y)];
        return (s >> 24) != 0 && (piece[P(x, y)] >> 24) != 0xFF;
    }
    // A line pixel next to a taken one (or the seed) goes to the piece with alpha 0.
    void TouchLine(int x, int y) const
    {
        if (Inside(x, y) && Line(x, y)) {
            piece[P(x, y)] = src[S(x, y)] & 0x00FFFFFFu;
            Grow(x, x, y);
        }
    }

    // Looks at row y under or over the span [xl, xr]: writes its line pixels and queues one
    // pixel of every run of fillable pixels.
    void ScanRow(int xl, int xr, int y, std::vector<ZRM::iPOINT>& stack) const
    {
        if (y < y0 || y > y1) return;
        const uint32_t* m = mask + S(0, y);
        const uint32_t* s = src + S(0, y);
        uint32_t* p = piece + static_cast<size_t>(y - top) * w;   // pixel x at p[x - left]
        const bool frameRow = y == 0 || y == sh - 1;
        bool inRun = false;
        for (int x = xl; x <= xr; ++x) {
            if ((m[x] >> 24) == 0 || frameRow || x == 0 || x == sw - 1) {
                p[x - left] = s[x] & 0x00FFFFFFu;
                Grow(x, x, y);
                inRun = false;
            } else if ((s[x] >> 24) != 0 && (p[x - left] >> 24) != 0xFF) {
                if (!inRun) stack.emplace_back(x, y);
                inRun = true;
            } else {
                inRun = false;
            }
        }
    }

    void FillFrom(int sx, int sy, std::vector<ZRM::iPOINT>& stack) const
    {
        stack.emplace_back(sx, sy);
        while (!stack.empty()) {
            const ZRM::iPOINT q = stack.back();
            stack.pop_back();
            if (!Fillable(q.x, q.y)) continue;
            int xl = q.x, xr = q.x;
            while (xl - 1 >= x0 && Fillable(xl - 1, q.y)) --xl;
            while (xr + 1 <= x1 && Fillable(xr + 1, q.y)) ++xr;
            uint32_t* s = src + S(0, q.y);
            uint32_t* p = piece + static_cast<size_t>(q.y - top) * w;
            for (int x = xl; x <= xr; ++x) {
                p[x - left] = s[x] | 0xFF000000u;
                if (markSource) s[x] &= 0x00FFFFFFu;
            }
            Grow(xl, xr, q.y);
            TouchLine(xl - 1, q.y);
            TouchLine(xr + 1, q.y);
            ScanRow(xl, xr, q.y - 1, stack);
            ScanRow(xl, xr, q.y + 1, stack);
        }
    }
};

} // namespace

void CopyPieceBuffer(int x, int y, uint32_t* source, const uint32_t* mask, ZRM::iPOINT sourceSize,
                     uint32_t* piece, ZRM::iPOINT pieceSize, int cx, int cy, bool markSource,
                     FLOOD_SCRATCH& scratch, int* box)
{
    if (box) box[0] = box[1] = box[2] = box[3] = -1;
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
    const int rx = cx + pieceSize.x / 2, by = cy + pieceSize.y / 2;
    f.left = rx - pieceSize.x;
    f.top = by - pieceSize.y;
    f.x0 = f.left > 0 ? f.left : 0;
    f.y0 = f.top > 0 ? f.top : 0;
    f.x1 = (rx < f.sw ? rx : f.sw) - 1;
    f.y1 = (by < f.sh ? by : f.sh) - 1;
    f.markSource = markSource;
    f.bx0 = f.by0 = 1 << 30;
    f.bx1 = f.by1 = -(1 << 30);
    if (f.x0 > f.x1 || f.y0 > f.y1) return;

    // The seed is neither copied nor marked: the fill starts from its neighbours, which reach
    // it again when it is fillable.
    std::vector<ZRM::iPOINT>& stack = scratch.Stack;
    stack.clear();
    const ZRM::iPOINT next[4] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (const ZRM::iPOINT& q : next) {
        if (!f.Inside(q.x, q.y)) continue;
        if (f.Line(q.x, q.y)) f.TouchLine(q.x, q.y);
        else f.FillFrom(q.x, q.y, stack);
    }
    stack.clear();
    if (box && f.bx0 <= f.bx1) {
        box[0] = f.bx0 - f.left;
        box[1] = f.by0 - f.top;
        box[2] = f.bx1 - f.left;
        box[3] = f.by1 - f.top;
    }
}

} // namespace GAMETOOLS
