// Where a texture's pixels live, checked on real frames: locks against draws already
// recorded, a texture keeping only its GL copy (or only its picture file) and reading back
// whole, and freed textures going back to the system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "ST/platform/memory.h"
#include "ST/render/render.h"
#include "support/gl_case.h"
#include "support/gl_fixture.h"
#include "support/process_memory.h"

using testsupport::MakeQuad;
using testsupport::PrivateDirtyKb;
using testsupport::PrivateDirtyKbBelow;

namespace {

class TextureCopies : public testsupport::GlCase {};

TEST_F(TextureCopies, LockAfterDrawKeepsEarlierDrawsOld)
{
    uint32_t tex = fx.Gfx.TextureCreate(2, 2);
    for (int i = 0; i < 4; ++i) fx.Gfx.TextureLock(tex)[i] = 0xFFFF0000u;
    fx.Gfx.TextureUnlock(tex);
    QOR::QOR4 q = MakeQuad(2, 2, tex, 0xFFFFFFFF);
    ASSERT_TRUE(fx.Frame([&] {
        fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0);
        for (int i = 0; i < 4; ++i) fx.Gfx.TextureLock(tex)[i] = 0xFF00FF00u;
        fx.Gfx.TextureUnlock(tex);
        fx.Gfx.RenderQOR4(&q, 20, 10, 1, 1, 0, 0, 0);
    }));
    EXPECT_EQ(fx.Pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(fx.Pixel(20, 10), 0xFF00FF00u);
}

TEST_F(TextureCopies, ReadLockKeepsTheGlCopyWriteLockRefreshesIt)
{
    uint32_t tex = fx.Gfx.TextureCreate(2, 2);
    for (int i = 0; i < 4; ++i) fx.Gfx.TextureLock(tex)[i] = 0xFFFF0000u;
    QOR::QOR4 q = MakeQuad(2, 2, tex, 0xFFFFFFFF);
    auto draw = [&] { return fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0); }); };
    ASSERT_TRUE(draw());
    const uint64_t first = fx.Gfx.TextureUploads();

    fx.Gfx.LastTexW = fx.Gfx.LastTexH = 0;
    const uint32_t* read = fx.Gfx.TextureLockRead(tex);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[3], 0xFFFF0000u);
    EXPECT_EQ(fx.Gfx.LastTexW, 0);
    ASSERT_TRUE(draw());
    EXPECT_EQ(fx.Gfx.TextureUploads(), first);
    EXPECT_EQ(fx.Pixel(11, 11), 0xFFFF0000u);

    fx.Gfx.TextureLock(tex)[3] = 0xFF00FF00u;
    ASSERT_TRUE(draw());
    EXPECT_EQ(fx.Gfx.TextureUploads(), first + 1);
    EXPECT_EQ(fx.Pixel(11, 11), 0xFF00FF00u);
    EXPECT_EQ(fx.Gfx.TextureLockRead(0), nullptr);
    fx.Gfx.TextureFree(tex);
}

// A texture can keep only its GL copy (a lock reads the pixels back) or give up both and
// read as zero until written; a draw recorded before the GL copy goes still shows it.
TEST_F(TextureCopies, TexturesKeepOnlyTheirGlCopyOrNothing)
{
    uint32_t tex = fx.Gfx.TextureCreate(2, 2);
    const uint32_t colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    std::copy(colours, colours + 4, fx.Gfx.TextureLock(tex));
    fx.Gfx.TextureUnlock(tex);
    QOR::QOR4 q = MakeQuad(2, 2, tex, 0xFFFFFFFF);
    auto shows = [&](bool drawn) {
        for (int i = 0; i < 4; ++i)
            if (fx.Pixel(10 + i % 2, 10 + i / 2) != (drawn ? colours[i] : 0xFF000000u)) return false;
        return true;
    };

    // Only the GL copy: the pixels come back from it, and the next draw uploads nothing.
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0); }));
    const uint64_t uploads = fx.Gfx.TextureUploads();
    ASSERT_EQ(fx.Gfx.TextureKeepOnlyCopy(tex), 0);
    EXPECT_EQ(fx.Gfx.TextureKeepOnlyCopy(tex), -1);
    const uint32_t* read = fx.Gfx.TextureLockRead(tex);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(std::equal(colours, colours + 4, read));
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0); }));
    EXPECT_EQ(fx.Gfx.TextureUploads(), uploads);
    EXPECT_TRUE(shows(true));

    // Emptied while a draw is recorded: that draw still shows the old texels; the next draws
    // nothing, and reads give zeros until the texture is written again.
    ASSERT_TRUE(fx.Frame([&] {
        fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0);
        EXPECT_EQ(fx.Gfx.TextureEmpty(tex), 0);
    }));
    EXPECT_TRUE(shows(true));
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0); }));
    EXPECT_TRUE(shows(false));
    read = fx.Gfx.TextureLockRead(tex);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(std::all_of(read, read + 4, [](uint32_t p) { return p == 0; }));
    std::copy(colours, colours + 4, fx.Gfx.TextureLock(tex));
    fx.Gfx.TextureUnlock(tex);
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0); }));
    EXPECT_TRUE(shows(true));

    // Textures that share an atlas, and the scene target, keep their copies.
    uint32_t set[2];
    ASSERT_EQ(fx.Gfx.TextureCreateMany(2, 2, 2, set), 2);
    EXPECT_EQ(fx.Gfx.TextureEmpty(set[0]), -1);
    EXPECT_EQ(fx.Gfx.TextureKeepOnlyCopy(set[0]), -1);
    EXPECT_EQ(fx.Gfx.TextureEmpty(fx.Gfx.GetScreen()), -1);
    for (uint32_t t : set) fx.Gfx.TextureFree(t);
    fx.Gfx.TextureFree(tex);
}

