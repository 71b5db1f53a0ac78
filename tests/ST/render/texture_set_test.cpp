// Textures made together (TextureCreateMany): each behaves as a texture of its own (zero until
// written, locks, frees), they draw in one call, and they look like separate textures,
// wrapping and filtering included (exactly so point-sampled; filtered, their coordinates
// within the shared texture round apart by a step or two on a few pixels). Pixels handed over with TextureWrite and given up
// after upload are read back from GL on the GL thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "ST/render/render.h"
#include "support/gl_fixture.h"

using testsupport::GlFixture;
using testsupport::MakeQuad;

namespace {

// Two frames of the same drawing: pixels drawn (not the black clear) in the first, pixels that
// differ, and the largest difference of a channel.
struct ShotDifference {
    int Drawn = 0, Differ = 0, Most = 0;
};
ShotDifference Compare(const std::vector<uint32_t> (&shots)[2])
{
    ShotDifference d;
    for (size_t i = 0; i < shots[0].size(); ++i) {
        d.Drawn += shots[0][i] != 0xFF000000u;
        if (shots[0][i] == shots[1][i]) continue;
        ++d.Differ;
        d.Most = std::max(d.Most, testsupport::ChannelDistance(shots[0][i], shots[1][i]));
    }
    return d;
}

uint32_t Colour(int i) { return 0xFF000000u | static_cast<uint32_t>(i * 12 + 10) << 16 | static_cast<uint32_t>(200 - i); }

TEST(TextureSets, WithoutAWindowEachIsATextureOfItsOwn)
{
    QOR::QORGFX gfx;
    uint32_t h[5] = {};
    EXPECT_EQ(gfx.TextureCreateMany(0, 2, 5, h), 0);
    EXPECT_EQ(gfx.TextureCreateMany(3, 2, 0, h), 0);
    ASSERT_EQ(gfx.TextureCreateMany(3, 2, 5, h), 5);
    EXPECT_EQ(gfx.LastTexture, h[4]);
    EXPECT_EQ(gfx.LastTexW, 3);
    EXPECT_EQ(gfx.LastTexH, 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gfx.GetTextureWH(h[i]).x, 3);
        EXPECT_EQ(gfx.GetTextureH(h[i]), 2);
        for (int k = i + 1; k < 5; ++k) EXPECT_NE(h[i], h[k]);
    }
    const uint32_t* read = gfx.TextureLockRead(h[1]);
    ASSERT_NE(read, nullptr);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(read[k], 0u);

    // Without a device the pixels stay in memory whatever keepInMemory says.
    const uint32_t px[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(gfx.TextureWrite(h[2], px, false), 0);
    uint32_t* got = gfx.TextureLock(h[2]);
    ASSERT_NE(got, nullptr);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], px[k]);
    got[5] = 9;
    EXPECT_EQ(gfx.TextureLockRead(h[2])[5], 9u);
    EXPECT_EQ(gfx.TextureLock(h[3])[5], 0u);

    EXPECT_EQ(gfx.TextureFree(h[2]), 0);
    EXPECT_EQ(gfx.TextureLock(h[2]), nullptr);
    EXPECT_EQ(gfx.TextureWrite(h[2], px, true), -1);
    EXPECT_EQ(gfx.TextureWrite(h[3], nullptr, true), -1);
    EXPECT_EQ(gfx.GetTextureW(h[4]), 3);
    for (uint32_t t : {h[0], h[1], h[3], h[4]}) EXPECT_EQ(gfx.TextureFree(t), 0);
}

class Sets : public ::testing::Test {
protected:
    GlFixture fx;
    void SetUp() override
    {
        if (!fx.Open(400, 300)) GTEST_SKIP() << "no display";
    }
};

