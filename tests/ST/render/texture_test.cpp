// The texture store without a window: blank textures, locking, freeing, sizes, loading
// pictures from files and from password-protected zip packs, the default texture on failure,
// creation from two threads at once, and large freed textures giving their pages back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ST/render/render.h"
#include "support/gl_fixture.h"
#include "support/process_memory.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

const std::vector<uint32_t> kPicture = {0xFFFF0000u, 0x8000FF00u, 0x00000000u,
                                        0xFF0000FFu, 0x40FFFFFFu, 0xFF123456u};

// A 2 x 2 24-bit BMP (no alpha channel): top row blue, green; bottom row red, white.
void WriteBmp(const std::string& path)
{
    const uint8_t header[54] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0,
                                0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0};
    // Bottom row first, blue-green-red bytes, rows padded to 4 bytes.
    const uint8_t rows[16] = {0, 0, 255, 255, 255, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(header), sizeof header);
    f.write(reinterpret_cast<const char*>(rows), sizeof rows);
}

class Textures : public ::testing::Test {
protected:
    QOR::QORGFX gfx;
};

TEST_F(Textures, CreatedTexturesReadZeroAndKeepWhatIsWritten)
{
    uint32_t t = gfx.TextureCreate(5, 3);
    ASSERT_NE(t, 0u);
    EXPECT_EQ(gfx.LastTexture, t);
    EXPECT_EQ(gfx.LastTexW, 5);
    EXPECT_EQ(gfx.LastTexH, 3);
    EXPECT_EQ(gfx.GetTextureW(t), 5);
    EXPECT_EQ(gfx.GetTextureH(t), 3);
    gfx.LastTexW = gfx.LastTexH = 0;
    uint32_t* px = gfx.TextureLock(t);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(gfx.LastTexW, 5);
    EXPECT_EQ(gfx.LastTexH, 3);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(px[i], 0u);
    px[2 * 5 + 4] = 0xFFABCDEFu;   // rows without gaps: (4, 2)
    EXPECT_EQ(gfx.TextureUnlock(t), 0);
    EXPECT_EQ(gfx.TextureLock(t)[14], 0xFFABCDEFu);
    EXPECT_EQ(gfx.TextureCreate(0, 4), 0u);
    EXPECT_EQ(gfx.TextureCreate(4, -1), 0u);
}

TEST_F(Textures, LargeTexturesReadZeroAndLoadExactly)
{
    // Large pixel memory is mapped apart from the heap: blank reads zero, pictures load exactly.
    uint32_t big = gfx.TextureCreate(1024, 600);
    ASSERT_NE(big, 0u);
    uint32_t* px = gfx.TextureLock(big);
    ASSERT_NE(px, nullptr);
    size_t nonZero = 0;
    for (size_t i = 0; i < 1024u * 600u; ++i) nonZero += px[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    px[1024 * 600 - 1] = 0xFF010203u;
    EXPECT_EQ(gfx.TextureLockRead(big)[1024 * 600 - 1], 0xFF010203u);
    EXPECT_EQ(gfx.TextureFree(big), 0);

    std::vector<uint32_t> picture(300 * 280);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint32_t>(i * 2654435761u) | 0xFF000000u;
    ASSERT_TRUE(testsupport::SaveScreenshot("tex_big.png", 300, 280, picture.data()));
    uint32_t t = gfx.TextureLoad("tex_big.png");
    ASSERT_NE(t, gfx.DefaultTexture);
    EXPECT_EQ(gfx.LastTexW, 300);
    EXPECT_EQ(gfx.LastTexH, 280);
    const uint32_t* got = gfx.TextureLockRead(t);
    size_t wrong = 0;
    for (size_t i = 0; i < picture.size(); ++i) wrong += got[i] != picture[i];
    EXPECT_EQ(wrong, 0u);
    gfx.TextureFree(t);
}

// The pages of a large freed texture go back to the system (on a thread of their own, so the
// test waits a little for them).
TEST_F(Textures, LargeFreedTexturesGiveTheirPagesBack)
{
    if (testsupport::PrivateDirtyKb() < 0) GTEST_SKIP() << "no /proc/self/smaps_rollup";
    const int w = 2048, h = 1024;
    const long before = testsupport::PrivateDirtyKb();
    std::vector<uint32_t> textures;
    for (int i = 0; i < 3; ++i) {
        const uint32_t t = gfx.TextureCreate(w, h);
        uint32_t* px = gfx.TextureLock(t);
        ASSERT_NE(px, nullptr);
        std::fill(px, px + static_cast<size_t>(w) * h, 0xFF000000u | static_cast<uint32_t>(i));
        textures.push_back(t);
    }
    const long held = testsupport::PrivateDirtyKb();
    EXPECT_GT(held, before + 20 * 1024);
    for (uint32_t t : textures) EXPECT_EQ(gfx.TextureFree(t), 0);
    EXPECT_LT(testsupport::PrivateDirtyKbBelow(before + 4 * 1024), before + 4 * 1024) << "held " << held << " kB";
}

TEST_F(Textures, FreeReleasesEverythingButTheDefault)
{
    EXPECT_EQ(gfx.GetTextureW(gfx.DefaultTexture), 8);
    EXPECT_EQ(gfx.TextureLock(gfx.DefaultTexture)[63], 0xFFFFFFFFu);
    EXPECT_EQ(gfx.TextureFree(gfx.DefaultTexture), -1);
    EXPECT_EQ(gfx.GetTextureH(gfx.DefaultTexture), 8);

    uint32_t t = gfx.TextureCreate(2, 2);
    EXPECT_EQ(gfx.TextureFree(t), 0);
    EXPECT_EQ(gfx.TextureFree(t), -1);
    EXPECT_EQ(gfx.GetTextureW(t), -1);
    EXPECT_EQ(gfx.GetTextureWH(t).x, -1);
    EXPECT_EQ(gfx.GetTextureWH(t).y, -1);
    EXPECT_EQ(gfx.TextureLock(t), nullptr);
    EXPECT_EQ(gfx.TextureUnlock(t), -1);
    // Handles are never reused.
    EXPECT_NE(gfx.TextureCreate(2, 2), t);
    EXPECT_EQ(gfx.TextureLock(0), nullptr);
}

TEST_F(Textures, PicturesLoadAsExactPixelsAtTheirOwnSize)
{
    ASSERT_TRUE(testsupport::SaveScreenshot("tex_3x2.png", 3, 2, kPicture.data()));
    uint32_t t = gfx.TextureLoad("tex_3x2.png");
    ASSERT_NE(t, gfx.DefaultTexture);
    EXPECT_EQ(gfx.LastTexW, 3);
    EXPECT_EQ(gfx.LastTexH, 2);
    uint32_t* px = gfx.TextureLock(t);
    for (size_t i = 0; i < kPicture.size(); ++i) EXPECT_EQ(px[i], kPicture[i]) << i;

    // Only the formats the game ships (PNG and JPEG) are decoded.
    WriteBmp("tex_2x2.bmp");
    CaptureStdout();
    t = gfx.TextureLoad("tex_2x2.bmp");
    GetCapturedStdout();
    EXPECT_EQ(t, gfx.DefaultTexture);
}

TEST_F(Textures, MissingPictureGivesTheDefaultTexture)
{
    gfx.LastTexW = 77;
    CaptureStdout();
    uint32_t t = gfx.TextureLoad("no_such_picture.png");
    std::string out = GetCapturedStdout();
    EXPECT_EQ(t, gfx.DefaultTexture);
    EXPECT_EQ(gfx.LastTexW, 77);
    EXPECT_EQ(out, "\n\nTextue not load no_such_picture.png\n");
}

// Each test process makes its own pack (tests run in parallel in one folder).
class Packs : public Textures {
protected:
    void SetUp() override
    {
        std::string dir = "packs_" + std::to_string(getpid());
        ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir " + dir).c_str()), 0);
        ASSERT_TRUE(testsupport::SaveScreenshot(dir + "/pic.png", 3, 2, kPicture.data()));
        std::ofstream(dir + "/bad.png") << "not a picture";
        ASSERT_EQ(std::system(("cd " + dir + " && zip -q -P s3cret pack.zip pic.png bad.png").c_str()), 0);
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(".."), 0); }
    char pack[16] = "pack.zip";
};