// Once only the GL thread uses textures, a texture that is only drawn gives up its copy in
// memory (the process holds it once, in GL), draws as before and reads back whole; one that
// is locked keeps its pixels from then on, so a writer's pointer stays good.
TEST_F(TextureCopies, DrawnTexturesKeepOnlyTheirGlCopyOnceAsked)
{
    // Large buffers go back to the system when freed, as in the game.
    platform::MapLargeBuffers();
    const int w = 1024, h = 1024;
    const uint32_t drawn = fx.Gfx.TextureCreate(w, h), written = fx.Gfx.TextureCreate(2, 2);
    for (uint32_t t : {drawn, written}) {
        uint32_t* px = fx.Gfx.TextureLock(t);
        ASSERT_NE(px, nullptr);
        const ZRM::iPOINT size = fx.Gfx.GetTextureWH(t);
        for (int i = 0; i < size.x * size.y; ++i) px[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        fx.Gfx.TextureUnlock(t);
    }
    QOR::QOR4 big = MakeQuad(100, 100, drawn, 0xFFFFFFFF), small = MakeQuad(2, 2, written, 0xFFFFFFFF);
    auto frame = [&] {
        return fx.Frame([&] {
            fx.Gfx.RenderQOR4(&big, 0, 0, 1, 1, 0, 0, 0);
            fx.Gfx.RenderQOR4(&small, 200, 200, 1, 1, 0, 0, 0);
        });
    };
    ASSERT_TRUE(frame());
    const uint32_t before = fx.Pixel(50, 50);

    // Both textures were locked to be filled: they keep their pixels.
    fx.Gfx.KeepGlCopiesOnly();
    ASSERT_TRUE(frame());
    EXPECT_EQ(fx.Gfx.TextureKeepOnlyCopy(written), 0) << "a locked texture keeps its pixels";

    // A picture loaded from a file is never locked: once drawn it keeps only its GL copy.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0xFF123456u);
    ASSERT_TRUE(testsupport::SaveScreenshot("keep_gl_only.png", w, h, pixels.data()));
    const uint32_t loaded = fx.Gfx.TextureLoad("keep_gl_only.png");
    std::remove("keep_gl_only.png");
    ASSERT_NE(loaded, fx.Gfx.DefaultTexture);
    const long held = PrivateDirtyKb();
    QOR::QOR4 third = MakeQuad(100, 100, loaded, 0xFFFFFFFF);
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&third, 0, 0, 1, 1, 0, 0, 0); }));
    EXPECT_EQ(fx.Pixel(50, 50), 0xFF123456u);
    const uint64_t uploads = fx.Gfx.TextureUploads();
    ASSERT_TRUE(frame());
    EXPECT_EQ(fx.Pixel(50, 50), before);
    EXPECT_EQ(fx.Gfx.TextureUploads(), uploads) << "nothing is uploaded again";
    // Its 4 MB moved from memory to GL; a copy in both would add 4 MB.
    if (held >= 0) {
        EXPECT_LT(PrivateDirtyKbBelow(held + 2048), held + 2048) << "the drawn picture is held once";
    }
    EXPECT_EQ(fx.Gfx.TextureKeepOnlyCopy(loaded), -1) << "already in GL alone";
    // Read back whole; once locked it keeps its pixels again.
    const uint32_t* back = fx.Gfx.TextureLockRead(loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(std::all_of(back, back + static_cast<size_t>(w) * h, [](uint32_t p) { return p == 0xFF123456u; }));
    uint32_t* again = fx.Gfx.TextureLock(loaded);
    ASSERT_NE(again, nullptr);
    again[0] = 0xFF00FF00u;
    fx.Gfx.TextureUnlock(loaded);
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&third, 0, 0, 1, 1, 0, 0, 0); }));
    EXPECT_EQ(fx.Pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(fx.Gfx.TextureKeepOnlyCopy(loaded), 0) << "locked: its pixels stayed in memory";
    for (uint32_t t : {drawn, written, loaded}) fx.Gfx.TextureFree(t);
}

