// Renderer device: creation, the two frame passes and video modes (the view and the logical
// screen are in render_view.cpp).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ST/platform/events_sdl.h"
#include "ST/platform/gl_device.h"
#include "ST/platform/memory.h"
#include "ST/platform/message_box.h"
#include "ST/platform/window_sdl.h"
#include "ST/render/render_local.h"
#include "ST/render/texture_store.h"

namespace QOR {

namespace gl = platform::gl;

static void DropSceneStorage(QORGFX& g);
static void DropFrameTarget(QORGFX_LOCAL& l);

// Freed textures and targets worth this much make the heaps give their free pages back at once;
// worth the second, again at the next frame at rest (not drawn), where the loop has time to
// spare and the driver has let go of what it still held when they were freed.
constexpr size_t kReturnFreedBytes = size_t{8} << 20;
constexpr size_t kReturnAtRestBytes = size_t{1} << 20;

QORGFX::QORGFX()
    : Device(nullptr), QuadVerts{}, Params{}, LastTexture(0), World(MatIdentity()), View(MatIdentity()),
      Projection(MatIdentity()), Eye{}, At{}, Up{}, ScreenTex(0), CreateFlags(0), DeviceType(1),
      DeviceWindow(nullptr), BlendMode(JENUM::BLEND_NONE), FrameState(0), ClearColor(0), LastTexW(0),
      LastTexH(0), DefaultTexture(0), AdaptW(0), AdaptH(0), AdaptOffX(0), AdaptOffY(0), AdaptScaleX(1),
      AdaptScaleY(1), ScaledW(0), ScaledH(0), ModeW(0), ModeH(0), ModeFull(false), Quality(0),
      Anisotropic(false), MaxAnisotropy(1), Local(new QORGFX_LOCAL), Store(new TEXTURE_STORE)
{
    std::printf("Grafix init... \n");
    std::printf("========================================\n");
    std::printf("About hardware:\n");
    std::printf("D3D Driver:    %s\n", platform::VideoDriverName());
    std::printf("Description:   %s\n", "OpenGL 3.3 core");
    std::printf("========================================\n");
    // The default texture lives in memory, so loads fall back to it even before Init.
    uint32_t white = Store->Create(8, 8);
    TEXTURE* t = Store->Get(white);
    for (uint32_t& p : t->Pixels) p = 0xFFFFFFFFu;
    t->Permanent = true;
    DefaultTexture = white;
}

QORGFX::~QORGFX()
{
    if (Device) {
        Local->Cmds.clear();
        for (uint32_t name : Store->ForgetAllGl()) gl::DeleteTexture(name);
        DropSceneStorage(*this);
        DropFrameTarget(*Local);
        gl::DestroyContext();
    }
    delete Store;
    delete Local;
}

// The scene target's storage goes; the scene stands for its clear colour.
static void DropSceneStorage(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    TEXTURE* t = g.Store->Get(g.ScreenTex);
    if (l.SceneFramebuffer || (t && t->GlName)) {
        gl::DeleteTarget(l.SceneFramebuffer, t ? t->GlName : 0);
        if (t) l.FreedBytes += static_cast<size_t>(t->W) * static_cast<size_t>(t->H) * 4;
    }
    l.SceneFramebuffer = 0;
    if (t) t->GlName = 0;
}

static void DropFrameTarget(QORGFX_LOCAL& l)
{
    if (l.FrameFramebuffer) {
        gl::DeleteTarget(l.FrameFramebuffer, l.FrameTexture);
        l.FreedBytes += l.FrameBytes;
    }
    l.FrameFramebuffer = 0;
    l.FrameTexture = 0;
}

// The targets at the mode's size, both drawn whole next; their storage is made when first
// drawn into.
static void ResetTargets(QORGFX& g, int w, int h)
{
    TEXTURE* t = g.Store->Get(g.ScreenTex);
    if (!t) {
        g.ScreenTex = g.Store->Adopt(0, 0, {});
        t = g.Store->Get(g.ScreenTex);
        t->Target = true;
        t->Permanent = true;
    }
    DropSceneStorage(g);
    t->W = w;
    t->H = h;
    t->Dirty = false;
    QORGFX_LOCAL& l = *g.Local;
    l.SceneClear = false;
    l.ShownValid = false;
    l.SceneChanged = 2;
    DropFrameTarget(l);
    l.ShownPostValid = false;
}

static void BindScene(QORGFX& g);
static void BindBack(QORGFX& g);

bool RenderSceneStorage(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    if (l.SceneFramebuffer) return true;
    TEXTURE* t = g.Store->Get(g.ScreenTex);
    if (!t || !g.Device) return false;
    l.SceneFramebuffer = gl::CreateTarget(g.ModeW, g.ModeH, &t->GlName);
    if (!l.SceneFramebuffer) return false;
    gl::BindTarget(g.DeviceWindow, l.SceneFramebuffer, g.ModeW, g.ModeH);
    gl::Clear(l.SceneClearColor);
    if (l.OnBackBuffer) BindBack(g);
    else BindScene(g);
    return true;
}

// The scene target was drawn on, in the boxes or anywhere (null).
static void SceneChanged(QORGFX& g, const std::vector<DIRTY_BOX>* boxes)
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
            DIRTY_BOX& a = l.SceneBox;
            const int x1 = std::max(a.X + a.W, b.X + b.W), y1 = std::max(a.Y + a.H, b.Y + b.H);
            a.X = std::min(a.X, b.X);
            a.Y = std::min(a.Y, b.Y);
            a.W = x1 - a.X;
            a.H = y1 - a.Y;
        }
    }
}


