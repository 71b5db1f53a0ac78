// Grid, nodes, tabs and outlines of a cut. The exact float and integer steps below are what
// makes a saved puzzle cut again into the very same shapes.
#include "GAME/board/cut_geometry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "GAME/board/cut_pieces.h"
#include "ST/pixel/pixel.h"
#include "ST/timer/timer.h"

namespace GAME {

namespace {

// Cosine and sine of 1.57 (not of pi/2): the tab's y axis is the edge turned by 1.57 rad.
const double kEarCos = 0.0007963267107332633;
const double kEarSin = 0.9999996829318346;

ZRM::iPOINT Rel(ZRM::iPOINT p, ZRM::iPOINT centre) { return ZRM::iPOINT(p.x - centre.x, p.y - centre.y); }

ZRM::iPOINT Half(ZRM::iPOINT a, ZRM::iPOINT b) { return ZRM::iPOINT((a.x + b.x) / 2, (a.y + b.y) / 2); }

// Where the separately drawn curve pieces of an edge meet, and its two nodes.
void AddJoints(ZRM::iPOINT a, ZRM::iPOINT b, const ZRM::iPOINT* p, std::vector<ZRM::iPOINT>& joints)
{
    joints.push_back(a);
    joints.push_back(b);
    joints.push_back(Half(a, p[0]));
    joints.push_back(Half(p[0], p[1]));
    joints.push_back(Half(p[5], p[6]));
    joints.push_back(Half(p[6], b));
}

// Where curve pieces meet, the lines can close around a single pixel that no flood reaches;
// such a pinhole becomes part of the line, so every picture pixel belongs to a piece or a line.
void FillPinholes(const std::vector<ZRM::iPOINT>& joints, uint32_t colour, uint32_t* px, ZRM::iPOINT size)
{
    const int r = 3;
    for (const ZRM::iPOINT& j : joints) {
        const int x0 = std::max(j.x - r, 1), x1 = std::min(j.x + r, size.x - 2);
        const int y0 = std::max(j.y - r, 1), y1 = std::min(j.y + r, size.y - 2);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const size_t i = static_cast<size_t>(y) * size.x + x;
                if (px[i] == colour) continue;
                if (px[i - 1] == colour && px[i + 1] == colour && px[i - size.x] == colour &&
                    px[i + size.x] == colour)
                    px[i] = colour;
            }
    }
}

// One inner edge as drawn: its nodes and its placed tab.
struct EDGE {
    ZRM::iPOINT A, B, P[7];
    EDGE(ZRM::iPOINT a, ZRM::iPOINT b, const ZRM::iPOINT* p) : A(a), B(b)
    {
        for (int i = 0; i < 7; ++i) P[i] = p[i];
    }
    // Every pixel the edge draws lies within its control points' hull, give or take the
    // truncation and the curves' last samples, which run a hundredth past their ends.
    void Span(bool alongX, int& lo, int& hi) const
    {
        auto v = [alongX](ZRM::iPOINT q) { return alongX ? q.x : q.y; };
        lo = std::min(v(A), v(B));
        hi = std::max(v(A), v(B));
        for (const ZRM::iPOINT& q : P) {
            lo = std::min(lo, v(q));
            hi = std::max(hi, v(q));
        }
        const int margin = 3 + (hi - lo) / 16;
        lo -= margin;
        hi += margin;
    }
};

struct DRAW_JOB {
    const EDGE* Edges;
    const int* Items;       // the edges of this phase
    uint32_t Colour;
    uint32_t* Pixels;
    ZRM::iPOINT Size;
    int N;
};

constexpr int kEdgesPerThread = 16;

void DrawEdge(int i, void* arg)
{
    const DRAW_JOB& job = *static_cast<const DRAW_JOB*>(arg);
    const EDGE& d = job.Edges[job.Items[i]];
    GAMETOOLS::DrawBezier7(d.A, d.B, d.P, job.Size, job.Pixels, job.Colour, job.N);
}

// Draws the edges in their order, or, when no two edges drawn at the same time come near each
// other, in eight phases whose edges run in parallel: odd and even column lines, then odd and
// even row lines, each split into the odd and even edges along the line. Lines two apart
// must not meet, nor edges two apart on one line. Every edge writes the same colour and reads
// only whether a pixel is 0, so the order does not change the drawing.
void DrawEdges(const CUT_LAYOUT& l, const std::vector<EDGE>& edges, uint32_t colour, uint32_t* pixels,
               ZRM::iPOINT size, int threads)
{
    const int vLines = l.Cols - 1, hLines = l.Rows - 1;
    std::vector<int> first;
    for (int k = 0; k < vLines; ++k) first.push_back(k * l.Rows);
    for (int k = 0; k < hLines; ++k) first.push_back(vLines * l.Rows + k * l.Cols);
    first.push_back(static_cast<int>(edges.size()));

    bool apart = threads != 1;
    const size_t lines = first.size() - 1;
    std::vector<int> lo(lines), hi(lines);
    for (size_t i = 0; apart && i < lines; ++i) {
        const bool vertical = static_cast<int>(i) < vLines;
        lo[i] = 1 << 30;
        hi[i] = -(1 << 30);
        int alongHi[2] = {-(1 << 30), -(1 << 30)};
        for (int e = first[i]; e < first[i + 1]; ++e) {
            int a, b;
            edges[e].Span(vertical, a, b);
            lo[i] = std::min(lo[i], a);
            hi[i] = std::max(hi[i], b);
            // Along the line: this edge must start past the end of the one two before it.
            edges[e].Span(!vertical, a, b);
            int& before = alongHi[(e - first[i]) % 2];
            if (e - first[i] >= 2 && a <= before) apart = false;
            before = b;
        }
    }
    for (int i = 0; apart && i + 2 < vLines; ++i) apart = hi[i] < lo[i + 2];
    for (int i = vLines; apart && i + 2 < vLines + hLines; ++i) apart = hi[i] < lo[i + 2];

    DRAW_JOB job{edges.data(), nullptr, colour, pixels, size, l.MinCount};
    if (!apart) {
        std::vector<int> all(edges.size());
        for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        job.Items = all.data();
        for (size_t i = 0; i < all.size(); ++i) DrawEdge(static_cast<int>(i), &job);
        return;
    }
    const int phases[4][2] = {{0, vLines}, {1, vLines}, {vLines, vLines + hLines}, {vLines + 1, vLines + hLines}};
    std::vector<int> items;
    for (const auto& ph : phases)
        for (int parity = 0; parity < 2; ++parity) {
            items.clear();
            for (int i = ph[0]; i < ph[1]; i += 2)
                for (int e = first[i] + parity; e < first[i + 1]; e += 2) items.push_back(e);
            job.Items = items.data();
            // A phase is short: each thread gets a good number of edges, or waking it up costs
            // more than it saves.
            const int most = std::max(1, static_cast<int>(items.size()) / kEdgesPerThread);
            ParallelFor(static_cast<int>(items.size()), threads > 0 ? std::min(threads, most) : most, DrawEdge,
                        &job);
        }
}

} // namespace

