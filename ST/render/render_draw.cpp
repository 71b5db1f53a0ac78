// Drawing: quads, lines, boxes and point sprites recorded into the pending command list, where
// consecutive draws with the same texture, blend mode, filter and transform share one draw
// call; the blend-mode cache.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ST/render/render_local.h"
#include "ST/render/texture_store.h"

namespace QOR {

namespace gl = platform::gl;

static_assert(sizeof(QORGFX::JCUSTOMVERTEX) == 24, "quad vertices are 24 bytes");

namespace {

void ApplyInk(TEXTURE& t, const TEXTURE_INK& ink)
{
    t.Opaque = ink.Opaque;
    t.InkX0 = ink.X0;
    t.InkY0 = ink.Y0;
    t.InkX1 = ink.X1;
    t.InkY1 = ink.Y1;
}

} // namespace

// Whether every texel is opaque, and the box of texels with any alpha: each row is walked in
// from both ends over its transparent texels, and opacity only while it still holds.
void SurveyInk(const uint32_t* pixels, int w, int h, TEXTURE_INK& out)
{
    bool opaque = true;
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(w);
        int first = 0;
        while (first < w && (row[first] >> 24) == 0) ++first;
        if (first == w) {
            opaque = false;
            continue;
        }
        int last = w - 1;
        while ((row[last] >> 24) == 0) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y);
        y1 = y + 1;
        if (opaque && (first > 0 || last < w - 1)) opaque = false;
        for (int x = first; opaque && x <= last; ++x) opaque = (row[x] >> 24) == 0xFF;
    }
    out.Opaque = opaque && w > 0 && h > 0;
    if (x1 <= x0) x0 = y0 = x1 = y1 = 0;
    out.X0 = x0;
    out.Y0 = y0;
    out.X1 = x1;
    out.Y1 = y1;
}

uint32_t RenderCreateAtlas(const TEXTURE_SET& set)
{
    const bool windows = set.Windows.size() == static_cast<size_t>(set.Cells) * 4;
    return gl::CreateAtlas(set.W, set.H, set.Cells, windows ? set.Windows.data() : nullptr);
}

void RenderUpload(QORGFX& g, TEXTURE* t, const uint32_t* pixels, const TEXTURE_INK* ink)
{
    QORGFX_LOCAL& l = *g.Local;
    // Draws already recorded in this batch must still see the old pixels.
    if (t->UsedInBatch == l.Batch) RenderFlush(g);
    if (!pixels) pixels = RenderPixels(g, t);
    if (!pixels) return;
    if (ink) {
        ApplyInk(*t, *ink);
    } else {
        TEXTURE_INK found;
        SurveyInk(pixels, t->W, t->H, found);
        ApplyInk(*t, found);
    }
    if (TEXTURE_SET* set = t->Set.get()) {
        if (!set->GlName) set->GlName = RenderCreateAtlas(*set);
        const int ink[4] = {t->InkX0, t->InkY0, t->InkX1, t->InkY1};
        if (set->GlName) gl::UpdateAtlasCell(set->GlName, t->Cell, t->W, t->H, pixels, ink);
        t->GlName = set->GlName;
    } else if (!t->GlName) {
        t->GlName = gl::CreateTexture(t->W, t->H, pixels);
    } else {
        gl::UpdateTexture(t->GlName, t->W, t->H, pixels);
    }
    t->Dirty = false;
    l.Uploads += 1;
    t->Version = l.Uploads;
    if (l.GlCopiesOnly && !t->Locked && !t->Set && !t->Target && !t->Permanent && pixels == t->Pixels.data())
        RenderKeepOnlyGl(t);
}

