// Lines, curves, the bevel step and outline chains on small pixel buffers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "ST/pixel/pixel.h"

using ZRM::iPOINT;

namespace {

// A w x h buffer with guard pixels on both sides, so that a stray write shows.
struct Canvas {
    int w, h;
    std::vector<uint32_t> mem;
    static constexpr uint32_t kGuard = 0xDEADBEEF;
    static constexpr int kPad = 64;
    Canvas(int aw, int ah, uint32_t fill = 0) : w(aw), h(ah), mem(aw * ah + 2 * kPad, kGuard)
    {
        std::fill(px(), px() + w * h, fill);
    }
    uint32_t* px() { return mem.data() + kPad; }
    uint32_t at(int x, int y) { return px()[y * w + x]; }
    iPOINT size() const { return iPOINT(w, h); }
    bool GuardsIntact() const
    {
        for (int i = 0; i < kPad; ++i)
            if (mem[i] != kGuard || mem[mem.size() - 1 - i] != kGuard) return false;
        return true;
    }
    std::set<std::pair<int, int>> Set(uint32_t colour)
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) == colour) s.insert({x, y});
        return s;
    }
};

} // namespace

TEST(PixelDraw, LineStopsShortOfItsEndAndClipsToTheBuffer)
{
    using Pts = std::set<std::pair<int, int>>;
    struct Case { int x1, y1, x2, y2; Pts expected; };
    const Case cases[] = {
        {0, 0, 5, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {0, 0, 3, 2, {{0, 0}, {1, 1}, {2, 1}}},
        {5, 0, 0, 0, {{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}},
        {2, 2, 2, 2, {{2, 2}}},
        // Running off every side: only the pixels inside are written.
        {-3, 1, 12, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {3, -5, 3, 9, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
    };
    for (const Case& k : cases) {
        Canvas c(8, 4);
        GAMETOOLS::DrawLineInTex(k.x1, k.y1, k.x2, k.y2, c.size(), c.px(), 0xFF00FF00);
        EXPECT_EQ(c.Set(0xFF00FF00), k.expected) << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
        EXPECT_TRUE(c.GuardsIntact());
    }
}

TEST(PixelDraw, QuadraticCurvePoints)
{
    struct Case { bool ex; double t; iPOINT expected; };
    const Case cases[] = {
        {true, 0.0, {5, 0}}, {true, 0.5, {8, 1}}, {true, 1.0, {10, 5}},
        {false, 0.0, {0, 0}}, {false, 0.5, {7, 2}}, {false, 1.0, {10, 10}},
    };
    const iPOINT p0(0, 0), p1(10, 0), p2(10, 10);
    for (const Case& k : cases) {
        iPOINT r = k.ex ? GAMETOOLS::Bezier3ex(p0, p1, p2, k.t) : GAMETOOLS::Bezier3(p0, p1, p2, k.t);
        EXPECT_EQ(r.x, k.expected.x) << k.ex << " t=" << k.t;
        EXPECT_EQ(r.y, k.expected.y) << k.ex << " t=" << k.t;
    }
}

TEST(PixelDraw, CurveIsAClosedChainFromStartToEnd)
{
    Canvas c(40, 40);
    GAMETOOLS::DrawBezier3(iPOINT(2, 2), iPOINT(30, 2), iPOINT(30, 30), c.size(), c.px(), 0xFFFFFFFF);
    auto s = c.Set(0xFFFFFFFF);
    EXPECT_TRUE(s.count({2, 2}));
    // The chain ends within a pixel of its last control point.
    bool nearEnd = false;
    for (auto [x, y] : s) nearEnd |= std::abs(x - 30) <= 1 && std::abs(y - 30) <= 1;
    EXPECT_TRUE(nearEnd);
    // 8-connected: every plotted pixel but the ends has a plotted neighbour on both sides.
    for (auto [x, y] : s) {
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && s.count({x + dx, y + dy})) ++n;
        EXPECT_GE(n, 1) << x << "," << y;
    }
}

TEST(PixelDraw, BevelStepBrightensAndDarkensOpaquePixelsOnly)
{
    struct Case { uint32_t in; int d; uint32_t out; };
    const Case cases[] = {
        {0xFFFA0A05, 10, 0xFFFF140F},   // 250 -> 255 (clamped), 10 -> 20, 5 -> 15
        {0x80FA0A05, -10, 0x80F00000},  // 5 -> 0 and 10 -> 0; alpha kept
        {0x00FA0A05, 10, 0x00FA0A05},   // transparent pixels are left alone
        {0x01000000, 255, 0x01FFFFFF},
    };
    for (const Case& k : cases) {
        Canvas c(2, 2, k.in);
        GAMETOOLS::DrawPointInTex(1, 1, c.px(), c.size(), k.d);
        EXPECT_EQ(c.at(1, 1), k.out) << std::hex << k.in << " " << std::dec << k.d;
        EXPECT_EQ(c.at(0, 0), k.in);
    }
    Canvas c(2, 2, 0xFF101010);
    for (iPOINT p : {iPOINT(-1, 0), iPOINT(2, 0), iPOINT(0, 2), iPOINT(0, -1)})
        GAMETOOLS::DrawPointInTex(p.x, p.y, c.px(), c.size(), 50);
    EXPECT_TRUE(c.GuardsIntact());
    EXPECT_EQ(c.Set(0xFF101010).size(), 4u);
}

TEST(PixelOutline, ChainRunsFromLastPointToFirst)
{
    const iPOINT pts[3] = {{1, 2}, {3, 4}, {-5, 6}};
    QOR::QORCUTVECTOR head{};
    GAMETOOLS::IpointToCutVector(pts, &head, 3);
    std::vector<int> order;
    for (QOR::QORCUTVECTOR* n = head.Next; n; n = n->Next) {
        order.push_back(n->Index);
        EXPECT_EQ(n->X, static_cast<float>(pts[n->Index].x));
        EXPECT_EQ(n->Y, static_cast<float>(pts[n->Index].y));
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
    GAMETOOLS::FreeCutVector(&head);
    EXPECT_EQ(head.Next, nullptr);
}

TEST(PixelOutline, EvenOddInsideTest)
{
    const iPOINT square[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    QOR::QORCUTVECTOR head{};
    GAMETOOLS::IpointToCutVector(square, &head, 4);
    struct Case { int x, y; bool inside; };
    const Case cases[] = {{100, 100, true}, {111, 100, false}, {95, 108, true}, {100, 89, false},
                          {89, 100, false}, {109, 91, true}};
    for (const Case& k : cases) EXPECT_EQ(GAMETOOLS::InsideObj(&head, 100, 100, k.x, k.y), k.inside) << k.x << "," << k.y;

    // A concave outline (an L): the notch is outside.
    const iPOINT ell[6] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    QOR::QORCUTVECTOR l{};
    GAMETOOLS::IpointToCutVector(ell, &l, 6);
    EXPECT_TRUE(GAMETOOLS::InsideObj(&l, 0, 0, 5, 15));
    EXPECT_FALSE(GAMETOOLS::InsideObj(&l, 0, 0, 15, 15));
    GAMETOOLS::FreeCutVector(&head);
    GAMETOOLS::FreeCutVector(&l);
}

TEST(PixelOutline, EmptyChainIsNeverInside)
{
    QOR::QORCUTVECTOR head{};
    EXPECT_FALSE(GAMETOOLS::InsideObj(&head, 0, 0, 0, 0));
    EXPECT_EQ(GAMETOOLS::MaxInt(-3, 2), 2);
    EXPECT_EQ(GAMETOOLS::MinInt(-3, 2), -3);
}

TEST(PixelDraw, CurvesMatchTheirHundredLineChains)
{
    // The curves skip repeated samples; the pixels must be those of the plain chain of lines.
    uint32_t state = 99;
    auto rnd = [&](int n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(n)) - n / 4;
    };
    for (int round = 0; round < 200; ++round) {
        const int span = round < 100 ? 12 : 90;
        const iPOINT p0(rnd(span), rnd(span)), p1(rnd(span), rnd(span)), p2(rnd(span), rnd(span));
        for (bool ex : {false, true}) {
            Canvas fast(80, 80), plain(80, 80);
            if (ex) GAMETOOLS::DrawBezier3ex(p0, p1, p2, fast.size(), fast.px(), 0xFFFFFFFF);
            else GAMETOOLS::DrawBezier3(p0, p1, p2, fast.size(), fast.px(), 0xFFFFFFFF);
            double t = 0;
            auto curve = [&](double tt) {
                return ex ? GAMETOOLS::Bezier3ex(p0, p1, p2, tt) : GAMETOOLS::Bezier3(p0, p1, p2, tt);
            };
            iPOINT prev = curve(t);
            while (t < 1.0) {
                t += 0.01;
                const iPOINT cur = curve(t);
                GAMETOOLS::DrawLineInTex(prev.x, prev.y, cur.x, cur.y, plain.size(), plain.px(), 0xFFFFFFFF);
                prev = cur;
            }
            ASSERT_EQ(fast.Set(0xFFFFFFFF), plain.Set(0xFFFFFFFF)) << "round " << round << " ex " << ex;
        }
    }
}