namespace {

void GridForCount(CUT_LAYOUT& l, int count)
{
    l.MinCount = count;
    const float ratio = static_cast<float>(l.W) / static_cast<float>(l.H);
    if (ratio > 1.0f) {
        l.Rows = l.MinCount;
        l.Cols = static_cast<int>(static_cast<double>(l.MinCount * ratio) + 0.5);
    } else {
        l.Cols = l.MinCount;
        l.Rows = static_cast<int>(static_cast<double>(l.MinCount) * l.H / l.W + 0.5);
    }
    l.CellW = static_cast<int>(static_cast<double>(l.W) / l.Cols + 0.5);
    l.CellH = static_cast<int>(static_cast<double>(l.H) / l.Rows + 0.5);
}

} // namespace

CUT_LAYOUT ComputeCutLayout(int w, int h, int minCount, float distortion)
{
    CUT_LAYOUT l;
    l.W = w > 0 ? w : 1;
    l.H = h > 0 ? h : 1;
    const int asked = std::max(minCount, kMinPieceCount);
    // NOTE: a narrow picture at a large count would make millions of one-pixel pieces.
    int count = std::min(asked, std::max(std::min(l.W, l.H), kMinPieceCount));
    GridForCount(l, count);
    while (count > kMinPieceCount && (l.CellW < kMinCellPixels || l.CellH < kMinCellPixels)) GridForCount(l, --count);
    if (count != asked)
        std::printf("Cut: %d pieces along the shorter side would make cells under %d pixels; cut with %d\n", asked,
                    kMinCellPixels, count);
    // Distortion outside 0..1 cuts like the nearest end.
    float dist = std::clamp(distortion, 0.0f, 1.0f);
    if (!(dist == dist)) dist = 0.0f;
    l.D = dist / 5.0f;
    const int m = 2 * static_cast<int>(l.CellW * l.D) + 2 * static_cast<int>(l.CellH * 0.3);
    l.TexSize = ZRM::iPOINT(l.CellW + m, l.CellH + m);
    return l;
}