namespace {

struct GL_TEXTURE {
    uint32_t Name;
    bool InAtlas;
    int Cell;
    bool Opaque;     // every texel has alpha 255 (no texture draws white)
    int W, H;        // texels; 0 without a texture
    const TEXTURE* Pixels;   // what is known of its texels; null for none or a render target
    uint64_t Version;        // upload serial of those texels
};

// The GL copy of a texture, made or refreshed now if its pixels changed.
GL_TEXTURE GlTexture(QORGFX& g, uint32_t tex)
{
    TEXTURE* t = tex ? g.Store->Get(tex) : nullptr;
    if (!t) return {0, false, 0, true, 0, 0, nullptr, 0};
    const bool stale = t->Set ? t->Set->GlName == 0 || t->GlName != t->Set->GlName : t->GlName == 0;
    if (!t->Target && (t->Dirty || stale)) RenderUpload(g, t);
    // The scene sampled while it has no storage: what it stands for is made.
    if (t->Target && !t->GlName) RenderSceneStorage(g);
    t->UsedInBatch = g.Local->Batch;
    const bool opaque = t->Opaque && !t->Target;
    const TEXTURE* known = t->Target ? nullptr : t;
    if (t->Set) return {t->Set->GlName, t->Set->GlName != 0, t->Cell, opaque, t->W, t->H, known, t->Version};
    return {t->GlName, false, 0, opaque, t->W, t->H, known, t->Version};
}

// Texels one target pixel spans at most on a triangle a, b, c whose screen edges from a to b
// and from a to c are (p00, p10) and (p01, p11): the larger length of the texture-space
// derivatives dT/dscreen = T * P^-1. Large when the triangle has no area.
float TriangleFootprint(float p00, float p10, float p01, float p11, const QORGFX::JCUSTOMVERTEX& a,
                        const QORGFX::JCUSTOMVERTEX& b, const QORGFX::JCUSTOMVERTEX& c, int texW, int texH)
{
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    const float t00 = (b.u - a.u) * tw, t10 = (b.v - a.v) * th;
    const float t01 = (c.u - a.u) * tw, t11 = (c.v - a.v) * th;
    const float det = p00 * p11 - p01 * p10;
    if (std::fabs(det) < 1e-6f) return 1e9f;
    const float i00 = p11 / det, i01 = -p01 / det, i10 = -p10 / det, i11 = p00 / det;
    const float dxU = t00 * i00 + t01 * i10, dxV = t10 * i00 + t11 * i10;
    const float dyU = t00 * i01 + t01 * i11, dyV = t10 * i01 + t11 * i11;
    return std::sqrt(std::fmax(dxU * dxU + dxV * dxV, dyU * dyU + dyV * dyV));
}

// The footprint of a quad that is a parallelogram at one depth, on screen and in the texture,
// under a transform whose w stays the same over it (the 2D views): its mapping onto the
// target is then linear plus a shift, the same on both triangles, and needs no division per
// corner. -1 for any other quad.
// NOTE: every piece is such a quad, drawn twice a frame with its shadow.
float FlatParallelogramFootprint(const QORGFX::JCUSTOMVERTEX* v, const float* m, int w, int h, int texW, int texH)
{
    if (v[1].z != v[0].z || v[2].z != v[0].z || v[3].z != v[0].z || !ParallelogramXY(v) ||
        std::fabs(v[0].u + v[2].u - v[1].u - v[3].u) > 1e-6f || std::fabs(v[0].v + v[2].v - v[1].v - v[3].v) > 1e-6f)
        return -1;
    const float cw = v[0].x * m[3] + v[0].y * m[7] + v[0].z * m[11] + m[15];
    if (cw <= 0) return 1e9f;
    const float ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, bx = v[3].x - v[0].x, by = v[3].y - v[0].y;
    // The views' rotations leave rounding in w's x and y terms, far below what could move a texel.
    if (std::fabs(ax * m[3] + ay * m[7]) + std::fabs(bx * m[3] + by * m[7]) > 1e-5f * cw) return -1;
    const float sx = 0.5f * static_cast<float>(w) / cw, sy = 0.5f * static_cast<float>(h) / cw;
    // Screen edges from corner 0 to corners 1 and 3.
    const float p00 = (ax * m[0] + ay * m[4]) * sx, p10 = (ax * m[1] + ay * m[5]) * sy;
    const float p01 = (bx * m[0] + by * m[4]) * sx, p11 = (bx * m[1] + by * m[5]) * sy;
    return TriangleFootprint(p00, p10, p01, p11, v[0], v[1], v[3], texW, texH);
}

// Texels one target pixel spans at most, along either axis, on a quad drawn with the row-vector
// transform m into a w x h target: the larger length of the texture-space derivatives over
// its two triangles (0, 1, 3 and 2, 3, 1). Large when a triangle has no area.
float QuadFootprint(const QORGFX::JCUSTOMVERTEX* v, const float* m, int w, int h, int texW, int texH)
{
    if (const float flat = FlatParallelogramFootprint(v, m, w, h, texW, texH); flat >= 0) return flat;
    float px[4][2], depth[4];
    if (!ProjectQuad(v, m, w, h, px, depth)) return 1e9f;
    const int tris[2][3] = {{0, 1, 3}, {2, 3, 1}};
    float most = 0;
    for (const auto& t : tris) {
        const int a = t[0], b = t[1], c = t[2];
        most = std::fmax(most, TriangleFootprint(px[b][0] - px[a][0], px[b][1] - px[a][1], px[c][0] - px[a][0],
                                                 px[c][1] - px[a][1], v[a], v[b], v[c], texW, texH));
    }
    return most;
}

// A quad whose texels are drawn at their size or larger (up to the default view's rounding of
// one part in the screen size, and a little more): anisotropic filtering takes one texel per
// sample there, which is what linear filtering does.
constexpr float kMagnifiedFootprint = 1.01f;

} // namespace

