// The flood copy of one piece and the tab edge that bounds it: what is copied, what is a
// line, and that nothing is ever written outside the piece texture.
#include <gtest/gtest.h>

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
