// The flood copy of one piece and the tab edge that bounds it: what is copied, what is a
// line, and that nothing is ever written outside the piece texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ST/pixel/pixel.h"

using ZRM::iPOINT;

namespace {

constexpr uint32_t kGuard = 0xDEADBEEF;
constexpr int kPad = 256;

struct Piece {
    int w, h;
    std::vector<uint32_t> mem;
    Piece(int aw, int ah) : w(aw), h(ah), mem(aw * ah + 2 * kPad, kGuard) { std::fill(px(), px() + w * h, 0u); }
    uint32_t* px() { return mem.data() + kPad; }
    uint32_t at(int x, int y) { return px()[y * w + x]; }
    bool GuardsIntact() const
    {
        for (int i = 0; i < kPad; ++i)
            if (mem[i] != kGuard || mem[mem.size() - 1 - i] != kGuard) return false;
        return true;
    }
    int CountAlpha(uint32_t a)
    {
        int n = 0;
        for (int i = 0; i < w * h; ++i) n += (px()[i] >> 24) == a;
        return n;
    }
};

} // namespace

TEST(PixelFlood, FrameOnlyMaskCopiesTheWholeRectangle)
{
    const int sw = 10, sh = 8;
    std::vector<uint32_t> src(sw * sh, 0xFF112233), mask(sw * sh, 0xFFFFFFFF);
    Piece p(sw, sh);
    GAMETOOLS::FLOOD_SCRATCH scratch;
    GAMETOOLS::CopyPieceBuffer(5, 4, src.data(), mask.data(), iPOINT(sw, sh), p.px(), iPOINT(sw, sh), 5, 4,
                               true, scratch);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            bool frame = x == 0 || y == 0 || x == sw - 1 || y == sh - 1;
            // The fill moves in four directions: the frame's corners are never reached.
            bool corner = (x == 0 || x == sw - 1) && (y == 0 || y == sh - 1);
            EXPECT_EQ(p.at(x, y), corner ? 0u : frame ? 0x00112233u : 0xFF112233u) << x << "," << y;
            EXPECT_EQ(src[y * sw + x], frame ? 0xFF112233u : 0x00112233u) << x << "," << y;
        }
    // The source alpha is the visited mark: a second flood takes nothing new.
    Piece again(sw, sh);
    GAMETOOLS::CopyPieceBuffer(5, 4, src.data(), mask.data(), iPOINT(sw, sh), again.px(), iPOINT(sw, sh), 5, 4,
                               true, scratch);
    EXPECT_EQ(again.CountAlpha(255), 0);
}

TEST(PixelFlood, LinesAndTransparentPixelsStopTheFill)
{
    const int sw = 12, sh = 6;
    std::vector<uint32_t> src(sw * sh, 0xFF0000FF), mask(sw * sh, 0xFFFFFFFF);
    for (int y = 0; y < sh; ++y) {
        mask[y * sw + 4] = 0x00FFFFFF;   // a cut line at column 4
        src[y * sw + 8] = 0x00000000;    // a transparent stripe at column 8
    }
    Piece p(sw, sh);
    GAMETOOLS::FLOOD_SCRATCH scratch;
    GAMETOOLS::CopyPieceBuffer(6, 3, src.data(), mask.data(), iPOINT(sw, sh), p.px(), iPOINT(sw, sh), 6, 3,
                               false, scratch);
    for (int y = 1; y < sh - 1; ++y) {
        EXPECT_EQ(p.at(3, y), 0u);               // beyond the line: not reached
        EXPECT_EQ(p.at(4, y), 0x000000FFu);      // the line: colour with alpha 0
        EXPECT_EQ(p.at(5, y), 0xFF0000FFu);
        EXPECT_EQ(p.at(7, y), 0xFF0000FFu);
        EXPECT_EQ(p.at(8, y), 0u);               // transparent source: stops like a visited pixel
        EXPECT_EQ(p.at(9, y), 0u);
    }
    // Without markSource the source stays as it was.
    EXPECT_EQ(src[3 * sw + 6], 0xFF0000FFu);
}

