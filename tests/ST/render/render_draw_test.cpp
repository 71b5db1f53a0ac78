// Drawing checked by reading pixels back from real frames: quad placement, the letterboxed
// logical screen, lines and boxes, point sprites, texture orientation, batching. Filtering
// and blending are in render_filter_blend_test.cpp, where texture pixels live (memory, GL
// copies, freeing) in render_copies_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ST/render/render.h"
#include "support/gl_case.h"
#include "support/gl_fixture.h"

using testsupport::Box;
using testsupport::Find;
using testsupport::GlFixture;
using testsupport::MakeQuad;

namespace {

class Draw : public testsupport::GlCase {};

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

// Colours met along a row (or column) of the last frame, runs collapsed: {colour, length}.
std::vector<std::pair<uint32_t, int>> Runs(const GlFixture& fx, bool row, int at, int from, int to)
{
    std::vector<std::pair<uint32_t, int>> out;
    for (int i = from; i < to; ++i) {
        uint32_t c = row ? fx.Pixel(i, at) : fx.Pixel(at, i);
        if (!out.empty() && out.back().first == c) out.back().second += 1;
        else out.push_back({c, 1});
    }
    return out;
}

TEST_F(Draw, BoxIsFilledWithAOnePixelOutlineOnTop)
{
    fx.Gfx.SetBlendMode(QOR::JENUM::BLEND_ALPHA);
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderBox(10, 20, 60, 50, 0xFFFF0000, 0xFF0000FF); }));
    // Across the middle row and down the middle column: black, outline, fill, outline, black.
    for (bool row : {true, false}) {
        auto runs = row ? Runs(fx, true, 35, 0, 100) : Runs(fx, false, 35, 0, 100);
        ASSERT_EQ(runs.size(), 5u) << (row ? "row" : "column");
        EXPECT_EQ(runs[0].first, 0xFF000000u);
        EXPECT_EQ(runs[1], std::make_pair(0xFFFF0000u, 1));
        EXPECT_EQ(runs[2].first, 0xFF0000FFu);
        EXPECT_NEAR(runs[2].second, row ? 49 : 29, 1);
        EXPECT_EQ(runs[3], std::make_pair(0xFFFF0000u, 1));
        EXPECT_EQ(runs[4].first, 0xFF000000u);
    }
}

TEST_F(Draw, LineIsOnePixelWide)
{
    fx.Gfx.SetBlendMode(QOR::JENUM::BLEND_OPAQUE);
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderLine(20, 30, 120, 30, 0xFF00FF00); }));
    Box b = Find(fx, 0xFF00FF00);
    EXPECT_EQ(b.y0, b.y1);
    EXPECT_NEAR(b.y0, 30, 1);
    EXPECT_NEAR(b.x0, 20, 1);
    EXPECT_NEAR(b.x1 - b.x0 + 1, 100, 1);
}

TEST_F(Draw, BoxOutlineLiesOnTheFillsOuterPixels)
{
    // The outline lights the fill's first and last columns and rows, on all four sides, and
    // every corner; at fractional positions too.
    fx.Gfx.SetBlendMode(QOR::JENUM::BLEND_OPAQUE);
    for (float at : {0.0f, 0.3f, 0.7f}) {
        ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderBox(10 + at, 10 + at, 50 + at, 30 + at, 0xFFFF0000, 0xFF0000FF); }));
        Box line = Find(fx, 0xFFFF0000u);
        Box fill = Find(fx, 0xFF0000FFu);
        EXPECT_EQ(line.x0, fill.x0 - 1) << at;
        EXPECT_EQ(line.y0, fill.y0 - 1) << at;
        EXPECT_EQ(line.x1, fill.x1 + 1) << at;
        EXPECT_EQ(line.y1, fill.y1 + 1) << at;
        EXPECT_EQ(line.x1 - line.x0 + 1, 40) << at;
        EXPECT_EQ(line.y1 - line.y0 + 1, 20) << at;
        for (int x : {line.x0, line.x1})
            for (int y : {line.y0, line.y1}) EXPECT_EQ(fx.Pixel(x, y), 0xFFFF0000u) << at << " corner " << x << "," << y;
    }
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderBox(10, 10, 50, 30, 0xFFFF0000, 0xFF0000FF); }));
    Box line = Find(fx, 0xFFFF0000u);
    EXPECT_EQ(line.x0, 10);
    EXPECT_EQ(line.y0, 10);
    EXPECT_EQ(line.x1, 49);
    EXPECT_EQ(line.y1, 29);
    Box fill = Find(fx, 0xFF0000FFu);
    EXPECT_EQ(fill.x0, 11);
    EXPECT_EQ(fill.y0, 11);
    EXPECT_EQ(fill.x1, 48);
    EXPECT_EQ(fill.y1, 28);
    EXPECT_EQ(fx.Pixel(9, 20), 0xFF000000u);
    EXPECT_EQ(fx.Pixel(50, 20), 0xFF000000u);
    EXPECT_EQ(fx.Pixel(30, 9), 0xFF000000u);
    EXPECT_EQ(fx.Pixel(30, 30), 0xFF000000u);
}