TEST_F(Packs, EntryLoadsWithThePassword)
{
    char name[] = "pic.png";
    uint32_t t = gfx.TextureLoadZip(pack, name, "s3cret");
    ASSERT_NE(t, gfx.DefaultTexture);
    EXPECT_EQ(gfx.LastTexture, t);
    EXPECT_EQ(gfx.LastTexW, 3);
    EXPECT_EQ(gfx.LastTexH, 2);
    uint32_t* px = gfx.TextureLock(t);
    for (size_t i = 0; i < kPicture.size(); ++i) EXPECT_EQ(px[i], kPicture[i]) << i;
}

TEST_F(Packs, FailuresGiveTheDefaultTextureAndNameTheEntryNotThePassword)
{
    struct Case {
        char const* pack;
        char const* entry;
        char const* password;
        std::string console;
    };
    const Case cases[] = {
        {"pack.zip", "other.png", "s3cret",
         "\n\n\nZip find fail pack.zip other.png\nZip textue not load 3 other.png\n"},
        {"pack.zip", "pic.png", "wrong", "Zip textue not load 3 pic.png\n"},
        {"pack.zip", "bad.png", "s3cret", "Zip textue not load 2 bad.png\n"},
        {"nopack.zip", "pic.png", "s3cret",
         "Zip open failed zip nopack.zip ! name pic.png\nZip textue not load 1 pic.png\n"},
    };
    for (const Case& c : cases) {
        std::string p = c.pack, e = c.entry;
        CaptureStdout();
        uint32_t t = gfx.TextureLoadZip(p.data(), e.data(), c.password);
        std::string out = GetCapturedStdout();
        EXPECT_EQ(t, gfx.DefaultTexture) << c.entry;
        // The file service may add a line of its own before ours.
        ASSERT_GE(out.size(), c.console.size()) << out;
        EXPECT_EQ(out.substr(out.size() - c.console.size()), c.console);
        EXPECT_EQ(out.find("s3cret"), std::string::npos);
    }
    // The pack was closed each time: a good load still works.
    char name[] = "pic.png";
    EXPECT_NE(gfx.TextureLoadZip(pack, name, "s3cret"), gfx.DefaultTexture);
}

TEST_F(Textures, TwoThreadsCreateLockAndFreeAtOnce)
{
    auto work = [&](uint32_t colour) {
        for (int i = 0; i < 500; ++i) {
            uint32_t t = gfx.TextureCreate(4, 4);
            uint32_t* px = gfx.TextureLock(t);
            for (int k = 0; k < 16; ++k) px[k] = colour;
            gfx.TextureUnlock(t);
            EXPECT_EQ(gfx.GetTextureW(t), 4);
            EXPECT_EQ(gfx.TextureLock(t)[15], colour);
            if (i % 2) {
                EXPECT_EQ(gfx.TextureFree(t), 0);
            }
        }
    };
    std::thread a(work, 0xFF111111u), b(work, 0xFF222222u);
    a.join();
    b.join();
}

} // namespace