TEST_F(Sets, DrawInOneCallEachShowingItsOwnPixels)
{
    std::vector<uint32_t> h(20);
    ASSERT_EQ(fx.Gfx.TextureCreateMany(1, 1, 20, h.data()), 20);
    for (int i = 0; i < 20; ++i) {
        const uint32_t c = Colour(i);
        // Three ways in: a lock, a write kept in memory, a write that gives the pixels up.
        if (i % 3 == 0) fx.Gfx.TextureLock(h[i])[0] = c;
        else ASSERT_EQ(fx.Gfx.TextureWrite(h[i], &c, i % 3 == 1), 0);
    }
    std::vector<QOR::QOR4> quads;
    for (int i = 0; i < 20; ++i) quads.push_back(MakeQuad(10, 10, h[i]));
    const uint64_t before = fx.Gfx.DrawCalls();
    ASSERT_TRUE(fx.Frame([&] {
        for (int i = 0; i < 20; ++i) fx.Gfx.RenderQOR4(&quads[i], static_cast<float>(i * 12), 50, 1, 1, 0, 0, 0);
    }));
    // One call for the twenty quads, one for the copy of the scene.
    EXPECT_EQ(fx.Gfx.DrawCalls() - before, 2u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(fx.Pixel(i * 12 + 5, 55), Colour(i)) << i;

    // Given-up pixels come back from GL, here; another thread cannot read them.
    const uint32_t* back = fx.Gfx.TextureLockRead(h[2]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back[0], Colour(2));
    const uint32_t* elsewhere = reinterpret_cast<const uint32_t*>(1);
    std::thread([&] { elsewhere = fx.Gfx.TextureLockRead(h[5]); }).join();
    EXPECT_EQ(elsewhere, nullptr);
    fx.Gfx.TextureLock(h[5])[0] = 0xFF00FF00u;

    // Freeing some leaves the others drawable; a lock after drawing shows in the next frame.
    for (int i = 10; i < 20; ++i) EXPECT_EQ(fx.Gfx.TextureFree(h[i]), 0);
    ASSERT_TRUE(fx.Frame([&] {
        for (int i = 0; i < 10; ++i) fx.Gfx.RenderQOR4(&quads[i], static_cast<float>(i * 12), 50, 1, 1, 0, 0, 0);
    }));
    EXPECT_EQ(fx.Pixel(5 * 12 + 5, 55), 0xFF00FF00u);
    EXPECT_EQ(fx.Pixel(9 * 12 + 5, 55), Colour(9));
    EXPECT_EQ(fx.Pixel(15 * 12 + 5, 55), 0xFF000000u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fx.Gfx.TextureFree(h[i]), 0);
    ASSERT_TRUE(fx.Frame({}));
}

TEST_F(Sets, LookLikeSeparateTexturesWrappedTurnedAndFiltered)
{
    // A 7 x 5 pattern with transparent and half-transparent texels, in a texture of its own
    // and as one member of a set.
    std::vector<uint32_t> px(35);
    for (int i = 0; i < 35; ++i)
        px[i] = (i % 4 == 0 ? 0u : (i % 3 ? 0xFF000000u : 0x80000000u)) | static_cast<uint32_t>(i * 7919) % 0xFFFFFFu;
    const uint32_t plain = fx.Gfx.TextureCreate(7, 5);
    std::copy(px.begin(), px.end(), fx.Gfx.TextureLock(plain));
    uint32_t set[3];
    ASSERT_EQ(fx.Gfx.TextureCreateMany(7, 5, 3, set), 3);
    ASSERT_EQ(fx.Gfx.TextureWrite(set[1], px.data(), false), 0);
    // Texture coordinates past 1 repeat the texture.
    QOR::QOR4 a = MakeQuad(7, 5, plain, 0xFFFFFFFFu, QOR::JENUM::BLEND_ALPHA, 0, 0, 2.5f, 1.75f), b = MakeQuad(7, 5, set[1], 0xFFFFFFFFu, QOR::JENUM::BLEND_ALPHA, 0, 0, 2.5f, 1.75f);
    for (bool filtered : {false, true}) {
        std::vector<uint32_t> shots[2];
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(fx.Frame([&] {
                fx.Gfx.SetAnisotropic(filtered);
                fx.Gfx.RenderQOR4(k ? &b : &a, 150, 120, 13.3f, 11.7f, 0.37f, 3, 2);
                fx.Gfx.SetAnisotropic(false);
            }));
            shots[k] = fx.Pixels;
        }
        const ShotDifference d = Compare(shots);
        const int drawn = d.Drawn, differ = d.Differ, most = d.Most;
        EXPECT_GT(drawn, 2000);
        EXPECT_LE(most, filtered ? 2 : 0) << "filtered " << filtered;
        EXPECT_LT(differ, filtered ? 20 : 1) << "filtered " << filtered;
    }
    fx.Gfx.TextureFree(plain);
    for (uint32_t t : set) fx.Gfx.TextureFree(t);
}