void RenderEmit(QORGFX& g, int prim, const QORGFX::JCUSTOMVERTEX* v, int n, uint32_t tex, float pointSize,
                bool separate)
{
    if (!g.Device || (g.FrameState != 1 && g.FrameState != 3) || n <= 0) return;
    QORGFX_LOCAL& l = *g.Local;
    if (g.FrameState == 1) l.SceneClear = false;
    const GL_TEXTURE gt = GlTexture(g, tex);
    if (prim == gl::PRIM_QUADS && n == 4 && !separate && gt.Name && gt.Pixels && EmitRepeats(g, v, tex))
        return;
    const uint32_t name = gt.Name;
    if (l.MatrixChanged || l.Matrices.empty()) {
        JMATRIX wvp = MatMultiply(MatMultiply(g.World, g.View), g.Projection);
        l.Matrices.insert(l.Matrices.end(), &wvp.m[0][0], &wvp.m[0][0] + 16);
        l.MatrixChanged = false;
    }
    int matrix = static_cast<int>(l.Matrices.size() / 16) - 1;
    int first = static_cast<int>(l.Verts.size());
    // NOTE: a software rasteriser runs the anisotropic filter at a great cost for every pixel,
    // while on a quad it only makes a difference where texels are drawn smaller than they are.
    // Point sprites, square on screen, take the linear filter: with the other they only come
    // out a little softer where drawn smaller (by at most 4 % on a trail's soft dots). What has
    // no texture of its own samples one white texel.
    int filter = l.Filter;
    if (filter == gl::FILTER_ANISOTROPIC &&
        (prim == gl::PRIM_POINTS || !gt.Name ||
         (prim == gl::PRIM_QUADS && n == 4 && gt.W > 0 &&
          QuadFootprint(v, &l.Matrices[16 * static_cast<size_t>(matrix)], g.ModeW, g.ModeH, gt.W, gt.H) <=
              kMagnifiedFootprint)))
        filter = gl::FILTER_LINEAR;
    // Join the previous command when only the texture differs and it has a free slot, so
    // quads on different textures still share one draw call, in the order they came.
    gl::DrawCmd* last = l.Cmds.empty() ? nullptr : &l.Cmds.back();
    const bool follows = !separate && last && last->prim == prim && last->filter == filter && last->matrix == matrix &&
                         last->pointSize == pointSize && last->first + last->count == first;
    // NOTE: an opaque quad blended over what is there replaces it exactly (source x 1 +
    // destination x 0, alpha 1), so it is drawn without blending, which spares the rasteriser
    // reading the target and lets it drop what the quad covers; unless it can join the
    // blended draw before it.
    int blend = g.BlendMode;
    if (blend == JENUM::BLEND_ALPHA && prim == gl::PRIM_QUADS && gt.Opaque && filter != gl::FILTER_ANISOTROPIC &&
        !(follows && last->blend == blend)) {
        bool opaque = true;
        for (int i = 0; i < n && opaque; ++i) opaque = (v[i].color >> 24) == 0xFF;
        if (opaque) blend = JENUM::BLEND_OPAQUE;
    }
    // NOTE: with a software rasteriser every pixel a quad covers costs, transparent or not;
    // pieces leave half of their texture empty. Only linear filtering: moved corners change
    // the interpolated coordinates by rounding, which the linear filter turns into at most one
    // step of colour, while point sampling would pick the neighbour texel where a pixel centre
    // lies on a texel edge.
    QORGFX::JCUSTOMVERTEX trimmed[4];
    if (l.TrimTransparent && prim == gl::PRIM_QUADS && n == 4 && gt.Pixels && blend >= JENUM::BLEND_ALPHA &&
        blend <= JENUM::BLEND_POINT_ADD && filter == gl::FILTER_LINEAR) {
        const int trim = TrimToInk(v, *gt.Pixels, trimmed);
        if (trim == 0) return;
        if (trim == 1) v = trimmed;
    }
    QORGFX::JCUSTOMVERTEX clipped[4];
    if (l.ClipToTarget && prim == gl::PRIM_QUADS && n == 4) {
        const int clip = ClipToTarget(v, &l.Matrices[16 * static_cast<size_t>(matrix)], g.ModeW, g.ModeH, clipped);
        if (clip == 0) return;
        if (clip == 1) v = clipped;
    }
    int slot = -1;
    if (follows && last->blend == blend) {
        if (gt.InAtlas) {
            // Members of one set join whatever their cell.
            if (last->atlas && last->textures[0] == name) slot = gt.Cell;
        } else if (!last->atlas) {
            for (int i = 0; i < last->textureCount; ++i)
                if (last->textures[i] == name) slot = i;
            if (slot < 0 && last->textureCount < gl::kMaxTextures && prim != gl::PRIM_POINTS) {
                slot = last->textureCount++;
                last->textures[slot] = name;
            }
        }
    }
    if (slot >= 0) {
        last->count += n;
    } else {
        gl::DrawCmd c{};
        c.prim = prim;
        c.first = first;
        c.count = n;
        c.textureCount = 1;
        c.textures[0] = name;
        c.atlas = gt.InAtlas ? 1 : 0;
        c.blend = blend;
        c.filter = filter;
        c.pointSize = pointSize;
        c.matrix = matrix;
        l.Cmds.push_back(c);
        slot = gt.InAtlas ? gt.Cell : 0;
    }
    for (int i = 0; i < n; ++i) l.Verts.push_back(gl::Vertex{v[i].x, v[i].y, v[i].z, v[i].color, v[i].u, v[i].v, slot});
    const SCENE_ITEM item{first, n, matrix, prim, blend, filter, pointSize, name, gt.InAtlas ? gt.Cell : -1,
                          gt.Version, l.RecordingCopy};
    if (g.FrameState == 1 && !l.OnBackBuffer) {
        // A texture without known pixels is the scene target itself: that pass cannot be kept.
        if (name && !gt.Pixels) l.SceneItemsExact = false;
        l.SceneItems.push_back(item);
    } else if (g.FrameState == 3 && l.OnBackBuffer) {
        // The scene is finished by now: its serial tells what it holds.
        l.PostItems.push_back(item);
    }
}