int QORGFX::Init(JHWND hwnd)
{
    DeviceWindow = hwnd;
    if (!hwnd || Device) return -2;
    int tried = gl::CreateContext(hwnd);
    if (tried == 0) return -2;
    Device = hwnd;
    DeviceType = tried;
    int w = 0, h = 0;
    platform::WindowClientSize(hwnd, &w, &h);
    Params.BackBufferWidth = w;
    Params.BackBufferHeight = h;
    Params.MultiSampleType = 0;
    Params.PresentationInterval = 1;
    ModeW = w;
    ModeH = h;
    ModeFull = false;
    ResetTargets(*this, w, h);
    // NOTE: made once here to learn that it can be; it goes again while nothing is drawn in it.
    if (!RenderSceneStorage(*this)) {
        platform::ShowMessageBox("Message", "!!!PipeC!!!");
        // The passes cannot run without the scene target.
        gl::DestroyContext();
        Device = nullptr;
        return -2;
    }
    SetDefaultView();
    MaxAnisotropy = gl::MaxAnisotropy();
    std::printf("D3DSAMP_MAXANISOTROPY: %d\n", MaxAnisotropy);
    // NOTE: where the display offers no vertical sync (a virtual X server) the shell's frame
    // cap alone paces the frames; the interval records what the display took.
    if (!gl::SetSwapInterval(Params.PresentationInterval)) Params.PresentationInterval = 0;
    FrameState = 0;
    std::printf("Grafix ok\n");
    return 0;
}

