// The renderer's targets: the scene target holds storage only while something is drawn in the
// scene, and the frame on screen is kept in the back buffer itself where the display presents
// a window without a swap, else in a frame target. Whichever way, the window shows what
// drawing the frame whole gives, and the scene reads, samples and redraws as it did.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ST/platform/gl_device.h"
#include "ST/platform/memory.h"
#include "ST/render/render.h"
#include "ST/render/render_local.h"
#include "support/gl_fixture.h"
#include "support/private_x.h"
#include "support/process_memory.h"
#include "support/wait.h"

using testsupport::GlFixture;
using testsupport::MakeQuad;

namespace {

// A texture of w x h where every texel has its own opaque colour.
uint32_t Pattern(QOR::QORGFX& g, int w, int h, uint32_t seed)
{
    const uint32_t tex = g.TextureCreate(w, h);
    uint32_t* p = g.TextureLock(tex);
    for (int i = 0; i < w * h; ++i) p[i] = 0xFF000000u | ((static_cast<uint32_t>(i) + seed) * 2654435761u >> 8);
    g.TextureUnlock(tex);
    return tex;
}

// What the X server shows of a top-level window, read on a connection of the test's own.
struct WINDOW_IMAGE {
    void* X11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    Display* D = nullptr;
    unsigned long Window = 0;

    bool Open(const std::string& display, const char* title)
    {
        if (!X11) return false;
        D = reinterpret_cast<Display* (*)(const char*)>(dlsym(X11, "XOpenDisplay"))(display.c_str());
        if (!D) return false;
        auto root = reinterpret_cast<unsigned long (*)(Display*)>(dlsym(X11, "XDefaultRootWindow"))(D);
        auto query = reinterpret_cast<int (*)(Display*, unsigned long, unsigned long*, unsigned long*,
                                              unsigned long**, unsigned*)>(dlsym(X11, "XQueryTree"));
        auto fetch = reinterpret_cast<int (*)(Display*, unsigned long, char**)>(dlsym(X11, "XFetchName"));
        auto xfree = reinterpret_cast<int (*)(void*)>(dlsym(X11, "XFree"));
        unsigned long r = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!query(D, root, &r, &parent, &children, &n)) return false;
        for (unsigned i = 0; i < n && !Window; ++i) {
            char* name = nullptr;
            if (fetch(D, children[i], &name) && name) {
                if (std::strcmp(name, title) == 0) Window = children[i];
                xfree(name);
            }
        }
        if (children) xfree(children);
        return Window != 0;
    }

    // w x h pixels from the window's top-left as 0xRRGGBB; empty when it cannot be read.
    std::vector<uint32_t> Read(int w, int h)
    {
        auto get = reinterpret_cast<XImage* (*)(Display*, unsigned long, int, int, unsigned, unsigned, unsigned long,
                                                int)>(dlsym(X11, "XGetImage"));
        std::vector<uint32_t> px;
        XImage* image = get(D, Window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
        if (!image) return px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px.push_back(static_cast<uint32_t>(image->f.get_pixel(image, x, y)) & 0xFFFFFFu);
        image->f.destroy_image(image);
        return px;
    }

    ~WINDOW_IMAGE()
    {
        if (D) reinterpret_cast<int (*)(Display*)>(dlsym(X11, "XCloseDisplay"))(D);
    }
};

// The window shows the frame's pixels (the server takes what the renderer presents in its own
// time): the number of pixels that still differ at the deadline.
int WindowDiffers(WINDOW_IMAGE& win, const std::vector<uint32_t>& frame, int w, int h)
{
    int wrong = 0;
    testsupport::WaitFor(
        [&] {
            const std::vector<uint32_t> shown = win.Read(w, h);
            if (shown.size() != frame.size()) return false;
            wrong = 0;
            for (size_t i = 0; i < frame.size(); ++i) wrong += shown[i] != (frame[i] & 0xFFFFFFu);
            return wrong == 0;
        },
        5);
    return wrong;
}

} // namespace

