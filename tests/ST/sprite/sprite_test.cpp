// Sprites and the mouse pointer: placement about the hot spot, hot-spot anchors, texel
// regions and the letterbox bars, checked on real frames read back from the GL fixture.
// Each test process works in a fresh folder of its own, so processes running side by side
// never share a picture or pack file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/input/input.h"
#include "ST/pixel/pixel.h"
#include "ST/font/toolkit_fixture.h"
#include "ST/sprite/sprite.h"
#include "support/gl_fixture.h"

using testsupport::Box;
using testsupport::Find;
using testsupport::GlFixture;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu,
                   kBlack = 0xFF000000u;

// A picture file of w x h in one colour, written in the process's own folder.
std::string WritePicture(const char* name, int w, int h, uint32_t colour)
{
    toolkit_test::EnterPrivateFolder();
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, colour);
    std::string path = std::string("sprite_test_") + name + ".png";
    EXPECT_TRUE(testsupport::SaveScreenshot(path, w, h, px.data()));
    return path;
}

class Sprite : public ::testing::Test {
protected:
    GlFixture fx;
    void SetUp() override
    {
        if (!fx.Open(320, 240)) GTEST_SKIP() << "no display";
    }
};

} // namespace

TEST_F(Sprite, LoadedPictureIsPlacedAboutItsHotSpot)
{
    std::string file = WritePicture("red", 64, 32, kRed);
    JSPRITE s(file.c_str(), 0);
    EXPECT_EQ(s.ImageSize.x, 64);
    EXPECT_EQ(s.ImageSize.y, 32);
    EXPECT_EQ(s.HotSpot.x, 32);
    EXPECT_EQ(s.HotSpot.y, 16);
    EXPECT_EQ(s.Quad.V[2].u, 1.0f);
    EXPECT_EQ(s.Quad.Layer, 50);
    EXPECT_EQ(s.Quad.Blend, QOR::JENUM::BLEND_ALPHA);
    s.SetPos(100, 100);
    ASSERT_TRUE(fx.Frame([&] { s.Render(0); }));
    Box b = Find(fx, kRed);
    EXPECT_EQ(b.x0, 68);
    EXPECT_EQ(b.y0, 84);
    EXPECT_EQ(b.x1, 131);
    EXPECT_EQ(b.y1, 115);

    // Drawn elsewhere, at twice the size, turned by a quarter: 32 wide and 64 high.
    s.Scale = ZRM::fPOINT(2, 2);
    ASSERT_TRUE(fx.Frame([&] { s.Render(160.0f, 120.0f, 1.5707964f); }));
    b = Find(fx, kRed);
    EXPECT_NEAR(b.x1 - b.x0 + 1, 64, 1);
    EXPECT_NEAR(b.y1 - b.y0 + 1, 128, 1);
    EXPECT_NEAR((b.x0 + b.x1 + 1) / 2.0, 160, 1);
    std::remove(file.c_str());
}

TEST_F(Sprite, PictureFromTheCurrentPackAndAMissingOne)
{
    std::string file = WritePicture("blue", 24, 12, kBlue);
    std::remove("sprite_test_pack.zip");
    const std::string cmd = "zip -q -P pw sprite_test_pack.zip " + file;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "zip must be installed";
    char pack[] = "sprite_test_pack.zip", pass[] = "pw";
    QOR::ifile.ZipSetCurrentPack(pack);
    QOR::ifile.ZipSetCurrentPass(pass);
    JSPRITE s(file.c_str(), 0);
    // A missing entry gives the white default texture and keeps the last loaded size.
    JSPRITE missing("no_such_picture.png", 0);
    QOR::ifile.ZipSetCurrentPack(nullptr);
    QOR::ifile.ZipSetCurrentPass(nullptr);
    EXPECT_EQ(s.ImageSize.x, 24);
    EXPECT_EQ(s.ImageSize.y, 12);
    EXPECT_EQ(missing.GetTexture(), fx.Gfx.DefaultTexture);
    EXPECT_EQ(missing.ImageSize.x, 24);
    s.SetPos(50, 50);
    missing.SetPos(150, 50);
    ASSERT_TRUE(fx.Frame([&] { s.Render(0); missing.Render(0); }));
    EXPECT_EQ(fx.Pixel(50, 50), kBlue);
    EXPECT_EQ(fx.Pixel(150, 50), kWhite);
    std::remove(file.c_str());
    std::remove("sprite_test_pack.zip");
}

