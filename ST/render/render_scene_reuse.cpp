// Pass reuse: a scene or post pass is compared with the one its target shows, primitive by
// primitive, so that only the tiles where they differ are drawn again. A software rasteriser
// pays for every pixel of every frame; a resting table or menu is the same frame again and
// again, and a dragged piece or the pointer with its trail changes a few tiles of it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ST/render/render_local.h"

namespace QOR {

namespace gl = platform::gl;

namespace {

// Small tiles keep what is drawn again close to what changed: the trail's points are a few
// pixels each, and a still scene around them costs nothing.
constexpr int kTile = 8;
// Bilinear taps, the rasteriser's edge rules and point sizes reach a little past the corners.
constexpr float kMargin = 2.0f;
// Changes over more of the target than this are drawn whole: the cut saves too little.
constexpr float kMostCut = 0.6f;
// More boxes than this are joined: each is another pass over the commands that reach it.
constexpr size_t kMostBoxes = 32;
// More than this are drawn as the one box around them.
constexpr size_t kMostJoined = 160;

using PASS = PASS_LISTS;

// The same primitive: state, transform and every vertex but the command slot it was given.
bool Same(const PASS& a, const SCENE_ITEM& x, const PASS& b, const SCENE_ITEM& y)
{
    // Where the scene under a copy changed is marked apart.
    if (x.Count != y.Count || x.Prim != y.Prim || x.Blend != y.Blend || x.Filter != y.Filter ||
        x.PointSize != y.PointSize || x.Name != y.Name || x.Cell != y.Cell || x.Copy != y.Copy ||
        (x.Version != y.Version && !x.Copy))
        return false;
    if (std::memcmp(&a.Matrices[16 * static_cast<size_t>(x.Matrix)], &b.Matrices[16 * static_cast<size_t>(y.Matrix)],
                    16 * sizeof(float)) != 0)
        return false;
    for (int i = 0; i < x.Count; ++i) {
        const gl::Vertex& p = a.Verts[static_cast<size_t>(x.First + i)];
        const gl::Vertex& q = b.Verts[static_cast<size_t>(y.First + i)];
        if (std::memcmp(&p, &q, offsetof(gl::Vertex, slot)) != 0) return false;
    }
    return true;
}

// The target's tiles, each marked when something in it changed.
struct TILES {
    int W, H, Cols, Rows;
    std::vector<unsigned char> Marked;
    // Rows with a marked tile, and how many are marked: most of a target is rows untouched.
    std::vector<unsigned char> RowMarked;
    size_t Count = 0;
    bool All = false;

    TILES(int w, int h)
        : W(w), H(h), Cols((w + kTile - 1) / kTile), Rows((h + kTile - 1) / kTile),
          Marked(static_cast<size_t>(Cols) * static_cast<size_t>(Rows), 0), RowMarked(static_cast<size_t>(Rows), 0)
    {
    }

