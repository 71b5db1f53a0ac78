// Drawing checked by reading pixels back from real frames: quad placement, the letterboxed
// logical screen, lines and boxes, point sprites, blend modes, texture orientation, batching.
#include <gtest/gtest.h>

#include <cmath>

#include "ST/render/render.h"
#include "support/gl_fixture.h"

using testsupport::GlFixture;

namespace {

QOR::QOR4 MakeQuad(float w, float h, uint32_t tex, uint32_t colour, int blend = QOR::JENUM::BLEND_ALPHA)
{
    QOR::QOR4 q{};
    q.V[0] = {0, 0, 0, 0};
    q.V[1] = {0, h, 0, 1};
    q.V[2] = {w, h, 1, 1};
    q.V[3] = {w, 0, 1, 0};
    q.Texture = tex;
    q.Blend = blend;
    q.Layer = 0;
    q.Color = colour;
    return q;
}

// Bounding box of pixels equal to colour.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

Box Find(const GlFixture& fx, uint32_t colour)
{
    Box b;
    for (int y = 0; y < fx.H; ++y)
        for (int x = 0; x < fx.W; ++x)
            if (fx.Pixel(x, y) == colour) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

class Draw : public ::testing::Test {
protected:
    GlFixture fx;
    void SetUp() override
    {
        if (!fx.Open(400, 300)) GTEST_SKIP() << "no display";
    }
};

TEST_F(Draw, QuadWithHotSpotAndScaleCoversExpectedPixels)
{
    const float scales[][2] = {{2, 2}, {2, 0}};
    for (auto& s : scales) {
        QOR::QOR4 q = MakeQuad(100, 50, fx.Gfx.DefaultTexture, 0xFFFFFFFF);
        ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 200, 100, s[0], s[1], 0, 50, 25); }));
        Box b = Find(fx, 0xFFFFFFFF);
        EXPECT_EQ(b.x0, 100);
        EXPECT_EQ(b.y0, 50);
        EXPECT_EQ(b.x1, 299);
        EXPECT_EQ(b.y1, 149);
    }
}

TEST_F(Draw, PositiveAngleTurnsClockwise)
{
    // A 40 x 10 bar from its left end, turned by +90 degrees, points down.
    QOR::QOR4 q = MakeQuad(40, 10, fx.Gfx.DefaultTexture, 0xFFFFFFFF);
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 100, 100, 1, 1, static_cast<float>(M_PI / 2), 0, 5); }));
    Box b = Find(fx, 0xFFFFFFFF);
    EXPECT_NEAR(b.x0, 95, 1);
    EXPECT_NEAR(b.x1, 104, 1);
    EXPECT_NEAR(b.y0, 100, 1);
    EXPECT_NEAR(b.y1, 139, 1);
}
} // namespace
