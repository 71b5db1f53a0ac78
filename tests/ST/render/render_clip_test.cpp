// Quads reaching past an edge of the target are drawn cut to it: the frame must look as with
// whole quads, for each edge, turned by quarter turns, scaled and filtered, blended over
// what is there; a quad wholly off the target draws nothing.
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

TEST(ClipToTarget, FramesLookAsWithWholeQuads)
{
    GlFixture fx;
    if (!fx.Open(200, 150)) GTEST_SKIP() << "no display";
    // 16 x 12 texels, each its own colour, some half transparent.
    const uint32_t tex = fx.Gfx.TextureCreate(16, 12);
    uint32_t* p = fx.Gfx.TextureLock(tex);
    for (int i = 0; i < 16 * 12; ++i)
        p[i] = (i % 5 == 0 ? 0x80000000u : 0xFF000000u) | (static_cast<uint32_t>(i) * 2654435761u >> 8);
    QOR::QOR4 quad = MakeQuad(16, 12, tex, 0xFFE0C0A0u);

    struct CASE {
        const char* name;
        float x, y, scale, angle;
        bool filtered;
    };
    // A third of a pixel off whole numbers: no pixel centre lies on a texel edge, where point
    // sampling could take either texel.
    const CASE cases[] = {
        {"left and top", -5.3f, -4.3f, 1, 0, false},
        {"right and bottom", 196.3f, 147.3f, 1, 0, false},
        {"turned, left", 2.3f, 40.3f, 1, 1.5707964f, false},
        {"turned back, bottom", 60.3f, 148.3f, 1, 3.1415927f, false},
        {"scaled and filtered, right", 193, 60, 1.5f, 0, true},
        {"scaled, filtered, turned, top", 100, 1, 2.3f, -1.5707964f, true},
    };
    for (const CASE& c : cases) {
        std::vector<uint32_t> shots[2];
        for (int k = 0; k < 2; ++k) {
            fx.Gfx.Local->ClipToTarget = k == 0;
            ASSERT_TRUE(fx.Frame([&] {
                fx.Gfx.SetAnisotropic(c.filtered);
                fx.Gfx.RenderQOR4(&quad, c.x, c.y, c.scale, c.scale, c.angle, 8, 6);
                // A second one over the first, so the cut one blends over what is there.
                fx.Gfx.RenderQOR4(&quad, c.x + 3, c.y + 2, c.scale, c.scale, c.angle, 8, 6);
                fx.Gfx.SetAnisotropic(false);
            }));
            shots[k] = fx.SceneTexture();
        }
        fx.Gfx.Local->ClipToTarget = true;
        int drawn = 0, most = 0;
        for (size_t i = 0; i < shots[0].size(); ++i) {
            drawn += shots[1][i] != shots[1][0];
            most = std::max(most, ChannelDistance(shots[0][i], shots[1][i]));
        }
        EXPECT_GT(drawn, 20) << c.name;
        // Filtering steps in fixed point from each quad's first pixel: a step or two apart.
        EXPECT_LE(most, c.filtered ? 3 : 0) << c.name;
    }

    // Wholly off the target, on every side: nothing drawn.
    ASSERT_TRUE(fx.Frame([&] {}));
    const std::vector<uint32_t> empty = fx.SceneTexture();
    ASSERT_TRUE(fx.Frame([&] {
        for (float x : {-40.0f, 240.0f}) fx.Gfx.RenderQOR4(&quad, x, 60, 1, 1, 0, 8, 6);
        for (float y : {-30.0f, 180.0f}) fx.Gfx.RenderQOR4(&quad, 90, y, 1, 1, 1.5707964f, 8, 6);
    }));
    EXPECT_TRUE(fx.SceneTexture() == empty);
    fx.Gfx.TextureFree(tex);
}

} // namespace