ZRM::iPOINT CellCentre(const CUT_LAYOUT& layout, int c, int r)
{
    return ZRM::iPOINT(c * layout.CellW + layout.CellW / 2, r * layout.CellH + layout.CellH / 2);
}

std::vector<ZRM::iPOINT> ComputeCutNodes(const CUT_LAYOUT& l)
{
    std::vector<ZRM::iPOINT> nodes(static_cast<size_t>(l.Cols + 1) * (l.Rows + 1));
    for (int j = 0; j <= l.Rows; ++j) {
        for (int k = 0; k <= l.Cols; ++k) {
            const int i = j * (l.Cols + 1) + k;
            float v = 0.0f;
            if (l.D != 0.0f) {
                const float frac = static_cast<float>((QOR::ST_RANDOM::Rand(i) % 10000) * 0.0001);
                v = l.CellW * l.D * frac;
            }
            const float gx = static_cast<float>(k * l.CellW), gy = static_cast<float>(j * l.CellH);
            int x, y;
            if (QOR::ST_RANDOM::RandB(i) == 1) {
                x = static_cast<int>(gx - v);
                y = static_cast<int>(gy - v);
            } else {
                x = static_cast<int>(gx + v);
                y = static_cast<int>(gy + v);
            }
            // Outer nodes sit on the picture border; the last column and row take the remainder.
            if (k == l.Cols) x = l.W;
            if (j == l.Rows) y = l.H;
            if (k == 0) x = 0;
            if (j == 0) y = 0;
            nodes[i] = ZRM::iPOINT(x, y);
        }
    }
    return nodes;
}

void InitEarTemplate(ZRM::iPOINT* p)
{
    static const int kEar[7][2] = {{25, -3}, {48, 0}, {35, 16}, {50, 25}, {65, 16}, {52, 0}, {75, -3}};
    for (int i = 0; i < 7; ++i) p[i] = ZRM::iPOINT(kEar[i][0], kEar[i][1]);
}

void PlaceEarOnEdge(int x1, int y1, int x2, int y2, ZRM::iPOINT* p, bool flip)
{
    if (flip)
        for (int i = 0; i < 7; ++i) p[i].y = -p[i].y;
    const int dx = x2 - x1, dy = y2 - y1;
    for (int i = 0; i < 7; ++i) {
        const int px = p[i].x, py = p[i].y;
        float nx = static_cast<float>(dx * kEarCos - dy * kEarSin);
        float ny = static_cast<float>(dx * kEarSin + dy * kEarCos);
        nx = static_cast<float>(py / 100.0 * nx);
        ny = static_cast<float>(py / 100.0 * ny);
        float X = static_cast<float>(static_cast<double>(dx) * px / 100.0 + nx);
        float Y = static_cast<float>(static_cast<double>(dy) * px / 100.0 + ny);
        X = static_cast<float>(x1 + X);
        Y = static_cast<float>(y1 + Y);
        p[i] = ZRM::iPOINT(static_cast<int32_t>(X), static_cast<int32_t>(Y));
    }
}

