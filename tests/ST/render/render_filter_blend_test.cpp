// Filtering and blending checked by reading pixels back from real frames: the filter only
// when switched on, anisotropic filtering only where quads draw texels smaller (never on point
// sprites), opaque quads drawn unblended exactly as blended, the blend modes over a known
// background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ST/render/render.h"
#include "support/gl_case.h"
#include "support/gl_fixture.h"

using testsupport::MakeQuad;

namespace {

class FilterBlend : public testsupport::GlCase {
protected:
    // An n x n texture of scattered opaque colours.
    uint32_t Noise(int n)
    {
        const uint32_t tex = fx.Gfx.TextureCreate(n, n);
        uint32_t* px = fx.Gfx.TextureLock(tex);
        for (int i = 0; i < n * n; ++i) px[i] = 0xFF000000u | ((i * 2654435761u) >> 8);
        fx.Gfx.TextureUnlock(tex);
        return tex;
    }

    // How many scene pixels differ between draw with filtering on, with the driver's
    // anisotropy, and the same with none (plain linear filtering).
    int AnisotropyChanges(const std::function<void()>& draw)
    {
        const int anisotropy = fx.Gfx.MaxAnisotropy;
        std::vector<uint32_t> shots[2];
        for (int k = 0; k < 2; ++k) {
            fx.Gfx.MaxAnisotropy = k ? 1 : anisotropy;
            EXPECT_TRUE(fx.Frame([&] {
                fx.Gfx.SetAnisotropic(true);
                draw();
                fx.Gfx.SetAnisotropic(false);
            }));
            shots[k] = fx.SceneTexture();
        }
        fx.Gfx.MaxAnisotropy = anisotropy;
        int differ = 0;
        for (size_t i = 0; i < shots[0].size(); ++i) differ += shots[0][i] != shots[1][i];
        return differ;
    }
};

TEST_F(FilterBlend, FilteringSmoothsOnlyWhenSwitchedOn)
{
    // A black and a white texel stretched to 40 pixels: hard edge, or a ramp when filtered.
    uint32_t tex = fx.Gfx.TextureCreate(2, 1);
    uint32_t* px = fx.Gfx.TextureLock(tex);
    px[0] = 0xFF000000u;
    px[1] = 0xFFFFFFFFu;
    QOR::QOR4 q = MakeQuad(2, 1, tex, 0xFFFFFFFF);
    q.V[2].u = q.V[3].u = 1;
    auto distinctGreys = [&] {
        std::vector<uint32_t> seen;
        for (int x = 10; x < 50; ++x)
            if (std::find(seen.begin(), seen.end(), fx.Pixel(x, 12)) == seen.end()) seen.push_back(fx.Pixel(x, 12));
        return seen.size();
    };
    for (bool on : {false, true}) {
        ASSERT_TRUE(fx.Frame([&] {
            fx.Gfx.SetAnisotropic(on);
            fx.Gfx.RenderQOR4(&q, 10, 10, 20, 5, 0, 0, 0);
            fx.Gfx.SetAnisotropic(false);
        }));
        if (on) EXPECT_GT(distinctGreys(), 5u);
        else EXPECT_EQ(distinctGreys(), 2u);
    }
}

TEST_F(FilterBlend, AnisotropicFilteringOnlyWhereTexelsAreDrawnSmaller)
{
    // Filtering on, with the driver's anisotropy and with none (plain linear filtering): the
    // same pixels where texels are drawn at their size or larger, turned or not; other pixels
    // where a quad squeezes texels along one axis.
    if (fx.Gfx.MaxAnisotropy <= 1) GTEST_SKIP() << "no anisotropic filtering";
    const int n = 32;
    const uint32_t tex = Noise(n);
    QOR::QOR4 q = MakeQuad(n, n, tex, 0xFFFFFFFF);
    struct Case {
        float sx, sy, angle;
        bool same;
    } cases[] = {
        {1, 1, 0, true}, {1, 1, 0.5f, true}, {2, 2, 0, true}, {1.4f, 3, -1.1f, true},
        {0.25f, 1, 0.7f, false},
    };
    for (const Case& c : cases) {
        const int differ =
            AnisotropyChanges([&] { fx.Gfx.RenderQOR4(&q, 200, 150, c.sx, c.sy, c.angle, n / 2, n / 2); });
        if (c.same) EXPECT_EQ(differ, 0) << c.sx << " x " << c.sy << " at " << c.angle;
        else EXPECT_GT(differ, 0) << c.sx << " x " << c.sy << " at " << c.angle;
    }
}

// Point sprites take the linear filter while anisotropic filtering is on (a letterboxed
// screen): the same pixels as with no anisotropy, drawn smaller than their texture (where a
// software rasteriser's anisotropic filter would differ, at a great cost) or larger.
TEST_F(FilterBlend, PointSpritesNeverTakeTheAnisotropicFilter)
{
    if (fx.Gfx.MaxAnisotropy <= 1) GTEST_SKIP() << "no anisotropic filtering";
    const int n = 32;
    const uint32_t tex = Noise(n);
    QOR::QORPARTICLE p[4]{};
    for (int i = 0; i < 4; ++i) {
        p[i].Alive = 1;
        p[i].Pos[0] = 40.0f + 90 * i + 0.3f;
        p[i].Pos[1] = 60.6f;
        p[i].Color = 0xFFFFFFFF;
        p[i].Next = i < 3 ? &p[i + 1] : nullptr;
    }
    for (float size : {0.25f, 0.6f, 1.0f, 1.7f}) {
        QOR::QORPARTICSYS sys{};
        sys.PointSize = size;
        sys.TexHeight = n;
        sys.Texture = tex;
        sys.Head = &p[0];
        sys.Blend = QOR::JENUM::BLEND_POINT_ALPHA;
        EXPECT_EQ(AnisotropyChanges([&] { fx.Gfx.RenderJPARTIC(&sys); }), 0) << "points at " << size << " of their texture";
        const std::vector<uint32_t> shown = fx.SceneTexture();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](uint32_t c) { return c != 0xFF000000u; })) << size;
    }
    fx.Gfx.TextureFree(tex);
}