TEST_F(Draw, LinesLightThePixelNearestTheirPosition)
{
    // Lines lie at depth 1, a little nearer the camera, so they spread from the screen centre
    // (200.5, 150.5) by about 1 / 362 and then by 400 / 401 (300 / 301) like everything else:
    // x 10 lands near 9.45, 249.4 near 248.9, 120.7 near 120.2; y 10 near 9.6, 150.6 near 150.1.
    // A one-pixel line lights the pixel whose centre is nearest, in either pass.
    struct Case {
        float x1, y1, x2, y2;
        int col, row;   // the one column (or row) lit; -1 for the other direction
    };
    const Case cases[] = {
        {10, 40, 10, 80, 9, -1},
        {249.4f, 40, 249.4f, 80, 249, -1},
        {120.7f, 40, 120.7f, 80, 120, -1},
        {40, 10, 90, 10, -1, 10},
        {40, 150.6f, 90, 150.6f, -1, 150},
    };
    fx.Gfx.SetBlendMode(QOR::JENUM::BLEND_OPAQUE);
    for (bool post : {false, true})
        for (const Case& c : cases) {
            auto draw = [&] { fx.Gfx.RenderLine(c.x1, c.y1, c.x2, c.y2, 0xFF00FF00); };
            ASSERT_TRUE(post ? fx.Frame({}, draw) : fx.Frame(draw));
            Box b = Find(fx, 0xFF00FF00u);
            const char* pass = post ? " post" : " scene";
            if (c.col >= 0) {
                EXPECT_EQ(b.x0, c.col) << c.x1 << pass;
                EXPECT_EQ(b.x1, c.col) << c.x1 << pass;
            } else {
                EXPECT_EQ(b.y0, c.row) << c.y1 << pass;
                EXPECT_EQ(b.y1, c.row) << c.y1 << pass;
            }
        }
}

TEST_F(Draw, PostPassKeepsTheTopRowOfTheBackBuffer)
{
    // A quad over logical rows 0..9 covers back-buffer rows 0..9 in either pass.
    QOR::QOR4 q = MakeQuad(20, 10, fx.Gfx.DefaultTexture, 0xFFFFFFFF);
    auto draw = [&] { fx.Gfx.RenderQOR4(&q, 30, 0, 1, 1, 0, 0, 0); };
    for (bool post : {false, true}) {
        ASSERT_TRUE(post ? fx.Frame({}, draw) : fx.Frame(draw));
        Box b = Find(fx, 0xFFFFFFFFu);
        EXPECT_EQ(b.y0, 0) << (post ? "post" : "scene");
        EXPECT_EQ(b.y1, 9) << (post ? "post" : "scene");
        EXPECT_EQ(b.x0, 30) << (post ? "post" : "scene");
        EXPECT_EQ(b.x1, 49) << (post ? "post" : "scene");
    }
}

TEST(Letterbox, LogicalScreenLandsCentred)
{
    GlFixture big;
    if (!big.Open(1280, 1024)) GTEST_SKIP() << "no display";
    big.Gfx.SetAdaptScreen(1024, 768);
    EXPECT_EQ(big.Gfx.AdaptOffX, 0);
    EXPECT_EQ(big.Gfx.AdaptOffY, 32);
    QOR::QOR4 q = MakeQuad(1024, 768, big.Gfx.DefaultTexture, 0xFFFFFFFF);
    // Both passes draw in the logical view once a frame has set it.
    ASSERT_TRUE(big.Frame({}, {}));
    ASSERT_TRUE(big.Frame([&] { big.Gfx.RenderQOR4(&q, 0, 0, 1, 1, 0, 0, 0); }));
    // Logical (0, 0) at pixel (0, 32), logical (1023, 767) near pixel (1279, 991); bars black.
    Box b = Find(big, 0xFFFFFFFF);
    EXPECT_EQ(b.x0, 0);
    EXPECT_EQ(b.y0, 32);
    EXPECT_NEAR(b.x1, 1279, 1);
    EXPECT_NEAR(b.y1, 991, 1);
    EXPECT_EQ(big.Pixel(640, 31), 0xFF000000u);
    EXPECT_EQ(big.Pixel(640, 993), 0xFF000000u);
    ASSERT_TRUE(big.Frame({}, [&] { big.Gfx.RenderQOR4(&q, 0, 0, 1, 1, 0, 0, 0); }));
    Box p = Find(big, 0xFFFFFFFF);
    EXPECT_EQ(p.y0, 32);
    EXPECT_NEAR(p.y1, 991, 1);
    big.SavePng("letterbox.png");
}