uint64_t QORGFX::TextureUploads() const { return Local->Uploads; }

void RenderQuadVerts(QORGFX& g, uint32_t tex)
{
    RenderEmit(g, gl::PRIM_QUADS, g.QuadVerts, 4, tex, 0, false);
}

float QORGFX::ConvertLayer(int layer)
{
    if (layer < 0) layer = 0;
    if (layer > 100) layer = 100;
    return static_cast<float>(layer) / 100.0f;
}

uint32_t QORGFX::FlToDw(float f)
{
    uint32_t d;
    std::memcpy(&d, &f, sizeof d);
    return d;
}

int QORGFX::SetBlendMode(int mode)
{
    if (mode == BlendMode) return 1;
    if (mode < JENUM::BLEND_OPAQUE || mode > JENUM::BLEND_POINT_ADD) return 0;
    BlendMode = mode;
    return 0;
}

void QORGFX::RenderQOR4(QOR4* q, float x, float y, float sx, float sy, float angle, int hotX, int hotY)
{
    float z = ConvertLayer(q->Layer);
    if (sy == 0) sy = sx;
    float w = q->V[3].x - q->V[0].x;
    float h = q->V[1].y - q->V[0].y;
    float left = -hotX * sx, top = -hotY * sy;
    float right = (w - hotX) * sx, bottom = (h - hotY) * sy;
    const float cx[4] = {left, left, right, right};
    const float cy[4] = {top, bottom, bottom, top};
    float c = 1, s = 0;
    if (angle != 0) {
        c = std::cos(angle);
        s = std::sin(angle);
    }
    for (int i = 0; i < 4; ++i) {
        JCUSTOMVERTEX& v = QuadVerts[i];
        if (angle == 0) {
            v.x = x + cx[i];
            v.y = y + cy[i];
        } else {
            v.x = x + cx[i] * c - cy[i] * s;
            v.y = y + cx[i] * s + cy[i] * c;
        }
        v.z = z;
        v.color = q->Color;
        v.u = q->V[i].u;
        v.v = q->V[i].v;
    }
    SetBlendMode(q->Blend);
    RenderQuadVerts(*this, q->Texture);
}