void QORGFX::SetQuality(int q)
{
    // Kept for the next device; the scene pass itself is single-sampled.
    if (q == 0) Quality = 0;
    if (q == 1) Quality = 4;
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

// Sends the pending commands once for each box, cut to it, after clearing it.
static void SendInBoxes(QORGFX& g, const std::vector<DIRTY_BOX>& boxes)
{
    QORGFX_LOCAL& l = *g.Local;
    std::vector<gl::Box> cut;
    cut.reserve(boxes.size());
    for (const DIRTY_BOX& b : boxes) cut.push_back({b.X, b.Y, b.W, b.H});
    l.DrawCalls += static_cast<uint64_t>(gl::DrawInBoxes(l.Verts.data(), static_cast<int>(l.Verts.size()),
                                                         l.Cmds.data(), static_cast<int>(l.Cmds.size()),
                                                         l.Matrices.data(), cut.data(), static_cast<int>(cut.size()),
                                                         g.ClearColor));
}

// Starts a new pending list; GL copies of freed textures go now.
static void DropPending(QORGFX& g)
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
static void FlushPost(QORGFX& g)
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

static void Flush(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    if (g.FrameState == 3 && l.OnBackBuffer) {
        FlushPost(g);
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
        SceneChanged(g, nullptr);
    }
    DropPending(g);
}

// The end of the scene pass: drawn whole, on the tiles where it differs from what the scene
// target shows, or not at all when it is the same. Its lists are kept to compare the next
// pass with.
static void FlushScenePass(QORGFX& g)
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
    if (clearOnly) DropSceneStorage(g);
    if (reuse == 2) {
        if (!clearOnly && RenderSceneStorage(g)) {
            if (l.ClearPending) ClearTarget(g);
            SendPending(g);
        }
        if (l.ClearPending || !l.Cmds.empty() || l.ScenePassSent) SceneChanged(g, nullptr);
    } else if (reuse == 1) {
        if (!clearOnly && RenderSceneStorage(g)) SendInBoxes(g, l.Boxes);
        l.ScenePassesCut += 1;
        SceneChanged(g, &l.Boxes);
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
    DropPending(g);
}

void RenderFlush(QORGFX& g) { Flush(g); }

// Without storage nothing is bound: what is drawn in the scene makes it first.
static void BindScene(QORGFX& g)
{
    if (g.Local->SceneFramebuffer) gl::BindTarget(g.DeviceWindow, g.Local->SceneFramebuffer, g.ModeW, g.ModeH);
    g.Local->OnBackBuffer = false;
}

// The post pass's target: the back buffer where it keeps the frame shown, else the frame
// target (made when first needed). A change between the two loses the frame kept.
static void BindBack(QORGFX& g)
{
    QORGFX_LOCAL& l = *g.Local;
    const bool direct = !l.KeepFrameTarget && gl::BackBufferKeepsFrame(g.DeviceWindow);
    if (direct != l.DirectPost) {
        l.DirectPost = direct;
        l.ShownPostValid = false;
    }
    if (direct) {
        DropFrameTarget(l);
        if (gl::FitBackBuffer(g.DeviceWindow)) l.ShownPostValid = false;
    } else if (!l.FrameFramebuffer) {
        l.FrameFramebuffer = gl::CreateTarget(g.ModeW, g.ModeH, &l.FrameTexture);
        l.FrameBytes = static_cast<size_t>(g.ModeW) * static_cast<size_t>(g.ModeH) * 4;
        l.ShownPostValid = false;
    }
    // NOTE: without a frame target (out of memory) the back buffer is drawn whole and swapped.
    gl::BindTarget(g.DeviceWindow, direct ? 0 : l.FrameFramebuffer, g.ModeW, g.ModeH);
    l.OnBackBuffer = true;
}

int QORGFX::BeginFrame()
{
    if (FrameState != 0 || !Device) return -1;
    // NOTE: only a context the driver really lost counts as a device reset; a video-mode change
    // keeps the context and its textures, and the game lays itself out for a new mode itself.
    if (gl::ContextLost()) {
        ResetDevice();
        return 2;
    }
    // The window lost what it showed (exposed, resized, moved to another display, restored):
    // the next frame is drawn whole and presented.
    if (platform::TakeWindowDamage()) {
        Local->ShownValid = false;
        Local->ShownPostValid = false;
        Local->SceneChanged = 2;
    }
    Flush(*this);
    BindScene(*this);
    // A scene left as it was cleared (nothing is drawn in it on most screens) is not cleared
    // again: with a software rasteriser every full-screen pass costs.
    QORGFX_LOCAL& l = *Local;
    if (!l.SceneClear || l.SceneClearColor != ClearColor) {
        l.ClearPending = true;
        l.SceneClear = true;
        l.SceneClearColor = ClearColor;
    }
    FrameState = 1;
    return 0;
}

int QORGFX::EndFrame()
{
    if (FrameState != 1) return -1;
    FrameState = 2;
    FlushScenePass(*this);
    return 0;
}

int QORGFX::BeginPostFrame()
{
    if (FrameState != 2) return -1;
    Flush(*this);
    BindBack(*this);
    Local->ClearPending = true;
    FrameState = 3;
    // NOTE: the default view puts world x on pixel x * W / (W + 1), so corners at 0 and W would
    // leave the last column out and sample every texel at its edge, where rounding picks the
    // neighbour. The quad's edges go between pixels instead, so each pixel centre samples the
    // centre of its own texel and no pixel depends on edge rules.
    float W = static_cast<float>(ModeW), H = static_cast<float>(ModeH);
    float x0 = -0.5f * (W + 1) / W, x1 = (W - 0.5f) * (W + 1) / W;
    float y0 = -0.5f * (H + 1) / H, y1 = (H - 0.5f) * (H + 1) / H;
    const float corners[4][4] = {{x0, y0, 0, 0}, {x0, y1, 0, 1}, {x1, y1, 1, 1}, {x1, y0, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        QuadVerts[i] = {corners[i][0], corners[i][1], 0, 0xFFFFFFFFu, corners[i][2], corners[i][3]};
    }
    SetBlendMode(JENUM::BLEND_ALPHA);
    SetDefaultView();
    // NOTE: an opaque clear colour blended over itself is that colour, so a scene that holds
    // only the clear colour leaves the back buffer as just cleared: the copy is skipped.
    const bool sceneIsClear = Local->SceneClear && Local->SceneClearColor == ClearColor && (ClearColor >> 24) == 0xFF;
    if (!sceneIsClear) {
        // NOTE: the copy samples point-wise whatever filter is set, so it stays pixel for pixel.
        int filter = Local->Filter;
        Local->Filter = gl::FILTER_POINT;
        Local->RecordingCopy = true;
        RenderQuadVerts(*this, ScreenTex);
        Local->RecordingCopy = false;
        Local->Filter = filter;
    }
    SetAdaptScreen(AdaptW, AdaptH);
    return 0;
}

int QORGFX::EndPostFrame()
{
    if (FrameState != 3) return -1;
    QORGFX_LOCAL& l = *Local;
    FlushPost(*this);
    // NOTE: a frame the same as the one shown is not presented: a loop at rest then costs only
    // its updates and the recording, where the rasteriser would fill every pixel again.
    if (l.PostDrew) {
        // Only the boxes drawn again are presented where the display can present a part.
        std::vector<gl::Box> parts;
        if (!l.PostWhole)
            for (const DIRTY_BOX& b : l.PostBoxes) parts.push_back({b.X, b.Y, b.W, b.H});
        const int count = static_cast<int>(parts.size());
        if (l.DirectPost)
            gl::PresentBack(DeviceWindow, parts.data(), count);
        else if (l.FrameFramebuffer)
            gl::PresentTarget(DeviceWindow, l.FrameFramebuffer, ModeW, ModeH, parts.data(), count);
        else
            gl::Present(DeviceWindow);
        l.Presents += 1;
        if (l.PostWhole) l.PresentedPixels += static_cast<uint64_t>(ModeW) * static_cast<uint64_t>(ModeH);
        else
            for (const DIRTY_BOX& b : l.PostBoxes) l.PresentedPixels += static_cast<uint64_t>(b.W) * static_cast<uint64_t>(b.H);
    } else {
        l.PostPassesSkipped += 1;
        if (l.ReturnAtRest) {
            platform::ReturnFreeMemory();
            l.FreedBytes = 0;
            l.ReturnAtRest = false;
        }
    }
    l.ShownPostItems.swap(l.PostItems);
    l.ShownPostVerts.swap(l.Verts);
    l.ShownPostMatrices.swap(l.Matrices);
    l.ShownPostClear = ClearColor;
    // A swapped back buffer keeps nothing.
    l.ShownPostValid = l.DirectPost || l.FrameFramebuffer != 0;
    l.PostItems.clear();
    l.PostResolved = false;
    l.PostSent = 0;
    l.PostDrew = false;
    l.PostWhole = false;
    l.PostBoxes.clear();
    FrameState = 0;
    // The post pass's target stays bound, so a read-back sees the frame shown.
    DropPending(*this);
    return 0;
}

void QORGFX::ResetDevice()
{
    // The context's objects are gone with it: the targets are made again.
    if (!Device) return;
    Flush(*this);
    ResetTargets(*this, ModeW, ModeH);
    SetDefaultView();
}

void QORGFX::ChangeVideoMode(int w, int h, bool full)
{
    if (w == ModeW && h == ModeH && full == ModeFull) return;
    std::printf("ChangeVideoMode...\n");
    Flush(*this);
    for (char const* step : {"1", "2", "3", "4", "5", "6", "7", "9", "10"}) std::printf("ChangeVideoMode...%s\n", step);
    ModeW = w;
    ModeH = h;
    ModeFull = full;
    Params.BackBufferWidth = w;
    Params.BackBufferHeight = h;
    std::printf("ChangeVideoMode...11\n");
    isys.SetFocusWindow(DeviceWindow);
    std::printf("ChangeVideoMode...11.5\n");
    std::printf("ChangeVideoMode...12\n");
    if (Device) ResetTargets(*this, w, h);
    for (char const* step : {"12.3", "12.6", "13", "17", "18", "19", "20", "21", "22", "23"})
        std::printf("ChangeVideoMode...%s\n", step);
    SetDefaultView();
    isys.SetFocusWindow(DeviceWindow);
    std::printf("change video mode ok\n");
}

uint64_t QORGFX::DrawCalls() const { return Local->DrawCalls; }

bool QORGFX::ReadPixels(bool scene, int x, int y, int w, int h, uint32_t* out)
{
    if (!Device) return false;
    Flush(*this);
    if (scene && !RenderSceneStorage(*this)) return false;
    if (scene) BindScene(*this);
    else BindBack(*this);
    bool ok = gl::ReadPixels(x, y, w, h, out);
    // Drawing goes on where it was going.
    if (FrameState == 3) BindBack(*this);
    else BindScene(*this);
    return ok;
}

} // namespace QOR
