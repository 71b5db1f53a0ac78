// Filtered quads are drawn only where their texture has any alpha: the frames must look as
// with whole quads (moved corners change the filter's rounding by a few steps at most: software
// GL fills screen-aligned quads stepping in fixed point from each quad's first pixel), for every
// blend mode that leaves the target alone under a transparent texel, with scaling, turning,
// flipping, sub-rectangles and textures whose visible part touches an edge (the repeat wrap
// joins it to the opposite one); a texture with nothing visible draws nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ST/render/render.h"
#include "ST/render/render_local.h"
#include "support/gl_fixture.h"

using testsupport::ChannelDistance;
using testsupport::GlFixture;
using testsupport::MakeQuad;

namespace {

// A w x h texture, transparent outside [x0, x1) x [y0, y1) (with colours there all the same),
// hashed colours and alphas (some 0, some 255) inside.
uint32_t Sprite(GlFixture& fx, int w, int h, int x0, int y0, int x1, int y1)
{
    uint32_t t = fx.Gfx.TextureCreate(w, h);
    uint32_t* p = fx.Gfx.TextureLock(t);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t hash = static_cast<uint32_t>(y * w + x + 1) * 2654435761u;
            uint32_t alpha = (hash >> 24) < 40 ? 0 : (hash >> 24) > 200 ? 255 : hash >> 24;
            bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            p[y * w + x] = in ? (alpha << 24 | ((hash >> 4) & 0xFFFFFF)) : (hash & 0x00FFFFFF);
        }
    return t;
}

TEST(TrimTransparent, FramesLookAsWithWholeQuads)
{
    GlFixture fx;
    if (!fx.Open(400, 300)) GTEST_SKIP() << "no display";
    uint32_t stripes = fx.Gfx.TextureCreate(4, 1);
    uint32_t* ps = fx.Gfx.TextureLock(stripes);
    ps[0] = 0xFF204060u, ps[1] = 0x80FF0000u, ps[2] = 0x00000000u, ps[3] = 0xFFFFFFFFu;
    QOR::QOR4 back = MakeQuad(400, 300, stripes, 0xFFFFFFFF, QOR::JENUM::BLEND_ALPHA, 0, 0, 100, 1);
    // Visible part inside, touching the right edge, touching the left and bottom edges.
    const uint32_t inside = Sprite(fx, 40, 36, 9, 7, 30, 25);
    const uint32_t right = Sprite(fx, 40, 36, 12, 5, 40, 20);
    const uint32_t leftBottom = Sprite(fx, 40, 36, 0, 14, 22, 36);
    const uint32_t empty = Sprite(fx, 16, 16, 0, 0, 0, 0);
    const int modes[] = {QOR::JENUM::BLEND_ALPHA, QOR::JENUM::BLEND_ADD, QOR::JENUM::BLEND_ADD_COLOR};

    auto scene = [&] {
        fx.Gfx.RenderQOR4(&back, 0, 0, 1, 1, 0, 0, 0);
        fx.Gfx.SetAnisotropic(true);
        int i = 0;
        for (uint32_t tex : {inside, right, leftBottom, empty}) {
            for (int mode : modes) {
                const float x = 20.0f + 60.0f * static_cast<float>(i % 6), y = 20.0f + 70.0f * static_cast<float>(i / 6);
                QOR::QOR4 whole = MakeQuad(40, 36, tex, 0xE0FFC0A0u, mode);
                QOR::QOR4 flipped = MakeQuad(40, 36, tex, 0xFFFFFFFFu, mode, 1, 1, 0, 0);
                QOR::QOR4 part = MakeQuad(20, 20, tex, 0xFFFFFFFFu, mode, 0.25f, 0.3f, 0.75f, 0.8f);
                fx.Gfx.RenderQOR4(&whole, x + 0.37f, y + 0.61f, 1.0078f, 1, 0, 0, 0);
                fx.Gfx.RenderQOR4(&flipped, x + 10, y + 30, 1.2f, 1.3f, 0, 0, 0);
                fx.Gfx.RenderQOR4(&whole, x + 30, y + 20, 1, 1, 1.5707964f, 20, 18);
                fx.Gfx.RenderQOR4(&part, x + 5.5f, y + 40.25f, 1.7f, 1.7f, -0.6f, 10, 10);
                // Drawn smaller: anisotropic filtering stays, and so does the whole quad.
                fx.Gfx.RenderQOR4(&whole, x + 3, y + 3, 0.6f, 0.5f, 0, 0, 0);
                ++i;
            }
        }
        fx.Gfx.SetAnisotropic(false);
    };
    std::vector<uint32_t> shots[2];
    uint64_t calls[2];
    for (int k = 0; k < 2; ++k) {
        fx.Gfx.Local->TrimTransparent = k == 0;
        const uint64_t before = fx.Gfx.DrawCalls();
        ASSERT_TRUE(fx.Frame(scene));
        calls[k] = fx.Gfx.DrawCalls() - before;
        shots[k] = fx.SceneTexture();
    }
    ASSERT_EQ(shots[0].size(), shots[1].size());
    int differ = 0, most = 0;
    for (size_t i = 0; i < shots[0].size(); ++i) {
        differ += shots[0][i] != shots[1][i];
        most = std::max(most, ChannelDistance(shots[0][i], shots[1][i]));
    }
    // A wrong margin loses or adds whole texels at the edges: tens of steps.
    EXPECT_LE(most, 3) << differ << " pixels differ";
    EXPECT_LT(differ, 3000);
    // The empty texture's quads are left out, nothing else.
    EXPECT_LE(calls[0], calls[1]);
}

} // namespace