void DrawCutGrid(const CUT_LAYOUT& l, const std::vector<ZRM::iPOINT>& nodes, uint32_t colour,
                 uint32_t* pixels, ZRM::iPOINT size, ZRM::iPOINT* outlines, int threads)
{
    auto node = [&](int k, int j) { return nodes[static_cast<size_t>(j) * (l.Cols + 1) + k]; };
    auto outline = [&](int c, int r) { return outlines + (static_cast<size_t>(r) * l.Cols + c) * kOutlinePoints; };
    const int hw = l.CellW / 2, hh = l.CellH / 2;
    ZRM::iPOINT p[7];
    int e = 0;
    std::vector<ZRM::iPOINT> joints;
    std::vector<EDGE> edges;
    if (pixels) {
        joints.reserve(static_cast<size_t>(2 * l.Cols * l.Rows) * 6);
        edges.reserve(static_cast<size_t>(2 * l.Cols * l.Rows));
    }

    for (int k = 1; k <= l.Cols - 1; ++k) {
        for (int r = 1; r <= l.Rows; ++r, ++e) {
            const ZRM::iPOINT a = node(k, r - 1), b = node(k, r);
            InitEarTemplate(p);
            PlaceEarOnEdge(a.x, a.y, b.x, b.y, p, QOR::ST_RANDOM::RandB(e) == 0);
            if (pixels) {
                edges.push_back(EDGE(a, b, p));
                AddJoints(a, b, p, joints);
            }
            if (!outlines) continue;
            const ZRM::iPOINT cl = CellCentre(l, k - 1, r - 1), cr = CellCentre(l, k, r - 1);
            ZRM::iPOINT* left = outline(k - 1, r - 1);
            ZRM::iPOINT* right = outline(k, r - 1);
            left[6] = Rel(a, cl);
            left[12] = Rel(b, cl);
            right[0] = Rel(a, cr);
            right[18] = Rel(b, cr);
            for (int i = 1; i <= 5; ++i) {
                left[6 + i] = Rel(p[i], cl);
                right[24 - i] = Rel(p[i], cr);
            }
            if (k == 1) {
                left[0] = ZRM::iPOINT(-hw, node(0, r - 1).y - cl.y);
                left[18] = ZRM::iPOINT(-hw, node(0, r).y - cl.y);
                for (int i = 19; i <= 23; ++i) left[i] = ZRM::iPOINT(-hw, 0);
            }
            if (k == l.Cols - 1) {
                right[6] = ZRM::iPOINT(hw, node(l.Cols, r - 1).y - cr.y);
                right[12] = ZRM::iPOINT(hw, node(l.Cols, r).y - cr.y);
                for (int i = 7; i <= 11; ++i) right[i] = ZRM::iPOINT(hw, 0);
            }
        }
    }

    for (int k = 1; k <= l.Rows - 1; ++k) {
        for (int c = 1; c <= l.Cols; ++c, ++e) {
            const ZRM::iPOINT a = node(c - 1, k), b = node(c, k);
            InitEarTemplate(p);
            PlaceEarOnEdge(a.x, a.y, b.x, b.y, p, QOR::ST_RANDOM::RandB(e) == 0);
            if (pixels) {
                edges.push_back(EDGE(a, b, p));
                AddJoints(a, b, p, joints);
            }
            if (!outlines) continue;
            const ZRM::iPOINT cu = CellCentre(l, c - 1, k - 1), cd = CellCentre(l, c - 1, k);
            ZRM::iPOINT* up = outline(c - 1, k - 1);
            ZRM::iPOINT* down = outline(c - 1, k);
            for (int i = 1; i <= 5; ++i) {
                up[18 - i] = Rel(p[i], cu);
                down[i] = Rel(p[i], cd);
            }
            if (k == 1)
                for (int i = 1; i <= 5; ++i) up[i] = ZRM::iPOINT(0, -hh);
            if (k == l.Rows - 1)
                for (int i = 13; i <= 17; ++i) down[i] = ZRM::iPOINT(0, hh);
        }
    }
    if (!pixels) return;
    DrawEdges(l, edges, colour, pixels, size, threads);
    if (size.x >= 3 && size.y >= 3) FillPinholes(joints, colour, pixels, size);
}