TEST_F(Sprite, WrappedTextureTakesTheLastTextureSizeAndStopsAt099)
{
    const uint32_t tex = fx.Gfx.TextureCreate(40, 20);
    GAMETOOLS::PillAll(kGreen, tex);
    JSPRITE s(tex);
    EXPECT_EQ(s.ImageSize.x, 40);
    EXPECT_EQ(s.TextureSize.y, 20);
    EXPECT_FLOAT_EQ(s.Quad.V[2].u, 0.99f);
    EXPECT_FLOAT_EQ(s.Quad.V[2].v, 0.99f);
    EXPECT_FLOAT_EQ(s.Quad.V[3].v, 0.0f);
    EXPECT_EQ(s.GetMyTexWidth(QOR::JENUM::POWER_OF_TWO_IMAGE), 40);
    s.SetPos(50, 50);
    ASSERT_TRUE(fx.Frame([&] { s.Render(0); }));
    Box b = Find(fx, kGreen);
    EXPECT_EQ(b.x0, 30);
    EXPECT_EQ(b.y0, 40);
    EXPECT_EQ(b.x1, 69);
    EXPECT_EQ(b.y1, 59);
}

TEST_F(Sprite, HotSpotAnchors)
{
    const uint32_t tex = fx.Gfx.TextureCreate(64, 32);
    JSPRITE s(tex);
    struct Case { int anchor; int x, y; };
    const Case cases[] = {
        {QOR::JENUM::HOT_SPOT_RIGHT_BOTTOM, 64, 32}, {6, 64, 32}, {9, 64, 32},
        {QOR::JENUM::HOT_SPOT_CENTER, 32, 16}, {QOR::JENUM::HOT_SPOT_LEFT_TOP, 0, 0},
        {QOR::JENUM::HOT_SPOT_RIGHT_TOP, 64, 0}, {QOR::JENUM::HOT_SPOT_LEFT_BOTTOM, 0, 32},
        {QOR::JENUM::HOT_SPOT_CENTER_TOP, 32, 0}, {QOR::JENUM::HOT_SPOT_LEFT_CENTER, 0, 16},
        {QOR::JENUM::HOT_SPOT_RIGHT_CENTER, 64, 16}, {-1, 64, 16},
    };
    for (const Case& k : cases) {
        s.CalculateHotSpot(k.anchor);
        EXPECT_EQ(s.HotSpot.x, k.x) << k.anchor;
        EXPECT_EQ(s.HotSpot.y, k.y) << k.anchor;
    }
    // Odd sizes are cut towards zero.
    s.SetSizePix(33, 15);
    s.CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    EXPECT_EQ(s.HotSpot.x, 16);
    EXPECT_EQ(s.HotSpot.y, 7);

    s.SetHotSpot(0, 0);
    s.SetPos(10, 20);
    s.Move(5, -5);
    EXPECT_FLOAT_EQ(s.HowFarPsnt(15 + 30, 15 + 40), 50.0f / 32.0f);
}

TEST_F(Sprite, TexelRegionsStretchRepeatAndInset)
{
    const uint32_t tex = fx.Gfx.TextureCreate(64, 32);
    JSPRITE s(tex);
    s.SetSizePix(200, 10);
    EXPECT_EQ(s.Quad.V[2].x, 200.0f);
    EXPECT_EQ(s.Quad.V[1].y, 10.0f);
    EXPECT_FLOAT_EQ(s.Quad.V[2].u, 0.99f);   // stretched: texture coordinates unchanged
    s.StreckenTexelz();
    EXPECT_FLOAT_EQ(s.Quad.V[2].u, 3.125f);
    EXPECT_FLOAT_EQ(s.Quad.V[2].v, 0.3125f);
    EXPECT_FLOAT_EQ(s.Quad.V[0].u, 0.0f);

    s.SetTexelCoord(0, 0, 0.5f, 1);
    s.CompressTexture();
    EXPECT_FLOAT_EQ(s.Quad.V[0].u, 0.005f);
    EXPECT_FLOAT_EQ(s.Quad.V[0].v, 0.005f);
    EXPECT_FLOAT_EQ(s.Quad.V[2].u, 0.5f);
    EXPECT_FLOAT_EQ(s.Quad.V[2].v, 0.995f);
    EXPECT_FLOAT_EQ(s.Quad.V[3].u, 0.5f);
}

TEST_F(Sprite, TexelRegionShowsOnlyThatPartOfThePicture)
{
    // Four quadrants: red, green / blue, white.
    const uint32_t tex = fx.Gfx.TextureCreate(64, 64);
    uint32_t* px = fx.Gfx.TextureLock(tex);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) px[y * 64 + x] = y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite);
    fx.Gfx.TextureUnlock(tex);
    JSPRITE s(tex);
    s.SetTexelCoord(0.5f, 0.5f, 1.0f, 1.0f);
    s.SetPos(100, 100);
    ASSERT_TRUE(fx.Frame([&] { s.Render(0); }));
    Box white = Find(fx, kWhite);
    EXPECT_LE(white.x0, 70);
    EXPECT_GE(white.x1, 129);
    EXPECT_EQ(Find(fx, kRed).x1, -1);
    EXPECT_EQ(Find(fx, kGreen).x1, -1);

    s.SetTexelCoord(0.0f, 0.0f, 0.5f, 0.5f);
    s.SetColor(0xFF00FFFFu);  // the diffuse colour multiplies: red becomes black
    EXPECT_EQ(s.GetColor(), 0xFF00FFFFu);
    ASSERT_TRUE(fx.Frame([&] { s.Render(0); }));
    EXPECT_EQ(fx.Pixel(100, 100), kBlack);
}