// A visible window on a server of the test's own: frames drawn whole, cut to the boxes that
// changed, or neither drawn nor presented, and a window made larger, show on the window what
// the renderer read back in the frame; kept in the back buffer (where the display allows) or
// in a frame target, which then is the only one of the two that exists.
TEST(Targets, TheWindowShowsEachFrameWhereverTheFrameIsKept)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb";
    testsupport::PrivateX x;
    ASSERT_TRUE(x.Start("640x480x24"));
    setenv("DISPLAY", x.display.c_str(), 1);
    GlFixture fx;
    ASSERT_TRUE(fx.Open(320, 240, true));
    WINDOW_IMAGE win;
    ASSERT_TRUE(testsupport::WaitFor([&] { return win.Open(x.display, "test"); }, 10));
    QOR::QORGFX& g = fx.Gfx;
    QOR::QORGFX_LOCAL& l = *g.Local;
    const uint32_t back = Pattern(g, 40, 30, 1), sprite = Pattern(g, 16, 16, 2);
    float spriteX = 50;
    auto frame = [&] {
        return fx.Frame(
            [&] {
                QOR::QOR4 q = MakeQuad(40, 30, back, 0xFFFFFFFFu, QOR::JENUM::BLEND_OPAQUE);
                g.RenderQOR4(&q, 0, 0, fx.W / 40.0f, fx.H / 30.0f, 0, 0, 0);
            },
            [&] {
                QOR::QOR4 q = MakeQuad(16, 16, sprite);
                g.RenderQOR4(&q, spriteX, 60, 1, 1, 0, 0, 0);
            });
    };
    const bool direct = platform::gl::BackBufferKeepsFrame(fx.App.hWnd);
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "frame target asked for" : "kept where the display allows");
        l.KeepFrameTarget = keep;
        spriteX = 50;
        ASSERT_TRUE(frame());
        EXPECT_EQ(l.DirectPost, direct && !keep);
        EXPECT_EQ(l.FrameFramebuffer != 0, !l.DirectPost) << "one place keeps the frame";
        EXPECT_EQ(WindowDiffers(win, fx.Pixels, fx.W, fx.H), 0) << "drawn whole";
        const uint64_t cut = l.PostPassesCut, skipped = l.PostPassesSkipped;
        spriteX = 58;
        ASSERT_TRUE(frame());
        EXPECT_EQ(l.PostPassesCut, cut + 1);
        EXPECT_EQ(WindowDiffers(win, fx.Pixels, fx.W, fx.H), 0) << "cut to the sprite's boxes";
        ASSERT_TRUE(frame());
        EXPECT_EQ(l.PostPassesSkipped, skipped + 1);
        EXPECT_EQ(WindowDiffers(win, fx.Pixels, fx.W, fx.H), 0) << "the same again";
    }
    // Larger: the driver's back buffer must follow the window before it keeps anything.
    l.KeepFrameTarget = false;
    fx.App.fResizeWindow(400, 300, false);
    g.ChangeVideoMode(400, 300, false);
    g.SetAdaptScreen(400, 300);
    fx.W = 400;
    fx.H = 300;
    for (float at : {50.0f, 340.0f}) {
        spriteX = at;
        ASSERT_TRUE(frame());
        EXPECT_EQ(WindowDiffers(win, fx.Pixels, fx.W, fx.H), 0) << "resized, sprite at " << at;
    }
    g.TextureFree(back);
    g.TextureFree(sprite);
}