TEST_F(Draw, TexturesAndTheSceneReadTopDown)
{
    // 4 x 4 texture: top row red, the rest blue.
    uint32_t tex = fx.Gfx.TextureCreate(4, 4);
    uint32_t* px = fx.Gfx.TextureLock(tex);
    for (int i = 0; i < 16; ++i) px[i] = i < 4 ? 0xFFFF0000u : 0xFF0000FFu;
    fx.Gfx.TextureUnlock(tex);
    QOR::QOR4 q = MakeQuad(4, 4, tex, 0xFFFFFFFF);
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0); }));
    EXPECT_EQ(fx.Pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(fx.Pixel(13, 10), 0xFFFF0000u);
    EXPECT_EQ(fx.Pixel(10, 11), 0xFF0000FFu);
    EXPECT_EQ(fx.Pixel(13, 13), 0xFF0000FFu);
    std::vector<uint32_t> scene = fx.SceneTexture();
    ASSERT_EQ(scene.size(), 400u * 300u);
    EXPECT_EQ(scene[10 * 400 + 10], 0xFFFF0000u);
    EXPECT_EQ(scene[11 * 400 + 10], 0xFF0000FFu);

    // GetScreen() sampled from the top: its top-left 20 x 20 pixels drawn again at (100, 100).
    QOR::QOR4 s = MakeQuad(20, 20, fx.Gfx.GetScreen(), 0xFFFFFFFF);
    s.V[1].v = s.V[2].v = 20.0f / 300;
    s.V[2].u = s.V[3].u = 20.0f / 400;
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0); },
                         [&] { fx.Gfx.RenderQOR4(&s, 100, 100, 1, 1, 0, 0, 0); }));
    EXPECT_EQ(fx.Pixel(110, 110), 0xFFFF0000u);
    EXPECT_EQ(fx.Pixel(110, 111), 0xFF0000FFu);
    EXPECT_EQ(fx.Pixel(109, 109), 0xFF000000u);
    EXPECT_EQ(fx.Gfx.TextureFree(fx.Gfx.GetScreen()), -1);
    fx.Gfx.TextureFree(tex);
}

TEST_F(Draw, ConsecutiveQuadsShareDrawCallsAndKeepOrder)
{
    uint32_t a = fx.Gfx.TextureCreate(1, 1), b = fx.Gfx.TextureCreate(1, 1);
    fx.Gfx.TextureLock(a)[0] = 0xFFFF0000u;
    fx.Gfx.TextureLock(b)[0] = 0xFF0000FFu;
    QOR::QOR4 qa = MakeQuad(10, 10, a, 0xFFFFFFFF), qb = MakeQuad(10, 10, b, 0xFFFFFFFF);
    ASSERT_TRUE(fx.Frame({}));

    uint64_t before = fx.Gfx.DrawCalls();
    ASSERT_TRUE(fx.Frame([&] {
        for (int i = 0; i < 50; ++i) fx.Gfx.RenderQOR4(&qa, static_cast<float>(i * 4), 0, 1, 1, 0, 0, 0);
    }));
    // One call for the 50 quads, one for the copy of the scene.
    EXPECT_EQ(fx.Gfx.DrawCalls() - before, 2u);

    before = fx.Gfx.DrawCalls();
    ASSERT_TRUE(fx.Frame([&] {
        for (int i = 0; i < 50; ++i) fx.Gfx.RenderQOR4(i % 2 ? &qb : &qa, static_cast<float>(i * 4), 0, 1, 1, 0, 0, 0);
    }));
    // Different textures share a call too (up to eight per call).
    EXPECT_EQ(fx.Gfx.DrawCalls() - before, 2u);
    // Overlapping quads: the later one wins, as drawn one at a time.
    EXPECT_EQ(fx.Pixel(5, 5), 0xFF0000FFu);    // quad 1 (b) over quad 0 (a)
    EXPECT_EQ(fx.Pixel(9, 5), 0xFFFF0000u);    // quad 2 (a) over quad 1
    EXPECT_EQ(fx.Pixel(197, 5), 0xFF0000FFu);  // last quad (49, b)

    // Twenty textures, each on its own quad: three calls, every quad shows its own texture.
    std::vector<uint32_t> tex;
    std::vector<QOR::QOR4> quads;
    for (uint32_t i = 0; i < 20; ++i) {
        tex.push_back(fx.Gfx.TextureCreate(1, 1));
        fx.Gfx.TextureLock(tex.back())[0] = 0xFF000000u | (i * 12 + 10) << 16 | (200 - i * 7);
        quads.push_back(MakeQuad(10, 10, tex.back(), 0xFFFFFFFF));
    }
    before = fx.Gfx.DrawCalls();
    ASSERT_TRUE(fx.Frame([&] {
        for (int i = 0; i < 20; ++i) fx.Gfx.RenderQOR4(&quads[i], static_cast<float>(i * 12), 50, 1, 1, 0, 0, 0);
    }));
    EXPECT_EQ(fx.Gfx.DrawCalls() - before, 4u);
    for (uint32_t i = 0; i < 20; ++i)
        EXPECT_EQ(fx.Pixel(static_cast<int>(i * 12 + 5), 55), 0xFF000000u | (i * 12 + 10) << 16 | (200 - i * 7)) << i;
}