TEST_F(Sprite, ReleaseFreesTheTextureOnceAndSetTextureKeepsTheOld)
{
    const uint32_t a = fx.Gfx.TextureCreate(4, 4), b = fx.Gfx.TextureCreate(4, 4);
    JSPRITE* s = new JSPRITE(a);
    s->SetTexture(b);
    EXPECT_EQ(s->GetTexture(), b);
    EXPECT_EQ(fx.Gfx.GetTextureW(a), 4);  // the replaced texture stays
    s->Release();
    EXPECT_EQ(s->GetTexture(), 0u);
    EXPECT_EQ(fx.Gfx.GetTextureW(b), -1);
    delete s;
    fx.Gfx.TextureFree(a);
}

TEST(SpritePlaceholder, SaysSoAndHasNoTexture)
{
    testing::internal::CaptureStdout();
    JSPRITE s;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FAKE_____FAKE\n");
    EXPECT_EQ(s.GetTexture(), 0u);
}

TEST(SpriteMouse, BarsCoverTheLetterboxAndThePointerFollowsTheMouse)
{
    GlFixture fx;
    if (!fx.Open(1280, 1024)) GTEST_SKIP() << "no display";
    QOR::ST_INPUT input;
    INPUTNAME = &input;
    std::string file = WritePicture("pointer", 16, 16, kRed);
    JMOUSEB* mouse = new JMOUSEB(file.c_str());
    mouse->CalculateHotSpot(QOR::JENUM::HOT_SPOT_LEFT_TOP);
    input.Pos = ZRM::iPOINT(100, 200);
    EXPECT_EQ(mouse->Update(0, 0), 0);
    EXPECT_FLOAT_EQ(mouse->Pos.x, 100.0f);
    EXPECT_FLOAT_EQ(mouse->Pos.y, 200.0f);

    // A scene wider than the logical screen, so that the letterbox would show it.
    const uint32_t white = fx.Gfx.TextureCreate(8, 8);
    GAMETOOLS::PillAll(kWhite, white);
    JSPRITE plate(white);
    plate.SetSizePix(2000, 2000);
    plate.CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    plate.SetPos(512, 384);
    fx.Gfx.SetAdaptScreen(1024, 768);
    EXPECT_EQ(fx.Gfx.AdaptOffY, 32);
    int drawn = 0;
    ASSERT_TRUE(fx.Frame([&] { plate.Render(0); }, [&] { drawn = mouse->Render(0); }));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(fx.Pixel(500, 0), kBlack);
    EXPECT_EQ(fx.Pixel(500, 31), kBlack);
    EXPECT_EQ(fx.Pixel(500, 32), kWhite);
    EXPECT_EQ(fx.Pixel(500, 991), kWhite);
    EXPECT_EQ(fx.Pixel(500, 992), kBlack);
    EXPECT_EQ(fx.Pixel(1023, 1023), kBlack);
    // The top and bottom bars are as wide as the logical screen.
    EXPECT_EQ(fx.Pixel(1100, 10), kWhite);
    // The pointer is drawn in logical pixels: (100, 200) lands at (125, 32 + 250).
    EXPECT_EQ(fx.Pixel(126, 283), kRed);
    EXPECT_EQ(fx.Pixel(123, 283), kWhite);
    EXPECT_EQ(fx.Gfx.AdaptW, 1024);

    delete mouse;
    INPUTNAME = nullptr;
    std::remove(file.c_str());
}

TEST(SpriteAnimation, FramesRowByRowFromOneModuloTheCount)
{
    // A 3 x 2 grid holding 5 frames; the picture itself does not matter for the coordinates.
    QOR::JANIMATION a("no_such_sheet.png", 3, 2, 5, 10.0f);
    struct Case { int n; int frame; float u0, v0; };
    const Case cases[] = {
        {1, 1, 0.0f, 0.0f}, {3, 3, 2.0f / 3, 0.0f}, {4, 4, 0.0f, 0.5f}, {5, 5, 1.0f / 3, 0.5f},
        {6, 1, 0.0f, 0.0f}, {0, 5, 1.0f / 3, 0.5f}, {-4, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        a.SetFrame(c.n);
        EXPECT_EQ(a.Frame, c.frame) << c.n;
        EXPECT_FLOAT_EQ(a.Quad.V[0].u, c.u0) << c.n;
        EXPECT_FLOAT_EQ(a.Quad.V[0].v, c.v0) << c.n;
        EXPECT_FLOAT_EQ(a.Quad.V[2].u, c.u0 + 1.0f / 3) << c.n;
        EXPECT_FLOAT_EQ(a.Quad.V[2].v, c.v0 + 0.5f) << c.n;
    }
    // Ten frames a second: 0.25 s in is the third frame.
    a.Time = 0;
    a.Update(0, 0.25f);
    EXPECT_EQ(a.Frame, 3);
}
