// What a frame pass sends to the device: the pending commands whole, or only on the boxes where
// the pass differs from the one its target shows, and where the scene target changed.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ST/platform/gl_device.h"
#include "ST/platform/memory.h"
#include "ST/render/render_local.h"
#include "ST/render/texture_store.h"

namespace QOR {

namespace gl = platform::gl;

// Freed textures and targets worth this much make the heaps give their free pages back at once;
// worth the second, again at the next frame at rest (not drawn), where the loop has time to
// spare and the driver has let go of what it still held when they were freed.
constexpr size_t kReturnFreedBytes = size_t{8} << 20;
constexpr size_t kReturnAtRestBytes = size_t{1} << 20;

// The scene target was drawn on, in the boxes or anywhere (null).
void RenderSceneChanged(QORGFX& g, const std::vector<DIRTY_BOX>* boxes)
{
    QORGFX_LOCAL& l = *g.Local;
    l.SceneSerial += 1;
    if (TEXTURE* t = g.Store->Get(g.ScreenTex)) t->Version = l.SceneSerial;
    if (!boxes) {
        l.SceneChanged = 2;
        return;
    }
    for (const DIRTY_BOX& b : *boxes) {
        if (l.SceneChanged == 0) {
            l.SceneBox = b;
            l.SceneChanged = 1;
        } else if (l.SceneChanged == 1) {
            l.SceneBox = BoxAround(l.SceneBox, b);
        }
    }
}


// Pixels of the w x h target that the first pending draw surely writes without reading them:
// the pixel centres well inside an unblended quad on the axes (a margin keeps those that edge
// rules decide out), as columns x0..x1 and rows y0..y1. False when there are none.
static bool FirstDrawCovers(const QORGFX_LOCAL& l, int w, int h, int* x0, int* y0, int* x1, int* y1)
{
    if (l.Cmds.empty() || w <= 0 || h <= 0) return false;
    const gl::DrawCmd& c = l.Cmds.front();
    if (c.prim != gl::PRIM_QUADS || c.blend != JENUM::BLEND_OPAQUE || c.count < 4) return false;
    const float* m = &l.Matrices[16 * static_cast<size_t>(c.matrix)];
    float x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        float p[2];
        if (!TargetPixel(l.Verts[static_cast<size_t>(c.first + i)], m, w, h, p)) return false;
        x[i] = p[0];
        y[i] = p[1];
    }
    // Corners go round the quad: a rectangle on the axes has 0 and 1, 2 and 3 on one column,
    // 0 and 3, 1 and 2 on one row.
    const float e = 1e-3f;
    if (std::fabs(x[0] - x[1]) > e || std::fabs(x[2] - x[3]) > e || std::fabs(y[0] - y[3]) > e ||
        std::fabs(y[1] - y[2]) > e)
        return false;
    const float margin = 0.25f;
    *x0 = std::max(0, static_cast<int>(std::ceil(std::fmin(x[0], x[2]) + margin)));
    *y0 = std::max(0, static_cast<int>(std::ceil(std::fmin(y[0], y[1]) + margin)));
    *x1 = std::min(w - 1, static_cast<int>(std::floor(std::fmax(x[0], x[2]) - margin)));
    *y1 = std::min(h - 1, static_cast<int>(std::floor(std::fmax(y[0], y[1]) - margin)));
    return *x0 <= *x1 && *y0 <= *y1;
}

// Clears the bound target before its pass draws, except what its first draw writes anyway.
static void ClearTarget(QORGFX& g)
{
    const int w = g.ModeW, h = g.ModeH;
    int x0, y0, x1, y1;
    if (!FirstDrawCovers(*g.Local, w, h, &x0, &y0, &x1, &y1)) {
        gl::Clear(g.ClearColor);
        return;
    }
    // NOTE: a screen that begins with an opaque picture over the whole window (most do) leaves
    // the clear at most a strip along the edges, which a software rasteriser pays for in full.
    gl::ClearRect(0, 0, w, y0, g.ClearColor);
    gl::ClearRect(0, y1 + 1, w, h - 1 - y1, g.ClearColor);
    gl::ClearRect(0, y0, x0, y1 - y0 + 1, g.ClearColor);
    gl::ClearRect(x1 + 1, y0, w - 1 - x1, y1 - y0 + 1, g.ClearColor);
}

// Sends the pending commands as they are, after the clear the bound target is waiting for.
static void SendPending(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    if (!l.Cmds.empty()) {
        gl::Draw(l.Verts.data(), static_cast<int>(l.Verts.size()), l.Cmds.data(), static_cast<int>(l.Cmds.size()),
                 l.Matrices.data());
        l.DrawCalls += l.Cmds.size();
    }
}

// The boxes in the device's terms, in a list kept from frame to frame.
const std::vector<gl::Box>& RenderDeviceBoxes(QORGFX_LOCAL& l, const std::vector<DIRTY_BOX>& boxes)
{
    l.DeviceBoxes.clear();
    for (const DIRTY_BOX& b : boxes) l.DeviceBoxes.push_back({b.X, b.Y, b.W, b.H});
    return l.DeviceBoxes;
}

// Sends the pending commands once for each box, cut to it, after clearing it.
static void SendInBoxes(QORGFX& g, const std::vector<DIRTY_BOX>& boxes)
{
    QORGFX_LOCAL& l = *g.Local;
    const std::vector<gl::Box>& cut = RenderDeviceBoxes(l, boxes);
    l.DrawCalls += static_cast<uint64_t>(gl::DrawInBoxes(l.Verts.data(), static_cast<int>(l.Verts.size()),
                                                         l.Cmds.data(), static_cast<int>(l.Cmds.size()),
                                                         l.Matrices.data(), cut.data(), static_cast<int>(cut.size()),
                                                         g.ClearColor));
}