TEST_F(Draw, PointSpritesAreTexturedUprightSquares)
{
    // 8 x 8 point texture: top half red, bottom half green.
    uint32_t tex = fx.Gfx.TextureCreate(8, 8);
    uint32_t* px = fx.Gfx.TextureLock(tex);
    for (int i = 0; i < 64; ++i) px[i] = i < 32 ? 0xFFFF0000u : 0xFF00FF00u;
    QOR::QORPARTICLE p[3]{};
    for (int i = 0; i < 3; ++i) {
        p[i].Alive = i != 1;
        p[i].Pos[0] = 50.0f + 100 * i;
        p[i].Pos[1] = 60;
        p[i].Color = 0xFFFFFFFF;
        p[i].Next = i < 2 ? &p[i + 1] : nullptr;
    }
    QOR::QORPARTICSYS sys{};
    sys.PointSize = 2;
    sys.TexHeight = 8;
    sys.Texture = tex;
    sys.Head = &p[0];
    sys.Blend = QOR::JENUM::BLEND_POINT_ALPHA;
    ASSERT_TRUE(fx.Frame([&] { EXPECT_EQ(fx.Gfx.RenderJPARTIC(&sys), 1); }));
    fx.SavePng("points.png");
    // 16 pixels around (50, 60): red above, green below.
    Box red = Find(fx, 0xFFFF0000u, 100), green = Find(fx, 0xFF00FF00u, 100);
    EXPECT_EQ(red.x0, 42);
    EXPECT_EQ(red.x1, 57);
    EXPECT_EQ(red.y0, 52);
    EXPECT_EQ(red.y1, 59);
    EXPECT_EQ(green.y0, 60);
    EXPECT_EQ(green.y1, 67);
    EXPECT_EQ(fx.Pixel(150, 60), 0xFF000000u);  // the dead particle
    EXPECT_EQ(fx.Pixel(250, 55), 0xFFFF0000u);

    QOR::QORPARTICSYS empty{};
    EXPECT_EQ(fx.Gfx.RenderJPARTIC(&empty), 0);
}

TEST_F(Draw, ManyParticlesGoOutInBatchesOf500)
{
    std::vector<QOR::QORPARTICLE> p(1234);
    for (size_t i = 0; i < p.size(); ++i) {
        p[i] = QOR::QORPARTICLE{};
        p[i].Alive = 1;
        p[i].Pos[0] = static_cast<float>(i % 400);
        p[i].Pos[1] = static_cast<float>(i / 400);
        p[i].Color = 0xFFFFFFFF;
        p[i].Next = i + 1 < p.size() ? &p[i + 1] : nullptr;
    }
    QOR::QORPARTICSYS sys{};
    sys.PointSize = 1;
    sys.TexHeight = 1;
    sys.Texture = fx.Gfx.DefaultTexture;
    sys.Head = &p[0];
    sys.Blend = QOR::JENUM::BLEND_POINT_ADD;
    uint64_t before = fx.Gfx.DrawCalls();
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderJPARTIC(&sys); }));
    EXPECT_EQ(fx.Gfx.DrawCalls() - before, 3u + 1u);
}

} // namespace