TEST(PixelFlood, LinePixelsBesideThePieceRectangleAreSkipped)
{
    // The piece rectangle (x 5..14, y 5..14) is bordered by cut lines just outside it on
    // every side; the flood reaches them from inside but must not write them.
    const int sw = 20, sh = 20;
    std::vector<uint32_t> src(sw * sh, 0xFF445566), mask(sw * sh, 0xFFFFFFFF);
    for (int i = 0; i < sw; ++i) {
        mask[4 * sw + i] = mask[15 * sw + i] = 0;
        mask[i * sw + 4] = mask[i * sw + 15] = 0;
    }
    Piece p(10, 10);
    GAMETOOLS::FLOOD_SCRATCH scratch;
    GAMETOOLS::CopyPieceBuffer(9, 9, src.data(), mask.data(), iPOINT(sw, sh), p.px(), iPOINT(10, 10), 10, 10,
                               false, scratch);
    EXPECT_TRUE(p.GuardsIntact());
    EXPECT_EQ(p.CountAlpha(255), 100);
}

TEST(PixelFlood, FrontierGrowsPastTwoThousandPoints)
{
    const int s = 1400;
    std::vector<uint32_t> src(s * s, 0xFF808080), mask(s * s, 0xFFFFFFFF);
    Piece p(s, s);
    GAMETOOLS::FLOOD_SCRATCH scratch;
    GAMETOOLS::CopyPieceBuffer(s / 2, s / 2, src.data(), mask.data(), iPOINT(s, s), p.px(), iPOINT(s, s), s / 2,
                               s / 2, false, scratch);
    EXPECT_EQ(p.CountAlpha(255), (s - 2) * (s - 2));
    EXPECT_EQ(p.CountAlpha(0), 4 * s - 4);
    EXPECT_TRUE(p.GuardsIntact());
}

TEST(PixelFlood, LargeTabEdgeHasNoGapsTheFloodCouldSlipThrough)
{
    // One horizontal edge across a wide picture, its tab three times larger than the largest
    // pieces of a normal cut, sampled as coarsely as the largest piece count samples.
    const int sw = 2400, sh = 1400;
    const int y0 = 500;
    auto at = [&](int px, int py) { return iPOINT(px * sw / 100, y0 + py * 24); };
    const iPOINT tab[7] = {at(25, -3), at(48, 0), at(35, 16), at(50, 25), at(65, 16), at(52, 0), at(75, -3)};
    for (int n : {3, 15}) {
        std::vector<uint32_t> mask(sw * sh, 0xFFFFFFFF), src(sw * sh, 0xFF203040);
        GAMETOOLS::DrawBezier7(iPOINT(0, y0), iPOINT(sw, y0), tab, iPOINT(sw, sh), mask.data(), 0x00FFFFFF, n);
        Piece above(sw, sh);
        GAMETOOLS::FLOOD_SCRATCH scratch;
        GAMETOOLS::CopyPieceBuffer(10, 10, src.data(), mask.data(), iPOINT(sw, sh), above.px(), iPOINT(sw, sh),
                                   sw / 2, sh / 2, false, scratch);
        // Nothing below the knob's lowest row or left of its neck on the bottom rows is reached.
        int leaked = 0;
        for (int y = y0 + 25 * 24 + 10; y < sh; ++y)
            for (int x = 0; x < sw; ++x) leaked += (above.at(x, y) >> 24) == 0xFF;
        for (int y = y0 + 5; y < sh; ++y)
            for (int x = 0; x < sw / 4; ++x) leaked += (above.at(x, y) >> 24) == 0xFF;
        EXPECT_EQ(leaked, 0) << "n=" << n;
        EXPECT_GT(above.CountAlpha(255), sw * (y0 - 10));
    }
}

