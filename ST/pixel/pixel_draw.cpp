// Curves, lines and the bevel step drawn into 32-bit pixel buffers. Every write is checked
// against the buffer, so cut lines that run off the picture are simply clipped.
#include <cmath>
#include <cstdlib>

#include "ST/pixel/pixel.h"

namespace GAMETOOLS {

namespace {

inline int Sign(int v) { return (v > 0) - (v < 0); }

inline bool Inside(int x, int y, ZRM::iPOINT size)
{
    return x >= 0 && y >= 0 && x < size.x && y < size.y;
}

// A tab sample is written only over a pixel that is not already 0.
inline void PlotIfSet(int x, int y, ZRM::iPOINT size, uint32_t* pixels, uint32_t colour)
{
    if (!Inside(x, y, size)) return;
    uint32_t& p = pixels[static_cast<size_t>(y) * size.x + x];
    if (p != 0) p = colour;
}

// Joins two tab samples that lie more than one pixel apart, so that a large tab stays a closed
// 8-connected line and the flood cannot slip through between its samples.
void BridgeSamples(ZRM::iPOINT from, ZRM::iPOINT to, ZRM::iPOINT size, uint32_t* pixels, uint32_t colour)
{
    int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    int n = dx > dy ? dx : dy;
    if (n <= 1) return;
    int sx = Sign(to.x - from.x), sy = Sign(to.y - from.y);
    int ax = 0, ay = 0, x = from.x, y = from.y;
    for (int i = 0; i < n; ++i) {
        ax += dx;
        ay += dy;
        if (ax >= n) { ax -= n; x += sx; }
        if (ay >= n) { ay -= n; y += sy; }
        PlotIfSet(x, y, size, pixels, colour);
    }
}

ZRM::iPOINT Half(ZRM::iPOINT a, ZRM::iPOINT b)
{
    return ZRM::iPOINT((a.x + b.x) / 2, (a.y + b.y) / 2);
}

template <ZRM::iPOINT (*Curve)(ZRM::iPOINT, ZRM::iPOINT, ZRM::iPOINT, double)>
void DrawCurve(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, ZRM::iPOINT size, uint32_t* pixels,
               uint32_t colour)
{
    double t = 0.0;
    ZRM::iPOINT prev = Curve(p0, p1, p2, t);
    // Short curves repeat samples. A line from a sample to the same sample only plots that
    // sample, which the next line plots as its start anyway; only a repeat at the very end
    // must still be plotted.
    bool repeated = false;
    while (t < 1.0) {
        t += 0.01;
        ZRM::iPOINT cur = Curve(p0, p1, p2, t);
        if (cur.x == prev.x && cur.y == prev.y) {
            repeated = true;
            continue;
        }
        DrawLineInTex(prev.x, prev.y, cur.x, cur.y, size, pixels, colour);
        prev = cur;
        repeated = false;
    }
    if (repeated && Inside(prev.x, prev.y, size)) pixels[static_cast<size_t>(prev.y) * size.x + prev.x] = colour;
}

} // namespace

ZRM::iPOINT Bezier3(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, double t)
{
    double a = (1.0 - t) * (1.0 - t), b = 2.0 * t * (1.0 - t), c = t * t;
    return ZRM::iPOINT(static_cast<int32_t>(a * p0.x + b * p1.x + c * p2.x),
                       static_cast<int32_t>(a * p0.y + b * p1.y + c * p2.y));
}

ZRM::iPOINT Bezier3ex(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, double t)
{
    return Bezier3(Half(p0, p1), p1, Half(p1, p2), t);
}

void DrawLineInTex(int x1, int y1, int x2, int y2, ZRM::iPOINT size, uint32_t* pixels, uint32_t colour)
{
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = Sign(x2 - x1), sy = Sign(y2 - y1);
    int n = dx > dy ? dx : dy;
    int x = x1, y = y1, ax = 0, ay = 0;
    if (Inside(x, y, size)) pixels[static_cast<size_t>(y) * size.x + x] = colour;
    // NOTE: the step fires only when the accumulator exceeds n, so the line stops one pixel
    // short of its end; chained curve pieces start where the previous one was aimed.
    for (int i = 0; i < n; ++i) {
        ax += dx;
        ay += dy;
        if (ax > n) { ax -= n; x += sx; }
        if (ay > n) { ay -= n; y += sy; }
        if (Inside(x, y, size)) pixels[static_cast<size_t>(y) * size.x + x] = colour;
    }
}

void DrawBezier3(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, ZRM::iPOINT size, uint32_t* pixels,
                 uint32_t colour)
{
    DrawCurve<Bezier3>(p0, p1, p2, size, pixels, colour);
}

void DrawBezier3ex(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, ZRM::iPOINT size, uint32_t* pixels,
                   uint32_t colour)
{
    DrawCurve<Bezier3ex>(p0, p1, p2, size, pixels, colour);
}

void DrawBezier7(ZRM::iPOINT a, ZRM::iPOINT b, const ZRM::iPOINT* p, ZRM::iPOINT size, uint32_t* pixels,
                 uint32_t colour, int n)
{
    ZRM::iPOINT mA = Half(a, p[0]);
    ZRM::iPOINT mB = Half(p[6], b);

    const double step = n * 0.001 * 2;
    ZRM::iPOINT prev = Bezier3ex(p[0], p[1], p[2], 0.0);
    for (int i = 0; i < 5; ++i) {
        for (double t = 0.0; t <= 1.0; t += step) {
            ZRM::iPOINT s = Bezier3ex(p[i], p[i + 1], p[i + 2], t);
            BridgeSamples(prev, s, size, pixels, colour);
            PlotIfSet(s.x, s.y, size, pixels, colour);
            prev = s;
            // A non-positive step would never end; one sample is all such a call can draw.
            if (step <= 0.0) break;
        }
    }
    // The last sample may stop short of the tab's end, where the next curve piece starts.
    BridgeSamples(prev, Bezier3ex(p[4], p[5], p[6], 1.0), size, pixels, colour);

    DrawBezier3ex(a, p[0], p[1], size, pixels, colour);
    DrawBezier3ex(p[5], p[6], b, size, pixels, colour);
    ZRM::iPOINT m(static_cast<int32_t>((b.x + mB.x) / 2.0), static_cast<int32_t>((b.y + mB.y) / 2.0));
    DrawBezier3(mB, m, b, size, pixels, colour);
    ZRM::iPOINT m2(static_cast<int32_t>((a.x + mA.x) / 2.0), static_cast<int32_t>((a.y + mA.y) / 2.0));
    DrawBezier3(a, m2, mA, size, pixels, colour);
}

void DrawPointInTex(int x, int y, uint32_t* pixels, ZRM::iPOINT size, int d)
{
    if (!Inside(x, y, size)) return;
    uint32_t& p = pixels[static_cast<size_t>(y) * size.x + x];
    if ((p >> 24) == 0) return;
    uint32_t out = p & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        int c = static_cast<int>((p >> shift) & 0xFF);
        if (d < 0) c = c < -d ? 0 : c + d;
        else c = c > 255 - d ? 255 : c + d;
        out |= static_cast<uint32_t>(c) << shift;
    }
    p = out;
}

int MaxInt(int a, int b) { return a > b ? a : b; }
int MinInt(int a, int b) { return a < b ? a : b; }

} // namespace GAMETOOLS