namespace {

bool SeedUsable(int x, int y, const uint32_t* mask, ZRM::iPOINT size, const QOR::QORCUTVECTOR* outline,
                ZRM::iPOINT centre)
{
    if (x <= 0 || y <= 0 || x >= size.x - 1 || y >= size.y - 1) return false;
    if ((mask[static_cast<size_t>(y) * size.x + x] >> 24) == 0) return false;
    return GAMETOOLS::InsideObj(outline, centre.x, centre.y, x, y);
}

// Feeds fn the ends and the per-axis extremes of one B-spline piece (Bezier3ex).
template <class Fn>
void CurveBox(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, Fn fn)
{
    fn(GAMETOOLS::Bezier3ex(p0, p1, p2, 0.0));
    fn(GAMETOOLS::Bezier3ex(p0, p1, p2, 1.0));
    const ZRM::iPOINT q0 = Half(p0, p1), q2 = Half(p1, p2);
    const int d[2] = {q0.x - 2 * p1.x + q2.x, q0.y - 2 * p1.y + q2.y};
    const int n[2] = {q0.x - p1.x, q0.y - p1.y};
    for (int a = 0; a < 2; ++a) {
        if (d[a] == 0) continue;
        const double t = static_cast<double>(n[a]) / d[a];
        if (t > 0.0 && t < 1.0) fn(GAMETOOLS::Bezier3ex(p0, p1, p2, t));
    }
}

// Calls fn(c, r, points) with the control points (nodes and placed tab) of every edge that
// bounds the piece in column c, row r, as the grid draws them.
template <class Fn>
void ForEachEdge(const CUT_LAYOUT& l, const std::vector<ZRM::iPOINT>& nodes, Fn fn)
{
    auto node = [&](int k, int j) { return nodes[static_cast<size_t>(j) * (l.Cols + 1) + k]; };
    ZRM::iPOINT p[9];
    int e = 0;
    for (int k = 1; k <= l.Cols - 1; ++k)
        for (int r = 1; r <= l.Rows; ++r, ++e) {
            p[7] = node(k, r - 1);
            p[8] = node(k, r);
            InitEarTemplate(p);
            PlaceEarOnEdge(p[7].x, p[7].y, p[8].x, p[8].y, p, QOR::ST_RANDOM::RandB(e) == 0);
            fn(k - 1, r - 1, p);
            fn(k, r - 1, p);
        }
    for (int k = 1; k <= l.Rows - 1; ++k)
        for (int c = 1; c <= l.Cols; ++c, ++e) {
            p[7] = node(c - 1, k);
            p[8] = node(c, k);
            InitEarTemplate(p);
            PlaceEarOnEdge(p[7].x, p[7].y, p[8].x, p[8].y, p, QOR::ST_RANDOM::RandB(e) == 0);
            fn(c - 1, k - 1, p);
            fn(c - 1, k, p);
        }
}

} // namespace

ZRM::iPOINT CheckedPieceSeed(const CUT_LAYOUT& layout, const ZRM::iPOINT* outline, int c, int r,
                             const uint32_t* mask, ZRM::iPOINT size)
{
    const ZRM::iPOINT seed = PieceSeed(layout, outline, c, r);
    if (!mask) return seed;
    const ZRM::iPOINT centre = CellCentre(layout, c, r);
    QOR::QORCUTVECTOR head{};
    GAMETOOLS::IpointToCutVector(outline, &head, kOutlinePoints);
    ZRM::iPOINT found = seed;
    if (!SeedUsable(seed.x, seed.y, mask, size, &head, centre)) {
        const int reach = std::max(layout.CellW, layout.CellH);
        bool done = false;
        for (int d = 1; d <= reach && !done; ++d)
            for (int dy = -d; dy <= d && !done; ++dy)
                for (int dx = -d; dx <= d && !done; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != d) continue;
                    if (SeedUsable(seed.x + dx, seed.y + dy, mask, size, &head, centre)) {
                        found = ZRM::iPOINT(seed.x + dx, seed.y + dy);
                        done = true;
                    }
                }
    }
    GAMETOOLS::FreeCutVector(&head);
    return found;
}