// A picture from a pack whose file is much smaller than its pixels (a photograph, a flat
// drawing) and that is not drawn by the time only the GL thread uses textures keeps only its
// file: its pixels go back to the system, and it is decoded again when first drawn or read.
// One that was locked to be written keeps its pixels as written.
TEST_F(TextureCopies, PicturesNotYetDrawnKeepOnlyTheirFileOnceAsked)
{
    const int w = 1024, h = 512;
    std::vector<uint32_t> picture(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture[static_cast<size_t>(y) * w + x] = 0xFF000000u | static_cast<uint32_t>(x / 64) << 16 | (y / 32) << 8;
    const std::string dir = "packed_" + std::to_string(getpid());
    ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir " + dir).c_str()), 0);
    ASSERT_TRUE(testsupport::SaveScreenshot(dir + "/flat.png", w, h, picture.data()));
    ASSERT_EQ(std::system(("cd " + dir + " && zip -q -P s3cret pack.zip flat.png").c_str()), 0);
    std::string pack = dir + "/pack.zip";
    char name[] = "flat.png";
    const uint32_t kept = fx.Gfx.TextureLoadZip(pack.data(), name, "s3cret");
    const uint32_t written = fx.Gfx.TextureLoadZip(pack.data(), name, "s3cret");
    ASSERT_EQ(std::system(("rm -rf " + dir).c_str()), 0);
    ASSERT_NE(kept, fx.Gfx.DefaultTexture);
    ASSERT_NE(written, fx.Gfx.DefaultTexture);
    uint32_t* px = fx.Gfx.TextureLock(written);
    ASSERT_NE(px, nullptr);
    px[0] = 0xFF00FF00u;
    fx.Gfx.TextureUnlock(written);

    const long held = PrivateDirtyKb();
    fx.Gfx.KeepGlCopiesOnly();
    if (held >= 0) {
        EXPECT_LT(PrivateDirtyKbBelow(held - 1024), held - 1024) << "the 2 MB of pixels not drawn went back";
    }
    QOR::QOR4 q = MakeQuad(static_cast<float>(w), static_cast<float>(h), kept, 0xFFFFFFFFu,
                           QOR::JENUM::BLEND_OPAQUE);
    QOR::QOR4 r = MakeQuad(static_cast<float>(w), static_cast<float>(h), written, 0xFFFFFFFFu,
                           QOR::JENUM::BLEND_OPAQUE);
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&q, 0, 0, 1, 1, 0, 0, 0); }));
    for (int y = 0; y < fx.H; y += 7)
        for (int x = 0; x < fx.W; x += 5)
            ASSERT_EQ(fx.Pixel(x, y), picture[static_cast<size_t>(y) * w + x]) << x << ", " << y;
    ASSERT_TRUE(fx.Frame([&] { fx.Gfx.RenderQOR4(&r, 0, 0, 1, 1, 0, 0, 0); }));
    EXPECT_EQ(fx.Pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(fx.Pixel(200, 100), picture[100 * w + 200]);
    const uint32_t* back = fx.Gfx.TextureLockRead(kept);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), back));
    for (uint32_t t : {kept, written}) fx.Gfx.TextureFree(t);
}

// Textures freed by the megabyte (a board left for the menu) go back to the system by the end
// of the next frame, though they lay in the heap amid what lives on.
TEST_F(TextureCopies, FreedTexturesGoBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    // Small ones, which the C library keeps in its heap, not in mappings of their own.
    std::vector<uint32_t> textures;
    for (int i = 0; i < 1024; ++i) {
        const uint32_t t = fx.Gfx.TextureCreate(64, 64);
        uint32_t* px = fx.Gfx.TextureLock(t);
        ASSERT_NE(px, nullptr);
        std::fill(px, px + 64 * 64, 0xFF000000u | static_cast<uint32_t>(i));
        fx.Gfx.TextureUnlock(t);
        textures.push_back(t);
    }
    // Something small made after them lives on, above them in the heap.
    const uint32_t kept = fx.Gfx.TextureCreate(4, 4);
    ASSERT_TRUE(fx.Frame([&] {
        for (uint32_t t : textures) {
            QOR::QOR4 q = MakeQuad(8, 8, t);
            fx.Gfx.RenderQOR4(&q, 10, 10, 1, 1, 0, 0, 0);
        }
    }));
    const long held = PrivateDirtyKb();
    for (uint32_t t : textures) fx.Gfx.TextureFree(t);
    ASSERT_TRUE(fx.Frame([] {}));
    if (held >= 0) {
        EXPECT_LT(PrivateDirtyKbBelow(held - 12 * 1024), held - 12 * 1024) << "16 MB in pixels and 16 MB in GL copies were freed";
    }
    fx.Gfx.TextureFree(kept);
}

} // namespace
