// Renderer device: creation, its targets, the two frame passes' beginnings and ends, and video
// modes (what a pass sends to the device is in render_passes.cpp, the view and the logical
// screen in render_view.cpp).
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

static void DropFrameTarget(QORGFX_LOCAL& l);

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
        RenderDropSceneStorage(*this);
        DropFrameTarget(*Local);
        gl::DestroyContext();
    }
    delete Store;
    delete Local;
}

// The scene target's storage goes; the scene stands for its clear colour.
void RenderDropSceneStorage(QORGFX& g)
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
    RenderDropSceneStorage(g);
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
    RenderFlush(*this);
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
    RenderFlushScenePass(*this);
    return 0;
}

int QORGFX::BeginPostFrame()
{
    if (FrameState != 2) return -1;
    RenderFlush(*this);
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

namespace {

// About a megabyte of the software driver's scene memory for every 16 draws; the pointer
// moving over a menu draws some 200 in a frame, a menu at rest under 20.
constexpr uint64_t kBusyFrameDraws = 64;
constexpr int kQuietFramesBeforeReturn = 90;

void GiveBackSceneMemoryWhenQuiet(QORGFX_LOCAL& l)
{
    const uint64_t draws = l.DrawCalls - l.DrawCallsBefore;
    l.DrawCallsBefore = l.DrawCalls;
    if (draws >= kBusyFrameDraws) {
        if (l.QuietFrames < 0) platform::KeepFreeHeapTop(true);
        l.QuietFrames = 0;
    } else if (l.QuietFrames >= 0 && ++l.QuietFrames >= kQuietFramesBeforeReturn) {
        platform::KeepFreeHeapTop(false);
        l.QuietFrames = -1;
    }
}

} // namespace

int QORGFX::EndPostFrame()
{
    if (FrameState != 3) return -1;
    QORGFX_LOCAL& l = *Local;
    RenderFlushPost(*this);
    // NOTE: a frame the same as the one shown is not presented: a loop at rest then costs only
    // its updates and the recording, where the rasteriser would fill every pixel again.
    if (l.PostDrew) {
        // Only the boxes drawn again are presented where the display can present a part.
        if (l.PostWhole) l.DeviceBoxes.clear();
        if (!l.PostWhole) {
            l.PresentParts = l.PostBoxes;
            JoinPresentedParts(&l.PresentParts);
        }
        const std::vector<gl::Box>& parts = l.PostWhole ? l.DeviceBoxes : RenderDeviceBoxes(l, l.PresentParts);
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
    GiveBackSceneMemoryWhenQuiet(l);
    // The post pass's target stays bound, so a read-back sees the frame shown.
    RenderDropPending(*this);
    return 0;
}

void QORGFX::ResetDevice()
{
    // The context's objects are gone with it: the targets are made again.
    if (!Device) return;
    RenderFlush(*this);
    ResetTargets(*this, ModeW, ModeH);
    SetDefaultView();
}

void QORGFX::ChangeVideoMode(int w, int h, bool full)
{
    if (w == ModeW && h == ModeH && full == ModeFull) return;
    std::printf("ChangeVideoMode...\n");
    RenderFlush(*this);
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
    RenderFlush(*this);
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