namespace {

// The fill spelled out one pixel at a time: waves over the right, left, down and up
// neighbours, the source alpha as the visited mark. The scanline fill must match it exactly.
void ReferenceFlood(int sx, int sy, std::vector<uint32_t>& src, const std::vector<uint32_t>& mask, int sw, int sh,
                    uint32_t* piece, int w, int h, int cx, int cy)
{
    const int rx = cx + w / 2, by = cy + h / 2, left = rx - w, top = by - h;
    std::vector<iPOINT> a{{sx, sy}}, b;
    auto visit = [&](int x, int y, std::vector<iPOINT>& out) {
        if (x < 0 || y < 0 || x >= sw || y >= sh) return;
        const int px = x - left, py = y - top;
        const bool in = px >= 0 && py >= 0 && px < w && py < h;
        const bool line = (mask[y * sw + x] >> 24) == 0 || x == 0 || y == 0 || x == sw - 1 || y == sh - 1;
        if (line) {
            if (in) piece[py * w + px] = src[y * sw + x] & 0xFFFFFF;
            return;
        }
        if (!in || (src[y * sw + x] >> 24) == 0) return;
        piece[py * w + px] = src[y * sw + x] | 0xFF000000u;
        src[y * sw + x] &= 0xFFFFFF;
        out.push_back({x, y});
    };
    for (;;) {
        b.clear();
        for (iPOINT q : a) {
            visit(q.x + 1, q.y, b);
            visit(q.x - 1, q.y, b);
            visit(q.x, q.y + 1, b);
            visit(q.x, q.y - 1, b);
        }
        if (b.empty()) break;
        a.swap(b);
    }
}

} // namespace

TEST(PixelFlood, ScanlineFillMatchesTheFourNeighbourWaves)
{
    // Random line scribbles, transparent blots and piece rectangles that hang over the picture.
    uint32_t state = 12345;
    auto rnd = [&](int n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
    };
    int filled = 0;
    for (int round = 0; round < 60; ++round) {
        const int sw = 20 + rnd(60), sh = 20 + rnd(60);
        std::vector<uint32_t> mask(sw * sh, 0xFFFFFFFF), src(sw * sh);
        for (int i = 0; i < sw * sh; ++i) src[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        for (int l = 0, n = rnd(8); l < n; ++l)
            GAMETOOLS::DrawLineInTex(rnd(sw), rnd(sh), rnd(sw), rnd(sh), iPOINT(sw, sh), mask.data(), 0x00FFFFFF);
        for (int t = 0, n = rnd(30); t < n; ++t) src[rnd(sw * sh)] &= 0x00FFFFFF;
        const int w = 5 + rnd(sw), h = 5 + rnd(sh), cx = rnd(sw), cy = rnd(sh);
        // Mostly inside the piece rectangle, sometimes anywhere.
        const bool anywhere = rnd(5) == 0;
        const int seedX = anywhere ? rnd(sw) : cx - w / 2 + rnd(w), seedY = anywhere ? rnd(sh) : cy - h / 2 + rnd(h);
        for (bool mark : {false, true}) {
            std::vector<uint32_t> s1 = src, s2 = src;
            Piece fast(w, h), slow(w, h);
            GAMETOOLS::FLOOD_SCRATCH scratch;
            int box[4];
            GAMETOOLS::CopyPieceBuffer(seedX, seedY, s1.data(), mask.data(), iPOINT(sw, sh), fast.px(), iPOINT(w, h), cx,
                                       cy, mark, scratch, box);
            ReferenceFlood(seedX, seedY, s2, mask, sw, sh, slow.px(), w, h, cx, cy);
            ASSERT_TRUE(fast.GuardsIntact());
            filled += fast.CountAlpha(255) > 20;
            for (int i = 0; i < w * h; ++i) ASSERT_EQ(fast.px()[i], slow.px()[i]) << "round " << round << " pixel " << i;
            if (mark) {
                EXPECT_EQ(s1, s2) << "round " << round;
            } else {
                EXPECT_EQ(s1, src);
            }
            // The box holds every pixel written, and its edges touch written pixels.
            int x0 = w, y0 = h, x1 = -1, y1 = -1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (fast.at(x, y)) {
                        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                    }
            if (x1 < 0) {
                EXPECT_EQ(box[0], -1);
            } else {
                EXPECT_EQ(box[0], x0);
                EXPECT_EQ(box[1], y0);
                EXPECT_EQ(box[2], x1);
                EXPECT_EQ(box[3], y1);
            }
        }
    }
    EXPECT_GT(filled, 40);
}