TEST_F(Sets, KeptAsWindowsTheyDrawAsWholeCellsAndReadBackWhole)
{
    // Three 40 x 30 members whose ink keeps to a box each, told beforehand, full of opaque and
    // half-transparent texels: GL keeps only the boxes, side by side, so a sample that strayed
    // out of its own would show a neighbour's texels. (Filtered and drawn smaller than they
    // are, the windows give way to whole cells.)
    constexpr int kW = 40, kH = 30;
    // The second and third reach the edges of their cells, where the filter wraps round.
    const QOR::TEXTURE_INK boxes[3] = {{false, 5, 5, 35, 25}, {false, 0, 8, 18, 30}, {false, 22, 0, 40, 22}};
    std::vector<uint32_t> px[3];
    for (int m = 0; m < 3; ++m) {
        px[m].assign(kW * kH, 0u);
        for (int y = boxes[m].Y0; y < boxes[m].Y1; ++y)
            for (int x = boxes[m].X0; x < boxes[m].X1; ++x)
                px[m][y * kW + x] = ((x + y) % 5 ? 0xFF000000u : 0x80000000u) | static_cast<uint32_t>(x * 7919 + y * 104729 + m * 31) % 0xFFFFFFu;
    }
    // Drawn as before: a set told nothing, kept as whole cells.
    uint32_t set[3], whole[3];
    ASSERT_EQ(fx.Gfx.TextureCreateMany(kW, kH, 3, set, boxes), 3);
    ASSERT_EQ(fx.Gfx.TextureCreateMany(kW, kH, 3, whole), 3);
    for (int m = 0; m < 3; ++m) {
        ASSERT_EQ(fx.Gfx.TextureWrite(whole[m], px[m].data(), false), 0);
        ASSERT_EQ(fx.Gfx.TextureWrite(set[m], px[m].data(), false), 0);
    }
    // Placed as the board places pieces, turned and scaled, and shrunk to a dot.
    struct Draw { float x, y, s, angle; };
    const Draw draws[] = {{60, 50, 1, 0}, {200, 150, 6.3f, 0.37f}, {300, 60, 0.45f, 1.9f}, {120, 220, 0.001f, 0}};
    auto compare = [&](const uint32_t* tex, const char* what) {
        for (bool filtered : {false, true}) {
            std::vector<uint32_t> shots[2];
            for (int k = 0; k < 2; ++k) {
                ASSERT_TRUE(fx.Frame([&] {
                    fx.Gfx.SetAnisotropic(filtered);
                    for (int m = 0; m < 3; ++m)
                        for (const Draw& d : draws) {
                            QOR::QOR4 q = MakeQuad(kW, kH, k ? tex[m] : whole[m]);
                            fx.Gfx.RenderQOR4(&q, d.x + m * 3.0f, d.y + m * 2.0f, d.s, d.s, d.angle + m * 0.2f, kW / 2, kH / 2);
                        }
                    fx.Gfx.SetAnisotropic(false);
                }));
                shots[k] = fx.Pixels;
            }
            // Coordinates within the two atlases round apart: point-sampled, a pixel centre on a
            // texel edge can take the texel beside it; a stray sample would show on thousands.
            const ShotDifference d = Compare(shots);
            EXPECT_GT(d.Drawn, 5000) << what;
            if (filtered) {
                EXPECT_LE(d.Most, 2) << what;
            }
            EXPECT_LT(d.Differ, filtered ? 40 : 5) << what << " filtered " << filtered;
        }
    };
    // Given up after upload, each reads back whole, zero outside its box.
    for (int m = 0; m < 3; ++m) {
        const uint32_t* back = fx.Gfx.TextureLockRead(set[m]);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(std::equal(px[m].begin(), px[m].end(), back)) << m;
    }
    compare(set, "windows");

    // A member written with ink outside its box: the set moves to whole cells, and what was
    // written before stays.
    uint32_t more[3];
    ASSERT_EQ(fx.Gfx.TextureCreateMany(kW, kH, 3, more, boxes), 3);
    ASSERT_EQ(fx.Gfx.TextureWrite(more[0], px[0].data(), false), 0);
    ASSERT_EQ(fx.Gfx.TextureWrite(more[1], px[0].data(), false), 0);
    ASSERT_EQ(fx.Gfx.TextureWrite(more[2], px[2].data(), false), 0);
    ASSERT_EQ(fx.Gfx.TextureWrite(more[1], px[1].data(), false), 0);
    compare(more, "moved to whole cells");
    for (uint32_t t : whole) fx.Gfx.TextureFree(t);
    for (uint32_t t : set) fx.Gfx.TextureFree(t);
    for (uint32_t t : more) fx.Gfx.TextureFree(t);
}

} // namespace
