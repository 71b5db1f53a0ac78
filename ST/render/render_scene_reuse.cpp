// Pass reuse: a scene or post pass is compared with the one its target shows, primitive by
// primitive, so that only the tiles where they differ are drawn again. A software rasteriser
// pays for every pixel of every frame; a resting table or menu is the same frame again and
// again, and a dragged piece or the pointer changes a few tiles of it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "ST/render/render_local.h"

namespace QOR {

namespace gl = platform::gl;

namespace {

constexpr int kTile = 64;
// Bilinear taps, the rasteriser's edge rules and point sizes reach a little past the corners.
constexpr float kMargin = 2.0f;
// A box over more of the target than this is drawn whole: the cut saves too little.
constexpr float kMostCut = 0.6f;

using PASS = PASS_LISTS;

// The same primitive: state, transform and every vertex but the command slot it was given.
bool Same(const PASS& a, const SCENE_ITEM& x, const PASS& b, const SCENE_ITEM& y)
{
    // Where the scene under a copy changed is added to the box apart.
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

// Adds the target pixels the primitive can touch to the box [x0, x1) x [y0, y1).
void AddBox(const PASS& pass, const SCENE_ITEM& it, int w, int h, int* x0, int* y0, int* x1, int* y1)
{
    const float* m = &pass.Matrices[16 * static_cast<size_t>(it.Matrix)];
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int i = 0; i < it.Count; ++i) {
        float p[2];
        // A corner behind the eye can put the primitive anywhere.
        if (!TargetPixel(pass.Verts[static_cast<size_t>(it.First + i)], m, w, h, p)) {
            *x0 = *y0 = 0;
            *x1 = w;
            *y1 = h;
            return;
        }
        for (int k = 0; k < 2; ++k) {
            lo[k] = std::fmin(lo[k], p[k]);
            hi[k] = std::fmax(hi[k], p[k]);
        }
    }
    const float reach = kMargin + it.PointSize * 0.5f;
    if (!(lo[0] - reach < fw && lo[1] - reach < fh && hi[0] + reach > 0 && hi[1] + reach > 0)) return;
    *x0 = std::min(*x0, static_cast<int>(std::fmax(lo[0] - reach, 0.0f)));
    *y0 = std::min(*y0, static_cast<int>(std::fmax(lo[1] - reach, 0.0f)));
    *x1 = std::max(*x1, static_cast<int>(std::fmin(std::ceil(hi[0] + reach), fw)));
    *y1 = std::max(*y1, static_cast<int>(std::fmin(std::ceil(hi[1] + reach), fh)));
}

} // namespace

int PassDirtyBox(const PASS& was, const PASS& now, int w, int h, int changed, const int* changedBox, int box[4])
{
    const size_t nWas = was.Items.size(), nNow = now.Items.size();
    const size_t common = std::min(nWas, nNow);
    size_t head = 0;
    while (head < common && Same(was, was.Items[head], now, now.Items[head])) ++head;
    size_t tail = 0;
    while (tail < common - head && Same(was, was.Items[nWas - 1 - tail], now, now.Items[nNow - 1 - tail])) ++tail;
    // What lies between the common head and tail, as it was and as it is now, is drawn again;
    // everywhere else the same primitives lie in the same order.
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    bool copied = false;
    for (const SCENE_ITEM& it : now.Items) copied = copied || it.Copy;
    if (copied && changed == 2) return 2;
    if (copied && changed == 1) {
        x0 = std::max(0, changedBox[0]);
        y0 = std::max(0, changedBox[1]);
        x1 = std::min(w, changedBox[0] + changedBox[2]);
        y1 = std::min(h, changedBox[1] + changedBox[3]);
    }
    const float most = kMostCut * static_cast<float>(w) * static_cast<float>(h);
    auto tooMuch = [&] { return x1 > x0 && y1 > y0 && static_cast<float>(x1 - x0) * static_cast<float>(y1 - y0) > most; };
    for (size_t i = head; i < nWas - tail && !tooMuch(); ++i) AddBox(was, was.Items[i], w, h, &x0, &y0, &x1, &y1);
    for (size_t i = head; i < nNow - tail && !tooMuch(); ++i) AddBox(now, now.Items[i], w, h, &x0, &y0, &x1, &y1);
    if (tooMuch()) return 2;
    if (x1 <= x0 || y1 <= y0) return 0;
    x0 = x0 / kTile * kTile;
    y0 = y0 / kTile * kTile;
    x1 = std::min(w, (x1 + kTile - 1) / kTile * kTile);
    y1 = std::min(h, (y1 + kTile - 1) / kTile * kTile);
    if (tooMuch()) return 2;
    box[0] = x0;
    box[1] = y0;
    box[2] = x1 - x0;
    box[3] = y1 - y0;
    return 1;
}

} // namespace QOR