TEST_F(FilterBlend, OpaqueQuadsLookExactlyAsBlended)
{
    // Two pictures with the same texels where drawn; the second has one transparent texel in
    // a corner no quad samples, so it is blended as ever. Both go over a striped, partly
    // transparent background, filtered or not, turned and scaled.
    const int n = 32;
    uint32_t a = fx.Gfx.TextureCreate(n, n), b = fx.Gfx.TextureCreate(n, n);
    uint32_t* pa = fx.Gfx.TextureLock(a);
    for (int i = 0; i < n * n; ++i) pa[i] = 0xFF000000u | ((i * 2654435761u) >> 8);
    std::vector<uint32_t> copy(pa, pa + n * n);
    uint32_t* pb = fx.Gfx.TextureLock(b);
    std::copy(copy.begin(), copy.end(), pb);
    pb[n * n - 1] = 0x00123456u;
    uint32_t stripes = fx.Gfx.TextureCreate(4, 1);
    uint32_t* ps = fx.Gfx.TextureLock(stripes);
    ps[0] = 0xFF204060u, ps[1] = 0x80FF0000u, ps[2] = 0x00000000u, ps[3] = 0xFFFFFFFFu;
    QOR::QOR4 back = MakeQuad(400, 300, stripes, 0xFFFFFFFF);
    back.V[2].u = back.V[3].u = 100;
    std::vector<uint32_t> shots[2];
    for (int k = 0; k < 2; ++k) {
        QOR::QOR4 q = MakeQuad(16, 16, k ? b : a, 0xFFFFFFFF);
        // The quad samples texels 4..19 only; filtering reaches one texel further.
        for (QOR::QOR4::VERTEX& c : q.V) {
            c.u = (4 + c.u * 16) / n;
            c.v = (4 + c.v * 16) / n;
        }
        ASSERT_TRUE(fx.Frame([&] {
            fx.Gfx.RenderQOR4(&back, 0, 0, 1, 1, 0, 0, 0);
            fx.Gfx.RenderQOR4(&q, 60, 60, 1, 1, 0, 0, 0);
            fx.Gfx.RenderQOR4(&q, 150, 60, 3.3f, 2.1f, 0.4f, 8, 8);
            fx.Gfx.SetAnisotropic(true);
            fx.Gfx.RenderQOR4(&q, 60, 200, 2.5f, 2.5f, 0, 0, 0);
            fx.Gfx.RenderQOR4(&q, 250, 200, 1.7f, 4, -0.7f, 8, 8);
            fx.Gfx.SetAnisotropic(false);
        }));
        shots[k] = fx.SceneTexture();
    }
    ASSERT_EQ(shots[0].size(), shots[1].size());
    int differ = 0;
    for (size_t i = 0; i < shots[0].size(); ++i) differ += shots[0][i] != shots[1][i];
    EXPECT_EQ(differ, 0);
}