// Starts a new pending list; GL copies of freed textures go now.
void RenderDropPending(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    l.Cmds.clear();
    l.Verts.clear();
    l.Matrices.clear();
    l.MatrixChanged = true;
    l.Batch += 1;
    for (uint32_t name : g.Store->TakeDeadGl()) gl::DeleteTexture(name);
    // NOTE: what a screen frees (a board left for the menu) lies amid what lives on in the C
    // library's heaps, which would keep it counted to the process.
    l.FreedBytes += g.Store->TakeFreedBytes();
    if (l.FreedBytes >= kReturnAtRestBytes) l.ReturnAtRest = true;
    if (l.FreedBytes >= kReturnFreedBytes) {
        platform::ReturnFreeMemory();
        l.FreedBytes = 0;
    }
}

// The post pass so far goes to the frame target: the first time in a pass only where it
// differs from the frame shown, later what came since, over it. Its lists are kept to the end
// of the pass, to compare the next one with.
void RenderFlushPost(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    if (!l.PostResolved) {
        int reuse = 2;
        if (l.ReusePost && l.ShownPostValid && l.ShownPostClear == g.ClearColor)
            reuse = PassDirtyBoxes({l.ShownPostItems, l.ShownPostVerts, l.ShownPostMatrices},
                                   {l.PostItems, l.Verts, l.Matrices}, g.ModeW, g.ModeH, l.SceneChanged, l.SceneBox,
                                   &l.Boxes);
        if (reuse == 1 && !l.CutPasses) reuse = 2;
        if (reuse == 2) {
            ClearTarget(g);
            SendPending(g);
            l.PostBoxes.clear();
            l.PostWhole = true;
        } else if (reuse == 1) {
            SendInBoxes(g, l.Boxes);
            l.PostPassesCut += 1;
            l.PostBoxes = l.Boxes;
        }
        l.PostDrew = reuse != 0;
        l.ClearPending = false;
        l.PostResolved = true;
        l.SceneChanged = 0;
    } else if (l.PostSent < l.Cmds.size()) {
        const int n = static_cast<int>(l.Cmds.size() - l.PostSent);
        gl::Draw(l.Verts.data(), static_cast<int>(l.Verts.size()), l.Cmds.data() + l.PostSent, n, l.Matrices.data());
        l.DrawCalls += static_cast<uint64_t>(n);
        l.PostDrew = true;
        l.PostWhole = true;
    }
    l.PostSent = l.Cmds.size();
    // Textures refreshed from now on are drawn with their new pixels.
    l.Batch += 1;
    for (uint32_t name : g.Store->TakeDeadGl()) gl::DeleteTexture(name);
}

void RenderFlush(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    if (g.FrameState == 3 && l.OnBackBuffer) {
        RenderFlushPost(g);
        return;
    }
    const bool sends = l.ClearPending || !l.Cmds.empty();
    // Drawing that cannot have a scene target is dropped, not sent where it would land.
    if (sends && (l.OnBackBuffer || RenderSceneStorage(g))) {
        if (l.ClearPending) ClearTarget(g);
        SendPending(g);
    }
    l.ClearPending = false;
    // Part of the scene pass went out before its end: that pass is drawn whole.
    if (sends && !l.OnBackBuffer && g.FrameState == 1) {
        l.ScenePassSent = true;
        RenderSceneChanged(g, nullptr);
    }
    RenderDropPending(g);
}

// The end of the scene pass: drawn whole, on the tiles where it differs from what the scene
// target shows, or not at all when it is the same. Its lists are kept to compare the next
// pass with.
void RenderFlushScenePass(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    int reuse = 2;
    if (l.ReuseScene && l.ShownValid && l.SceneItemsExact && !l.ScenePassSent && l.ShownClear == g.ClearColor)
        reuse = PassDirtyBoxes({l.ShownItems, l.ShownVerts, l.ShownMatrices}, {l.SceneItems, l.Verts, l.Matrices},
                               g.ModeW, g.ModeH, 0, l.SceneBox, &l.Boxes);
    if (reuse == 1 && !l.CutPasses) reuse = 2;
    const bool whole = !l.ScenePassSent;
    // NOTE: a pass that drew nothing leaves the scene its clear colour, which needs no storage
    // (most screens draw only in the post pass); under a clear colour that is not opaque the
    // post pass samples the scene every frame, so it stays.
    const bool clearOnly = l.SceneClear && !l.ScenePassSent && (g.ClearColor >> 24) == 0xFF;
    if (clearOnly) RenderDropSceneStorage(g);
    if (reuse == 2) {
        if (!clearOnly && RenderSceneStorage(g)) {
            if (l.ClearPending) ClearTarget(g);
            SendPending(g);
        }
        if (l.ClearPending || !l.Cmds.empty() || l.ScenePassSent) RenderSceneChanged(g, nullptr);
    } else if (reuse == 1) {
        if (!clearOnly && RenderSceneStorage(g)) SendInBoxes(g, l.Boxes);
        l.ScenePassesCut += 1;
        RenderSceneChanged(g, &l.Boxes);
    } else {
        l.ScenePassesSkipped += 1;
    }
    l.ClearPending = false;
    // A pass that went out in parts has lost its first part's lists.
    l.ShownValid = whole && l.SceneItemsExact;
    l.ShownItems.swap(l.SceneItems);
    l.ShownVerts.swap(l.Verts);
    l.ShownMatrices.swap(l.Matrices);
    l.ShownClear = g.ClearColor;
    l.SceneItems.clear();
    l.SceneItemsExact = true;
    l.ScenePassSent = false;
    RenderDropPending(g);
}

} // namespace QOR