    // Target pixels [x0, x1) x [y0, y1), cut to the target.
    void Mark(float x0, float y0, float x1, float y1)
    {
        if (!(x0 < static_cast<float>(W) && y0 < static_cast<float>(H) && x1 > 0 && y1 > 0)) return;
        const int c0 = static_cast<int>(std::fmax(x0, 0.0f)) / kTile, r0 = static_cast<int>(std::fmax(y0, 0.0f)) / kTile;
        const int c1 = std::max(c0, (static_cast<int>(std::ceil(std::fmin(x1, static_cast<float>(W)))) - 1) / kTile);
        const int r1 = std::max(r0, (static_cast<int>(std::ceil(std::fmin(y1, static_cast<float>(H)))) - 1) / kTile);
        for (int r = r0; r <= r1; ++r) {
            RowMarked[static_cast<size_t>(r)] = 1;
            for (int c = c0; c <= c1; ++c) {
                unsigned char& m = Marked[static_cast<size_t>(r) * static_cast<size_t>(Cols) + c];
                Count += m ^ 1u;
                m = 1;
            }
        }
    }
};

// Marks the tiles the primitive can touch. Points are marked each on its own: the pointer's
// trail is one primitive of scattered points.
void MarkItem(const PASS& pass, const SCENE_ITEM& it, TILES* tiles)
{
    const float* m = &pass.Matrices[16 * static_cast<size_t>(it.Matrix)];
    const float reach = kMargin + it.PointSize * 0.5f;
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int i = 0; i < it.Count; ++i) {
        float p[2];
        // A corner behind the eye can put the primitive anywhere.
        if (!TargetPixel(pass.Verts[static_cast<size_t>(it.First + i)], m, tiles->W, tiles->H, p)) {
            tiles->All = true;
            return;
        }
        if (it.Prim == platform::gl::PRIM_POINTS) {
            tiles->Mark(p[0] - reach, p[1] - reach, p[0] + reach, p[1] + reach);
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            lo[k] = std::fmin(lo[k], p[k]);
            hi[k] = std::fmax(hi[k], p[k]);
        }
    }
    if (it.Prim != platform::gl::PRIM_POINTS) tiles->Mark(lo[0] - reach, lo[1] - reach, hi[0] + reach, hi[1] + reach);
}

int64_t Area(const DIRTY_BOX& b) { return static_cast<int64_t>(b.W) * b.H; }

// The two boxes whose joining adds the least area are joined while more than `most` are left
// (each box costs another pass over the commands that reach it), and then while that adds at
// most `freeArea`. Past kMostJoined, the one box around them all.
void JoinBoxes(std::vector<DIRTY_BOX>* boxes, size_t most, int64_t freeArea)
{
    std::vector<DIRTY_BOX>& b = *boxes;
    if (b.size() > kMostJoined) {
        DIRTY_BOX all = b.front();
        for (const DIRTY_BOX& x : b) all = BoxAround(all, x);
        b.assign(1, all);
        return;
    }
    while (b.size() > 1) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j) {
                const int64_t extra = Area(BoxAround(b[i], b[j])) - Area(b[i]) - Area(b[j]);
                if (extra < best) {
                    best = extra;
                    bi = i;
                    bj = j;
                }
            }
        if (b.size() <= most && best > freeArea) break;
        b[bi] = BoxAround(b[bi], b[bj]);
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

// The marked tiles as boxes: runs along each row, joined with the same run on the rows below.
void Boxes(const TILES& t, std::vector<DIRTY_BOX>* out)
{
    std::vector<DIRTY_BOX> open;
    for (int r = 0; r <= t.Rows; ++r) {
        std::vector<DIRTY_BOX> runs;
        const bool any = r < t.Rows && t.RowMarked[static_cast<size_t>(r)];
        if (!any && open.empty()) continue;
        for (int c = 0; any && c < t.Cols;) {
            if (!t.Marked[static_cast<size_t>(r) * static_cast<size_t>(t.Cols) + c]) {
                ++c;
                continue;
            }
            int e = c;
            while (e < t.Cols && t.Marked[static_cast<size_t>(r) * static_cast<size_t>(t.Cols) + e]) ++e;
            runs.push_back({c, r, e - c, 1});
            c = e;
        }
        std::vector<DIRTY_BOX> still;
        for (DIRTY_BOX& o : open) {
            auto same = std::find_if(runs.begin(), runs.end(), [&](const DIRTY_BOX& b) { return b.X == o.X && b.W == o.W; });
            if (same != runs.end()) {
                o.H += 1;
                still.push_back(o);
                runs.erase(same);
            } else {
                out->push_back(o);
            }
        }
        still.insert(still.end(), runs.begin(), runs.end());
        open.swap(still);
    }
    // Tiles to pixels, the last column and row cut to the target.
    for (DIRTY_BOX& b : *out) {
        const int x1 = std::min(t.W, (b.X + b.W) * kTile), y1 = std::min(t.H, (b.Y + b.H) * kTile);
        b.X *= kTile;
        b.Y *= kTile;
        b.W = x1 - b.X;
        b.H = y1 - b.Y;
    }
    if (out->size() > kMostBoxes) JoinBoxes(out, kMostBoxes, INT64_MIN);
}

} // namespace

void JoinPresentedParts(std::vector<DIRTY_BOX>* boxes)
{
    // Where a display presents parts of the window, each is a round trip to its server: a few
    // more pixels copied in one part cost less.
    constexpr int64_t kPartPixels = 32768;
    JoinBoxes(boxes, 1, kPartPixels);
}

int PassDirtyBoxes(const PASS& was, const PASS& now, int w, int h, int changed, const DIRTY_BOX& changedBox,
                   std::vector<DIRTY_BOX>* boxes)
{
    boxes->clear();
    if (w <= 0 || h <= 0) return 2;
    const size_t nWas = was.Items.size(), nNow = now.Items.size();
    const size_t common = std::min(nWas, nNow);
    size_t head = 0;
    while (head < common && Same(was, was.Items[head], now, now.Items[head])) ++head;
    size_t tail = 0;
    while (tail < common - head && Same(was, was.Items[nWas - 1 - tail], now, now.Items[nNow - 1 - tail])) ++tail;
    TILES tiles(w, h);
    bool copied = false;
    for (const SCENE_ITEM& it : now.Items) copied = copied || it.Copy;
    if (copied && changed == 2) return 2;
    if (copied && changed == 1)
        tiles.Mark(static_cast<float>(changedBox.X), static_cast<float>(changedBox.Y),
                   static_cast<float>(changedBox.X + changedBox.W), static_cast<float>(changedBox.Y + changedBox.H));
    // What lies between the common head and tail, as it was and as it is now, is drawn again;
    // everywhere else the same primitives lie in the same order. When as many lie between
    // them as before, each is paired with the one in its place, and only the pairs that differ
    // are drawn again: a pixel that none of them touches is covered by the same primitives in
    // the same order (the pointer's trail, drawn last, and a button lit far above it).
    // NOTE: when the counts differ, primitives the same at the same place between two changes
    // are marked too: left out, a table in play kept a few stale pixels.
    const bool paired = nWas == nNow;
    for (size_t i = head; i < nWas - tail && !tiles.All; ++i) {
        if (paired && Same(was, was.Items[i], now, now.Items[i])) continue;
        MarkItem(was, was.Items[i], &tiles);
        if (paired && !tiles.All) MarkItem(now, now.Items[i], &tiles);
    }
    for (size_t i = head; !paired && i < nNow - tail && !tiles.All; ++i) MarkItem(now, now.Items[i], &tiles);
    if (tiles.All) return 2;
    if (tiles.Count == 0) return 0;
    if (static_cast<float>(tiles.Count) * kTile * kTile > kMostCut * static_cast<float>(w) * static_cast<float>(h)) return 2;
    Boxes(tiles, boxes);
    return 1;
}

} // namespace QOR