// Each blend mode over an opaque grey background, read from the scene texture.
TEST_F(FilterBlend, BlendModesOnKnownBackground)
{
    uint32_t tex = fx.Gfx.TextureCreate(1, 1);
    fx.Gfx.TextureLock(tex)[0] = 0xFF203040u;   // texture colour, opaque
    const uint32_t diffuse = 0x80400000u;        // half alpha
    const double a = 128 / 255.0;
    struct Case {
        int mode;
        double r, g, b, alpha;
    };
    const double bg = 0x40;
    // Texture (0x20, 0x30, 0x40) x diffuse (0x40, 0, 0): colour (0x20 * 0x40 / 255, 0, 0).
    const double mr = 0x20 * 0x40 / 255.0;
    const Case cases[] = {
        {QOR::JENUM::BLEND_OPAQUE, mr, 0, 0, a * 255},
        {QOR::JENUM::BLEND_ALPHA, mr * a + bg * (1 - a), bg * (1 - a), bg * (1 - a), 255 * (a * a + (1 - a))},
        {QOR::JENUM::BLEND_ADD, bg + mr * a, bg, bg, 255},
        // Texture + diffuse: (0x60, 0x30, 0x40), alpha = texture alpha x diffuse alpha.
        {QOR::JENUM::BLEND_ADD_COLOR, bg + 0x60 * a, bg + 0x30 * a, bg + 0x40 * a, 255},
        {QOR::JENUM::BLEND_POINT_ALPHA, mr * a + bg * (1 - a), bg * (1 - a), bg * (1 - a), 255 * (a * a + (1 - a))},
        {QOR::JENUM::BLEND_POINT_ADD, bg + mr * a, bg, bg, 255},
    };
    for (const Case& c : cases) {
        QOR::QOR4 back = MakeQuad(20, 20, fx.Gfx.DefaultTexture, 0xFF404040u, QOR::JENUM::BLEND_OPAQUE);
        QOR::QOR4 q = MakeQuad(10, 10, tex, diffuse, c.mode);
        ASSERT_TRUE(fx.Frame([&] {
            fx.Gfx.RenderQOR4(&back, 0, 0, 1, 1, 0, 0, 0);
            fx.Gfx.RenderQOR4(&q, 5, 5, 1, 1, 0, 0, 0);
        }));
        std::vector<uint32_t> scene = fx.SceneTexture();
        uint32_t got = scene[8 * 400 + 8];
        uint32_t want = (static_cast<uint32_t>(std::lround(std::min(c.alpha, 255.0))) << 24) |
                        (static_cast<uint32_t>(std::lround(std::min(c.r, 255.0))) << 16) |
                        (static_cast<uint32_t>(std::lround(std::min(c.g, 255.0))) << 8) |
                        static_cast<uint32_t>(std::lround(std::min(c.b, 255.0)));
        EXPECT_TRUE(testsupport::ColorNear(got, want, 2)) << "mode " << c.mode << std::hex << " got " << got
                                                          << " want " << want;
        // Outside the quad the background stays.
        EXPECT_EQ(scene[2 * 400 + 2], 0xFF404040u) << "mode " << c.mode;
    }
}

} // namespace
