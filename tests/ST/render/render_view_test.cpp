// The renderer's own logic: logical-screen fit and mouse mapping, the default view's pixel
// mapping, filtering rule, blend-mode cache, layers, the pass state machine and mode changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "ST/render/render.h"
#include "support/gl_fixture.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Back-buffer pixel of world point (x, y, 0) under the current transforms.
void Project(const QOR::QORGFX& g, float x, float y, float* px, float* py)
{
    auto mul = [](const QOR::JMATRIX& a, const QOR::JMATRIX& b) {
        QOR::JMATRIX r{};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
        return r;
    };
    QOR::JMATRIX m = mul(mul(g.World, g.View), g.Projection);
    float p[4] = {x, y, 0, 1}, c[4] = {0, 0, 0, 0};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) c[j] += p[i] * m.m[i][j];
    *px = (c[0] / c[3] * 0.5f + 0.5f) * g.ModeW;
    *py = (0.5f - c[1] / c[3] * 0.5f) * g.ModeH;
}

struct FitCase {
    int backW, backH, w, h;
    float scale;
    int scaledW, scaledH, offX, offY;
};

TEST(LogicalScreen, FitsCentredWithBars)
{
    const FitCase cases[] = {
        {1280, 1024, 1024, 768, 1.25f, 1280, 960, 0, 32},
        {1920, 1200, 1920, 1080, 1.0f, 1920, 1080, 0, 60},
        {1024, 768, 1024, 768, 1.0f, 1024, 768, 0, 0},
        {1920, 1080, 1024, 768, 1.40625f, 1440, 1080, 240, 0},
    };
    for (const FitCase& c : cases) {
        QOR::QORGFX g;
        g.ModeW = c.backW;
        g.ModeH = c.backH;
        g.SetAdaptScreen(c.w, c.h);
        EXPECT_FLOAT_EQ(g.AdaptScaleX, c.scale);
        EXPECT_FLOAT_EQ(g.AdaptScaleY, c.scale);
        EXPECT_EQ(g.ScaledW, c.scaledW);
        EXPECT_EQ(g.ScaledH, c.scaledH);
        EXPECT_EQ(g.AdaptOffX, c.offX);
        EXPECT_EQ(g.AdaptOffY, c.offY);
        EXPECT_EQ(g.GetBackWidth(), c.w);
        EXPECT_EQ(g.GetBackHeight(), c.h);
        // Logical (0, 0) lands on the offset, the far corner near the far edge of the fit.
        float px, py;
        Project(g, 0, 0, &px, &py);
        EXPECT_NEAR(px, c.offX, 0.2);
        EXPECT_NEAR(py, c.offY, 0.2);
        Project(g, static_cast<float>(c.w), static_cast<float>(c.h), &px, &py);
        EXPECT_NEAR(px, c.offX + c.scaledW, 1.0);
        EXPECT_NEAR(py, c.offY + c.scaledH, 1.0);
    }
}