std::vector<PIECE_REACH> PieceReaches(const CUT_LAYOUT& l, const std::vector<ZRM::iPOINT>& nodes)
{
    std::vector<PIECE_REACH> out(static_cast<size_t>(l.Cols) * l.Rows, PIECE_REACH{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)});
    auto grow = [&](int c, int r, ZRM::iPOINT p) {
        PIECE_REACH& b = out[static_cast<size_t>(r) * l.Cols + c];
        b.X0 = std::min(b.X0, p.x);
        b.Y0 = std::min(b.Y0, p.y);
        b.X1 = std::max(b.X1, p.x);
        b.Y1 = std::max(b.Y1, p.y);
    };
    for (int r = 0; r < l.Rows; ++r)
        for (int c = 0; c < l.Cols; ++c)
            for (int j = r; j <= r + 1; ++j)
                for (int k = c; k <= c + 1; ++k) grow(c, r, nodes[static_cast<size_t>(j) * (l.Cols + 1) + k]);
    // The drawn edge: the tab's spline pieces and the joins to the nodes (p[7], p[8]).
    ForEachEdge(l, nodes, [&](int c, int r, const ZRM::iPOINT* p) {
        const ZRM::iPOINT a = p[7], b = p[8];
        auto box = [&](ZRM::iPOINT q0, ZRM::iPOINT q1, ZRM::iPOINT q2) {
            CurveBox(q0, q1, q2, [&](ZRM::iPOINT v) { grow(c, r, v); });
        };
        box(a, p[0], p[1]);
        for (int i = 0; i < 5; ++i) box(p[i], p[i + 1], p[i + 2]);
        box(p[5], p[6], b);
        grow(c, r, Half(a, p[0]));
        grow(c, r, Half(p[6], b));
    });
    return out;
}

ZRM::iPOINT FitTextureSize(const CUT_LAYOUT& l, const std::vector<ZRM::iPOINT>& nodes)
{
    // Furthest reach of any piece from its cell centre: left/up and right/down.
    int left = 0, right = 0, up = 0, down = 0;
    const std::vector<PIECE_REACH> reach = PieceReaches(l, nodes);
    for (int r = 0; r < l.Rows; ++r)
        for (int c = 0; c < l.Cols; ++c) {
            const PIECE_REACH& b = reach[static_cast<size_t>(r) * l.Cols + c];
            const ZRM::iPOINT centre = CellCentre(l, c, r);
            left = std::max(left, centre.x - b.X0);
            right = std::max(right, b.X1 - centre.x);
            up = std::max(up, centre.y - b.Y0);
            down = std::max(down, b.Y1 - centre.y);
        }
    // A texture of width W centred on the cell reaches W - W/2 pixels to the left and W/2 - 1
    // to the right of the centre.
    auto need = [](int before, int after) { return 2 * std::max(before, after + 1); };
    ZRM::iPOINT size = l.TexSize;
    const int w = need(left, right), h = need(up, down);
    if (w > size.x + 1) size.x = w - 1;
    if (h > size.y + 1) size.y = h - 1;
    return size;
}

std::vector<PIECE_REACH> PieceTexelBoxes(const CUT_LAYOUT& l, const std::vector<ZRM::iPOINT>& nodes,
                                         ZRM::iPOINT pieceSize)
{
    std::vector<PIECE_REACH> boxes = PieceReaches(l, nodes);
    // The soft edge reaches one pixel past the cut lines the piece keeps; one more for the
    // truncation of the drawn points.
    constexpr int kSpill = 2;
    for (int r = 0; r < l.Rows; ++r)
        for (int c = 0; c < l.Cols; ++c) {
            PIECE_REACH& b = boxes[static_cast<size_t>(r) * l.Cols + c];
            const ZRM::iPOINT centre = CellCentre(l, c, r);
            // Texel 0 lies this many pixels left of (above) the centre.
            const int ox = centre.x - (pieceSize.x - pieceSize.x / 2), oy = centre.y - (pieceSize.y - pieceSize.y / 2);
            b = {std::max(0, b.X0 - kSpill - ox), std::max(0, b.Y0 - kSpill - oy),
                 std::min(pieceSize.x, b.X1 + 1 + kSpill - ox), std::min(pieceSize.y, b.Y1 + 1 + kSpill - oy)};
        }
    return boxes;
}

ZRM::iPOINT PieceSeed(const CUT_LAYOUT& layout, const ZRM::iPOINT* o, int c, int r)
{
    const ZRM::iPOINT centre = CellCentre(layout, c, r);
    return ZRM::iPOINT(centre.x + (o[23].x + o[7].x) / 2, centre.y + (o[1].y + o[13].y) / 2);
}

} // namespace GAME
