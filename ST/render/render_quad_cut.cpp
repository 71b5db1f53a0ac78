// Quads reshaped before they are recorded: cut to the texels with any alpha, cut to the
// target, and split into one quad per repetition of their texture.
#include <algorithm>
#include <cmath>

#include "ST/render/render_local.h"
#include "ST/render/texture_store.h"

namespace QOR {

namespace gl = platform::gl;

namespace {

// The point s of the way along a parallelogram's edge from corner 0 to corner 3 and r of the
// way along the edge to corner 1, with its texture coordinates; colour from corner 0.
QORGFX::JCUSTOMVERTEX QuadPoint(const QORGFX::JCUSTOMVERTEX* v, float s, float r)
{
    QORGFX::JCUSTOMVERTEX c = v[0];
    c.x = v[0].x + s * (v[3].x - v[0].x) + r * (v[1].x - v[0].x);
    c.y = v[0].y + s * (v[3].y - v[0].y) + r * (v[1].y - v[0].y);
    c.z = v[0].z + s * (v[3].z - v[0].z) + r * (v[1].z - v[0].z);
    c.u = v[0].u + s * (v[3].u - v[0].u) + r * (v[1].u - v[0].u);
    c.v = v[0].v + s * (v[3].v - v[0].v) + r * (v[1].v - v[0].v);
    return c;
}

} // namespace

bool ProjectQuad(const QORGFX::JCUSTOMVERTEX* v, const float* m, int w, int h, float px[4][2], float depth[4])
{
    for (int i = 0; i < 4; ++i) {
        float c[4];
        for (int k = 0; k < 4; ++k) c[k] = v[i].x * m[k] + v[i].y * m[4 + k] + v[i].z * m[8 + k] + m[12 + k];
        if (c[3] <= 0) return false;
        depth[i] = c[3];
        px[i][0] = c[0] / c[3] * 0.5f * static_cast<float>(w);
        px[i][1] = c[1] / c[3] * 0.5f * static_cast<float>(h);
    }
    return true;
}

bool ParallelogramXY(const QORGFX::JCUSTOMVERTEX* v)
{
    const float extent = std::fabs(v[3].x - v[0].x) + std::fabs(v[3].y - v[0].y) + std::fabs(v[1].x - v[0].x) +
                         std::fabs(v[1].y - v[0].y);
    const float slack = 1e-4f * extent + 1e-4f;
    return std::fabs(v[0].x + v[2].x - v[1].x - v[3].x) <= slack && std::fabs(v[0].y + v[2].y - v[1].y - v[3].y) <= slack;
}

// The part of a quad that can show anything, for a blend mode where a texel of alpha 0 leaves
// the target as it was. The quad must map an upright texel rectangle inside the texture
// (corners 0..3 at left-top, left-bottom, right-bottom, right-top of it) onto a parallelogram
// with one colour, and be sampled by linear filtering: the mapping is then affine,
// and pixels whose samples reach no texel with alpha (one texel of margin for the linear
// filter, and none across an edge the repeat wrap joins to a visible texel) are left out.
// Returns 0 when nothing can show, 1 with the trimmed corners in out, 2 when it stays whole.
int TrimToInk(const QORGFX::JCUSTOMVERTEX* v, const TEXTURE& t, QORGFX::JCUSTOMVERTEX* out)
{
    if (v[0].u != v[1].u || v[2].u != v[3].u || v[0].v != v[3].v || v[1].v != v[2].v) return 2;
    for (int i = 1; i < 4; ++i)
        if (v[i].color != v[0].color) return 2;
    if (!ParallelogramXY(v) || std::fabs(v[0].z + v[2].z - v[1].z - v[3].z) > 1e-6f) return 2;
    if (t.InkX1 <= t.InkX0) return 0;
    // Texel coordinates of the quad's edges along each axis, and the part of them to keep.
    struct AXIS {
        float a, b;          // texel coordinate at corner 0 and at the far corner
        float keepLo, keepHi;
    };
    auto axis = [](float a, float b, int size, int ink0, int ink1) {
        AXIS r{a, b, std::min(a, b), std::max(a, b)};
        if (r.keepLo < -1e-3f || r.keepHi > static_cast<float>(size) + 1e-3f) return r;   // wraps: keep whole
        float lo = static_cast<float>(ink0 - 1), hi = static_cast<float>(ink1 + 1);
        if (ink1 == size) lo = r.keepLo;   // the repeat wrap reads the last texel at the first
        if (ink0 == 0) hi = r.keepHi;
        r.keepLo = std::max(r.keepLo, lo);
        r.keepHi = std::min(r.keepHi, hi);
        return r;
    };
    const AXIS u = axis(v[0].u * static_cast<float>(t.W), v[3].u * static_cast<float>(t.W), t.W, t.InkX0, t.InkX1);
    const AXIS w = axis(v[0].v * static_cast<float>(t.H), v[1].v * static_cast<float>(t.H), t.H, t.InkY0, t.InkY1);
    if (u.keepHi <= u.keepLo || w.keepHi <= w.keepLo) return 0;
    // Fractions of the way from corner 0 along each edge.
    auto span = [](const AXIS& x, float& f0, float& f1) {
        if (x.b == x.a) {
            f0 = 0;
            f1 = 1;
            return;
        }
        const float p = (x.keepLo - x.a) / (x.b - x.a), q = (x.keepHi - x.a) / (x.b - x.a);
        f0 = std::clamp(std::min(p, q), 0.0f, 1.0f);
        f1 = std::clamp(std::max(p, q), 0.0f, 1.0f);
    };
    float s0, s1, t0, t1;
    span(u, s0, s1);
    span(w, t0, t1);
    if (s0 <= 0 && s1 >= 1 && t0 <= 0 && t1 >= 1) return 2;
    out[0] = QuadPoint(v, s0, t0);
    out[1] = QuadPoint(v, s0, t1);
    out[2] = QuadPoint(v, s1, t1);
    out[3] = QuadPoint(v, s1, t0);
    return 1;
}

// A quad cut to the part of it on a w x h target (row-vector transform m), where it lies flat
// and square to the screen and reaches past an edge: 1 (out holds the part), 0 when nothing
// of it is on the target, 2 to draw it as it is. Pixel centres stay where they were: the cut
// runs a quarter pixel outside the outermost centres.
// NOTE: software GL sends a whole run of quads through its clipper, and every quad of the run
// down its slow path, when one corner lies off the target.
int ClipToTarget(const QORGFX::JCUSTOMVERTEX* v, const float* m, int w, int h, QORGFX::JCUSTOMVERTEX* out)
{
    float px[4][2], depth[4];
    if (!ProjectQuad(v, m, w, h, px, depth)) return 2;
    // Target pixels from the top-left, y down.
    bool inside = true;
    const float left = -0.5f, right = static_cast<float>(w) - 0.5f, top = -0.5f, bottom = static_cast<float>(h) - 0.5f;
    for (auto& p : px) {
        p[0] += 0.5f * static_cast<float>(w);
        p[1] = 0.5f * static_cast<float>(h) - p[1];
        inside = inside && p[0] > left && p[0] < right && p[1] > top && p[1] < bottom;
    }
    if (inside) return 2;
    for (int i = 1; i < 4; ++i)
        if (v[i].color != v[0].color || std::fabs(depth[i] - depth[0]) > 1e-6f * depth[0]) return 2;
    // Edges from corner 0: along s to corner 3, along r to corner 1; one runs across the screen
    // and the other down it.
    const float sx = px[3][0] - px[0][0], sy = px[3][1] - px[0][1];
    const float rx = px[1][0] - px[0][0], ry = px[1][1] - px[0][1];
    const float tol = 1e-3f;
    if (std::fabs(px[0][0] + px[2][0] - px[1][0] - px[3][0]) > tol || std::fabs(px[0][1] + px[2][1] - px[1][1] - px[3][1]) > tol)
        return 2;
    const bool sAcross = std::fabs(sy) <= tol && std::fabs(rx) <= tol && sx != 0 && ry != 0;
    const bool sDown = std::fabs(sx) <= tol && std::fabs(ry) <= tol && sy != 0 && rx != 0;
    if (!sAcross && !sDown) return 2;
    auto range = [](float p0, float d, float lo, float hi, float& f0, float& f1) {
        const float a = (lo - p0) / d, b = (hi - p0) / d;
        f0 = std::max(0.0f, std::min(a, b));
        f1 = std::min(1.0f, std::max(a, b));
    };
    const float cut = 0.25f;
    float s0, s1, r0, r1;
    if (sAcross) {
        range(px[0][0], sx, left + cut, right - cut, s0, s1);
        range(px[0][1], ry, top + cut, bottom - cut, r0, r1);
    } else {
        range(px[0][1], sy, top + cut, bottom - cut, s0, s1);
        range(px[0][0], rx, left + cut, right - cut, r0, r1);
    }
    if (s1 <= s0 || r1 <= r0) return 0;
    out[0] = QuadPoint(v, s0, r0);
    out[1] = QuadPoint(v, s0, r1);
    out[2] = QuadPoint(v, s1, r1);
    out[3] = QuadPoint(v, s1, r0);
    return 1;
}

// A quad that repeats its texture (coordinates past 0..1, u along the edge to corner 3 and v
// along the edge to corner 1) drawn as one quad per repetition, each with coordinates within
// 0..1: the same texels, since the texture repeats. False when the quad is not such a quad.
// NOTE: software GL fills a screen-aligned quad on its span path only when its coordinates
// stay within 0..1; a repeated table background otherwise takes the slow path over the
// whole screen.
bool EmitRepeats(QORGFX& g, const QORGFX::JCUSTOMVERTEX* v, uint32_t tex)
{
    if (v[0].u != v[1].u || v[2].u != v[3].u || v[0].v != v[3].v || v[1].v != v[2].v) return false;
    for (int i = 1; i < 4; ++i)
        if (v[i].color != v[0].color) return false;
    const float u0 = v[0].u, u1 = v[3].u, w0 = v[0].v, w1 = v[1].v;
    const float ulo = std::min(u0, u1), uhi = std::max(u0, u1), vlo = std::min(w0, w1), vhi = std::max(w0, w1);
    if (ulo >= 0 && uhi <= 1 && vlo >= 0 && vhi <= 1) return false;
    if (!std::isfinite(ulo) || !std::isfinite(uhi) || !std::isfinite(vlo) || !std::isfinite(vhi)) return false;
    const float ui0 = std::floor(ulo), vi0 = std::floor(vlo);
    const float nu = std::ceil(uhi) - ui0, nv = std::ceil(vhi) - vi0;
    if (nu < 1 || nv < 1 || nu * nv > 256) return false;
    auto at = [&](float s, float r, float du, float dv) {
        QORGFX::JCUSTOMVERTEX c = QuadPoint(v, s, r);
        c.u -= du;
        c.v -= dv;
        return c;
    };
    // Fractions of the way along each edge where the coordinate reaches a whole number.
    auto frac = [](float a, float b, float x) { return b == a ? 0.0f : std::clamp((x - a) / (b - a), 0.0f, 1.0f); };
    for (int j = 0; j < static_cast<int>(nv); ++j) {
        const float vb = vi0 + static_cast<float>(j);
        const float ra = w1 == w0 ? 0.0f : frac(w0, w1, std::max(vlo, vb)), rb = w1 == w0 ? 1.0f : frac(w0, w1, std::min(vhi, vb + 1));
        const float r0 = std::min(ra, rb), r1 = std::max(ra, rb);
        if (r1 <= r0) continue;
        for (int i = 0; i < static_cast<int>(nu); ++i) {
            const float ub = ui0 + static_cast<float>(i);
            const float sa = u1 == u0 ? 0.0f : frac(u0, u1, std::max(ulo, ub)), sb = u1 == u0 ? 1.0f : frac(u0, u1, std::min(uhi, ub + 1));
            const float s0 = std::min(sa, sb), s1 = std::max(sa, sb);
            if (s1 <= s0) continue;
            const QORGFX::JCUSTOMVERTEX q[4] = {at(s0, r0, ub, vb), at(s0, r1, ub, vb), at(s1, r1, ub, vb), at(s1, r0, ub, vb)};
            RenderEmit(g, gl::PRIM_QUADS, q, 4, tex, 0, false);
        }
    }
    return true;
}

} // namespace QOR