TEST(LogicalScreen, MouseMapsBackToLogicalPixels)
{
    QOR::QORGFX g;
    g.ModeW = 1280;
    g.ModeH = 1024;
    g.SetAdaptScreen(1024, 768);
    int x, y;
    g.WindowToLogical(640, 512, &x, &y);
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 384);
    g.WindowToLogical(0, 32, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // In a window the position passes through.
    g.ModeW = 1024;
    g.ModeH = 768;
    g.SetAdaptScreen(1024, 768);
    g.WindowToLogical(300, 200, &x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
    // No logical screen set yet: also unchanged.
    QOR::QORGFX fresh;
    fresh.WindowToLogical(17, 23, &x, &y);
    EXPECT_EQ(x, 17);
    EXPECT_EQ(y, 23);
}

TEST(LogicalScreen, DefaultViewPutsWorldUnitsOnPixels)
{
    QOR::QORGFX g;
    g.ModeW = 800;
    g.ModeH = 600;
    g.SetDefaultView();
    float px, py;
    Project(g, 200, 100, &px, &py);
    EXPECT_NEAR(px, 200, 0.5);
    EXPECT_NEAR(py, 100, 0.5);
}

TEST(LogicalScreen, FilteringIsForcedOnOnlyWhenBothSidesDiffer)
{
    QOR::QORGFX g;
    g.ModeW = 1280;
    g.ModeH = 1024;
    g.SetAdaptScreen(1024, 768);
    g.SetAnisotropic(false);
    EXPECT_TRUE(g.Anisotropic);
    g.SetAdaptScreen(1280, 768);
    g.SetAnisotropic(false);
    EXPECT_FALSE(g.Anisotropic);
    g.SetAnisotropic(true);
    EXPECT_TRUE(g.Anisotropic);
}

TEST(BlendCache, RepeatsAreSkippedAndUnknownModesIgnored)
{
    QOR::QORGFX g;
    EXPECT_EQ(g.GetBlendMode(), QOR::JENUM::BLEND_NONE);
    EXPECT_EQ(g.SetBlendMode(1), 0);
    EXPECT_EQ(g.SetBlendMode(1), 1);
    EXPECT_EQ(g.SetBlendMode(7), 0);
    EXPECT_EQ(g.GetBlendMode(), 1);
    EXPECT_EQ(g.SetBlendMode(-1), 0);
    EXPECT_EQ(g.GetBlendMode(), 1);
    EXPECT_EQ(g.SetBlendMode(5), 0);
    EXPECT_EQ(g.GetBlendMode(), 5);
}

TEST(Layers, ClampToZeroOneAndFloatBits)
{
    EXPECT_FLOAT_EQ(QOR::QORGFX::ConvertLayer(150), 1.0f);
    EXPECT_FLOAT_EQ(QOR::QORGFX::ConvertLayer(-5), 0.0f);
    EXPECT_FLOAT_EQ(QOR::QORGFX::ConvertLayer(50), 0.5f);
    EXPECT_EQ(QOR::QORGFX::FlToDw(1.0f), 0x3F800000u);
}

TEST(Passes, DeviceStartPrintsItsLinesAndNothingElse)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    CaptureStdout();
    bool open = false;
    {
        testsupport::GlFixture fx;
        open = fx.Open(64, 48);
    }
    std::string out = GetCapturedStdout();
    if (!open) GTEST_SKIP() << "no display";
    // Driver and description vary with the machine; everything else is fixed.
    std::regex want("Grafix init\\.\\.\\. \n"
                    "========================================\n"
                    "About hardware:\n"
                    "D3D Driver:    [^\n]*\n"
                    "Description:   [^\n]*\n"
                    "========================================\n"
                    "===========================\nWindowInit\n"
                    "Window created\n===========================\n"
                    "D3DSAMP_MAXANISOTROPY: [0-9]+\n"
                    "Grafix ok\n");
    EXPECT_TRUE(std::regex_match(out, want)) << out;
}

TEST(Passes, RefuseOutOfOrderAndWithoutDevice)
{
    QOR::QORGFX none;
    EXPECT_EQ(none.BeginFrame(), -1);
    EXPECT_EQ(none.EndFrame(), -1);

    testsupport::GlFixture fx;
    if (!fx.Open(64, 48)) GTEST_SKIP() << "no display";
    QOR::QORGFX& g = fx.Gfx;
    EXPECT_EQ(g.BeginPostFrame(), -1);
    EXPECT_EQ(g.EndPostFrame(), -1);
    ASSERT_EQ(g.BeginFrame(), 0);
    EXPECT_EQ(g.BeginFrame(), -1);
    EXPECT_EQ(g.BeginPostFrame(), -1);
    EXPECT_EQ(g.EndFrame(), 0);
    EXPECT_EQ(g.EndFrame(), -1);
    EXPECT_EQ(g.BeginPostFrame(), 0);
    EXPECT_EQ(g.FrameState, 3);
    EXPECT_EQ(g.EndPostFrame(), 0);
    EXPECT_EQ(g.FrameState, 0);
}

TEST(Passes, ModeChangeResizesTheSceneAndTheNextFrameDraws)
{
    testsupport::GlFixture fx;
    if (!fx.Open(64, 48)) GTEST_SKIP() << "no display";
    QOR::QORGFX& g = fx.Gfx;
    CaptureStdout();
    g.ChangeVideoMode(64, 48, false);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(g.BeginFrame(), 0);
    g.EndFrame();
    g.BeginPostFrame();
    g.EndPostFrame();

    CaptureStdout();
    g.ChangeVideoMode(80, 60, false);
    std::string want = "ChangeVideoMode...\n";
    for (char const* step : {"1", "2", "3", "4", "5", "6", "7", "9", "10", "11", "11.5", "12", "12.3", "12.6", "13",
                             "17", "18", "19", "20", "21", "22", "23"})
        want += std::string("ChangeVideoMode...") + step + "\n";
    want += "change video mode ok\n";
    EXPECT_EQ(GetCapturedStdout(), want);
    EXPECT_EQ(g.ModeW, 80);
    EXPECT_EQ(g.ModeH, 60);
    EXPECT_EQ(g.GetTextureW(g.GetScreen()), 80);
    // No device reset is reported: the context was not lost.
    EXPECT_EQ(g.BeginFrame(), 0);
    EXPECT_EQ(g.EndFrame(), 0);
}