void QORGFX::RenderLine(float x1, float y1, float x2, float y2, uint32_t colour)
{
    QuadVerts[0] = {x1, y1, 1, colour, 0, 0};
    QuadVerts[1] = {x2, y2, 1, colour, 0, 0};
    RenderEmit(*this, gl::PRIM_LINES, QuadVerts, 2, 0, 0, false);
}

void QORGFX::RenderBox(float x1, float y1, float x2, float y2, uint32_t lineColour, uint32_t fillColour)
{
    QuadVerts[0] = {x1, y1, 1, fillColour, 0, 0};
    QuadVerts[1] = {x1, y2, 1, fillColour, 0, 0};
    QuadVerts[2] = {x2, y2, 1, fillColour, 0, 0};
    QuadVerts[3] = {x2, y1, 1, fillColour, 0, 0};
    RenderQuadVerts(*this, 0);
    // The fill covers the pixels whose centres lie between its edges, while a line lights the
    // pixel nearest it, so lines on the edges themselves land one pixel outside the fill on one
    // side and on its last pixels on the other, depending on where the edges fall. Lines half a
    // pixel inside (through the centres of the fill's outer pixels) lie on its first and last
    // columns and rows on every side. A line lights its start but not its end pixel, so they
    // go round in a loop and light each corner once. (Exact at scale 1; a scaled logical view
    // moves them by up to a pixel.)
    const float l = x1 + 0.5f, t = y1 + 0.5f, r = x2 - 0.5f, b = y2 - 0.5f;
    RenderLine(l, t, r, t, lineColour);
    RenderLine(r, t, r, b, lineColour);
    RenderLine(r, b, l, b, lineColour);
    RenderLine(l, b, l, t, lineColour);
}

int QORGFX::RenderJPARTIC(QORPARTICSYS* sys)
{
    if (!sys || !sys->Head) return 0;
    float size = sys->PointSize * static_cast<float>(sys->TexHeight);
    SetBlendMode(sys->Blend);
    // Points go out in batches of at most 500, one draw call each.
    constexpr int kBatch = 500;
    JCUSTOMVERTEX batch[kBatch];
    int n = 0;
    for (QORPARTICLE* p = sys->Head; p; p = p->Next) {
        if (!p->Alive) continue;
        batch[n++] = {p->Pos[0], p->Pos[1], p->Pos[2], p->Color, 0, 0};
        if (n == kBatch) {
            RenderEmit(*this, gl::PRIM_POINTS, batch, n, sys->Texture, size, true);
            n = 0;
        }
    }
    if (n > 0) RenderEmit(*this, gl::PRIM_POINTS, batch, n, sys->Texture, size, true);
    return 1;
}

} // namespace QOR