// A scene pass that draws nothing leaves the scene target without storage (its memory goes
// back to the system); the scene still reads as its clear colour, samples as it in the post
// pass, and a scene drawn in again afterwards, cut to its boxes, holds what drawing it whole
// gives.
TEST(Targets, AnEmptySceneHoldsNoStorageAndStillReadsAsItsClearColour)
{
    // Large buffers go back to the system when freed, as in the game.
    platform::MapLargeBuffers();
    GlFixture fx;
    if (!fx.Open(1024, 768)) GTEST_SKIP() << "no display";
    QOR::QORGFX& g = fx.Gfx;
    QOR::QORGFX_LOCAL& l = *g.Local;
    g.ClearColor = 0xFF203040u;
    const uint32_t back = Pattern(g, 64, 48, 3), piece = Pattern(g, 20, 20, 4);
    auto scene = [&](bool background, bool pieceToo) {
        if (background) {
            QOR::QOR4 q = MakeQuad(64, 48, back, 0xFFFFFFFFu, QOR::JENUM::BLEND_OPAQUE);
            g.RenderQOR4(&q, 0, 0, 16, 16, 0, 0, 0);
        }
        if (pieceToo) {
            QOR::QOR4 p = MakeQuad(20, 20, piece);
            g.RenderQOR4(&p, 500.3f, 400.3f, 1.5f, 1.5f, 0.2f, 10, 10);
        }
    };
    // Only overlays, as on the menu screens: textures side by side in one draw.
    auto overlay = [&] {
        QOR::QOR4 p = MakeQuad(20, 20, piece), b = MakeQuad(64, 48, back);
        g.RenderQOR4(&p, 30, 30, 1, 1, 0, 0, 0);
        g.RenderQOR4(&b, 100, 30, 1, 1, 0, 0, 0);
    };
    // Each way once first, so that what the driver makes for new drawing is there.
    ASSERT_TRUE(fx.Frame([&] { scene(true, false); }, overlay));
    ASSERT_TRUE(fx.Frame([] {}, overlay));
    ASSERT_TRUE(fx.Frame([&] { scene(true, false); }, overlay));
    EXPECT_NE(l.SceneFramebuffer, 0u);
    const long held = testsupport::PrivateDirtyKb();
    ASSERT_TRUE(fx.Frame([] {}, overlay));
    EXPECT_EQ(l.SceneFramebuffer, 0u) << "nothing drawn in the scene";
#if !defined(__SANITIZE_ADDRESS__)
    if (held >= 0) {
        EXPECT_LT(testsupport::PrivateDirtyKb(), held - 2048) << "the 3 MB target went back";
    }
#endif
    EXPECT_EQ(fx.Pixel(40, 40), fx.Gfx.TextureLockRead(piece)[10 * 20 + 10]);
    EXPECT_EQ(fx.Pixel(600, 500), g.ClearColor);

    // The empty scene sampled in the post pass, as the magnifier does.
    ASSERT_TRUE(fx.Frame([] {}, [&] {
        QOR::QOR4 q = MakeQuad(100, 100, g.GetScreen(), 0xFFFFFFFFu, QOR::JENUM::BLEND_OPAQUE);
        g.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0);
    }));
    for (uint32_t p : fx.Pixels) ASSERT_EQ(p, g.ClearColor);
    ASSERT_TRUE(fx.Frame([] {}));
    const std::vector<uint32_t> read = fx.SceneTexture();
    ASSERT_EQ(read.size(), static_cast<size_t>(1024 * 768));
    for (uint32_t p : read) ASSERT_EQ(p, g.ClearColor);

    // Drawn in again, cut to the boxes that changed: a piece alone over the empty scene, then
    // the background under it.
    for (bool background : {false, true}) {
        const uint64_t cut = l.ScenePassesCut;
        ASSERT_TRUE(fx.Frame([&] { scene(false, !background); }));
        ASSERT_TRUE(fx.Frame([&] { scene(background, true); }));
        if (!background) {
            EXPECT_EQ(l.ScenePassesCut, cut + 1) << "the piece's boxes only";
        }
        const std::vector<uint32_t> kept = fx.SceneTexture(), shown = fx.Pixels;
        l.ReuseScene = l.ReusePost = false;
        ASSERT_TRUE(fx.Frame([&] { scene(background, true); }));
        l.ReuseScene = l.ReusePost = true;
        EXPECT_TRUE(fx.SceneTexture() == kept) << background;
        EXPECT_TRUE(fx.Pixels == shown) << background;
    }
    g.TextureFree(back);
    g.TextureFree(piece);
}