TEST(Passes, SceneIsCopiedPixelForPixelAtEveryMode)
{
    testsupport::GlFixture fx;
    if (!fx.Open(64, 48)) GTEST_SKIP() << "no display";
    QOR::QORGFX& g = fx.Gfx;
    // A clear colour the scene never has, so an uncovered pixel shows.
    g.ClearColor = 0xFF102030u;
    const int sizes[][2] = {{64, 48}, {400, 300}, {800, 600}, {1024, 768}, {333, 257}, {1, 1}};
    for (const auto& s : sizes) {
        const int w = s[0], h = s[1];
        g.ChangeVideoMode(w, h, false);
        fx.App.fResizeWindow(w, h, false);
        g.SetAdaptScreen(w, h);
        // A different colour in every pixel, drawn a little beyond every edge.
        uint32_t tex = g.TextureCreate(w, h);
        uint32_t* px = g.TextureLock(tex);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[y * w + x] = 0xFF000000u | ((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x + y) & 0xFF);
        g.TextureUnlock(tex);
        QOR::QOR4 q{};
        q.V[0] = {0, 0, 0, 0};
        q.V[1] = {0, static_cast<float>(h), 0, 1};
        q.V[2] = {static_cast<float>(w), static_cast<float>(h), 1, 1};
        q.V[3] = {static_cast<float>(w), 0, 1, 0};
        q.Texture = tex;
        q.Blend = QOR::JENUM::BLEND_OPAQUE;
        q.Color = 0xFFFFFFFFu;
        std::vector<uint32_t> scene(static_cast<size_t>(w) * h), back(scene.size());
        for (int frame = 0; frame < 2; ++frame) {
            ASSERT_EQ(g.BeginFrame(), 0);
            g.RenderQOR4(&q, -2, -2, (w + 4.0f) / w, (h + 4.0f) / h, 0, 0, 0);
            g.EndFrame();
            ASSERT_EQ(g.BeginPostFrame(), 0);
            ASSERT_TRUE(g.ReadPixels(true, 0, 0, w, h, scene.data()));
            ASSERT_TRUE(g.ReadPixels(false, 0, 0, w, h, back.data()));
            g.EndPostFrame();
        }
        int differ = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (scene[y * w + x] != back[y * w + x] && differ++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        EXPECT_EQ(differ, 0) << w << " x " << h << ", first at (" << firstX << ", " << firstY << ")";
        EXPECT_NE(scene[0], 0xFF102030u);
        g.TextureFree(tex);
    }
}

TEST(Passes, EmptySceneIsNeitherClearedAgainNorCopiedButLooksTheSame)
{
    testsupport::GlFixture fx;
    if (!fx.Open(64, 48)) GTEST_SKIP() << "no display";
    QOR::QORGFX& g = fx.Gfx;
    QOR::QOR4 q{};
    q.V[0] = {0, 0, 0, 0};
    q.V[1] = {0, 10, 0, 1};
    q.V[2] = {10, 10, 1, 1};
    q.V[3] = {10, 0, 1, 0};
    q.Texture = g.DefaultTexture;
    q.Blend = QOR::JENUM::BLEND_ALPHA;
    q.Color = 0xFFFF0000u;
    // Frames in turn: whether the scene pass draws the red quad, the clear colour, and the draw
    // calls the frame may cost (quad and copy, or nothing at all for an empty scene).
    struct Case {
        bool quad;
        uint32_t clear;
        uint64_t calls;
    } frames[] = {
        {true, 0xFF102030u, 2},  {false, 0xFF102030u, 0}, {false, 0xFF102030u, 0},
        {false, 0xFF405060u, 0}, {true, 0xFF405060u, 2},  {false, 0xFF405060u, 0},
        // A clear colour that is not opaque is copied as ever.
        {false, 0x80405060u, 1},
    };
    for (const Case& c : frames) {
        g.ClearColor = c.clear;
        uint64_t before = g.DrawCalls();
        ASSERT_TRUE(fx.Frame([&] {
            if (c.quad) g.RenderQOR4(&q, 20, 20, 1, 1, 0, 0, 0);
        }));
        EXPECT_EQ(g.DrawCalls() - before, c.calls) << std::hex << c.clear << " quad " << c.quad;
        std::vector<uint32_t> scene = fx.SceneTexture();
        int redBack = 0, redScene = 0, otherBack = 0, otherScene = 0;
        for (size_t i = 0; i < scene.size(); ++i) {
            redBack += fx.Pixels[i] == 0xFFFF0000u;
            redScene += scene[i] == 0xFFFF0000u;
            // The back buffer may keep no alpha: its colour is compared.
            otherBack += fx.Pixels[i] != 0xFFFF0000u &&
                         !testsupport::ColorNear(fx.Pixels[i] | 0xFF000000u, c.clear | 0xFF000000u, 1);
            otherScene += scene[i] != 0xFFFF0000u && scene[i] != c.clear;
        }
        EXPECT_EQ(redBack, c.quad ? 100 : 0) << std::hex << c.clear;
        EXPECT_EQ(redScene, c.quad ? 100 : 0) << std::hex << c.clear;
        EXPECT_EQ(otherBack, 0) << std::hex << c.clear;
        EXPECT_EQ(otherScene, 0) << std::hex << c.clear;
    }
}

TEST(Passes, BackBufferShowsNothingOfTheLastFrameWhereThePostPassDoesNotDraw)
{
    // The back buffer is cleared only where the post pass's first draw does not surely write:
    // after a frame painted red all over, no red may show through, whatever comes first.
    testsupport::GlFixture fx;
    if (!fx.Open(64, 48)) GTEST_SKIP() << "no display";
    QOR::QORGFX& g = fx.Gfx;
    g.ClearColor = 0xFF102030u;
    auto quad = [&](float x0, float y0, float x1, float y1, uint32_t colour, int blend) {
        QOR::QOR4 q{};
        q.V[0] = {0, 0, 0, 0};
        q.V[1] = {0, y1 - y0, 0, 1};
        q.V[2] = {x1 - x0, y1 - y0, 1, 1};
        q.V[3] = {x1 - x0, 0, 1, 0};
        q.Texture = g.DefaultTexture;
        q.Blend = blend;
        q.Color = colour;
        g.RenderQOR4(&q, x0, y0, 1, 1, 0, 0, 0);
    };
    struct Case {
        float x0, y0, x1, y1;
        uint32_t colour;
        int blend;
        char const* what;
    } cases[] = {
        {0, 0, 64, 48, 0xFF00FF00u, QOR::JENUM::BLEND_ALPHA, "the whole window, edges on the last pixels"},
        {-1, -1, 65, 49, 0xFF00FF00u, QOR::JENUM::BLEND_OPAQUE, "beyond every edge"},
        {10, 5, 50, 40, 0xFF00FF00u, QOR::JENUM::BLEND_ALPHA, "a part"},
        {10.5f, 5.5f, 50.5f, 40.5f, 0xFF00FF00u, QOR::JENUM::BLEND_OPAQUE, "a part between pixels"},
        {-1, -1, 65, 49, 0x8000FF00u, QOR::JENUM::BLEND_ALPHA, "translucent, over the clear colour"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fx.Frame({}, [&] { quad(-1, -1, 65, 49, 0xFFFF0000u, QOR::JENUM::BLEND_OPAQUE); }));
        ASSERT_EQ(fx.Pixel(0, 0), 0xFFFF0000u);
        ASSERT_TRUE(fx.Frame({}, [&] { quad(c.x0, c.y0, c.x1, c.y1, c.colour, c.blend); }));
        int red = 0, clear = 0, other = 0;
        for (uint32_t p : fx.Pixels) {
            if (testsupport::ChannelR(p) > 0x20) ++red;
            else if (p == g.ClearColor) ++clear;
            else ++other;
        }
        EXPECT_EQ(red, 0) << c.what;
        EXPECT_GT(other, 0) << c.what;
        if (c.x0 > 0) {
            EXPECT_EQ(fx.Pixel(2, 2), g.ClearColor) << c.what;
            EXPECT_EQ(fx.Pixel(60, 45), g.ClearColor) << c.what;
        }
    }
}

TEST(Modes, ListsLandscapeModesOfTheDisplay)
{
    testsupport::GlFixture fx;
    if (!fx.Open(32, 32)) GTEST_SKIP() << "no display";
    std::vector<ZRM::iPOINT> modes{ZRM::iPOINT(1, 2)};
    fx.Gfx.fGetAvailableResolution(modes);
    for (const ZRM::iPOINT& m : modes) EXPECT_GE(m.x, m.y);
    EXPECT_FALSE(modes.empty());   // Xvfb offers its screen size
}

} // namespace
