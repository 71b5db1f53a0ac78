// Picture decoding: PNG and JPEG only, recognised by their signature; the declared size is
// checked before anything is allocated; damaged files fail at once; backslashes in paths.
#include <gtest/gtest.h>

#include <jpeglib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ST/font/toolkit_fixture.h"
#include "ST/platform/image_sdl.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Png(int w, int h, const std::vector<uint32_t>& argb)
{
    const std::string path = "pic.png";
    toolkit_test::WritePng(path, w, h, argb);
    FILE* f = std::fopen(path.c_str(), "rb");
    Bytes b;
    for (int c; f && (c = std::fgetc(f)) != EOF;) b.push_back(static_cast<unsigned char>(c));
    if (f) std::fclose(f);
    return b;
}

// A PNG of its signature, an IHDR of the given size, then the given chunks.
Bytes PngHeader(uint32_t w, uint32_t h)
{
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    toolkit_test::PutBE32(ihdr, w);
    toolkit_test::PutBE32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    toolkit_test::PngChunk(png, "IHDR", ihdr);
    return png;
}

Bytes Jpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    while (c.next_scanline < c.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    Bytes bytes(out, out + size);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int s = 0; s < 32; s += 8) {
        int d = static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

struct Counted {
    int calls = 0;
    std::vector<uint32_t> px;
};

uint32_t* CountingAlloc(int w, int h, void* ctx)
{
    Counted& c = *static_cast<Counted*>(ctx);
    ++c.calls;
    c.px.assign(static_cast<size_t>(w) * h, 0);
    return c.px.data();
}

class Image : public ::testing::Test {
protected:
    static void SetUpTestSuite() { toolkit_test::EnterPrivateFolder(); }
};

TEST_F(Image, PngAndJpegDecodeFromMemoryAndFiles)
{
    const std::vector<uint32_t> argb = {0xFFFF0000u, 0x8000FF00u, 0x000000FFu, 0xFF123456u, 0x01FFFFFFu, 0xFF000000u};
    const Bytes png = Png(3, 2, argb);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(platform::DecodeImage(png.data(), png.size(), &w, &h, &px, "any.jpg"));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(px, argb);

    const Bytes jpg = Jpeg(16, 8, 200, 40, 90);
    ASSERT_TRUE(platform::DecodeImage(jpg.data(), jpg.size(), &w, &h, &px, "named.png"));
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    EXPECT_TRUE(Near(px[0], 0xFFC8285Au, 6)) << std::hex << px[0];

    // Files, with a backslash as the separator too.
    std::filesystem::create_directory("sub");
    FILE* f = std::fopen("sub/p.png", "wb");
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    for (const char* path : {"sub/p.png", "sub\\p.png"}) {
        SCOPED_TRACE(path);
        px.clear();
        ASSERT_TRUE(platform::DecodeImageFile(path, &w, &h, &px));
        EXPECT_EQ(px, argb);
    }
}

TEST_F(Image, OtherFormatsAndHugeOrEmptySizesAllocateNothing)
{
    Bytes bmp = {'B', 'M'};
    bmp.resize(90, 0);
    bmp[18] = bmp[19] = bmp[20] = 0xFF;   // width and height far beyond any texture
    bmp[22] = bmp[23] = bmp[24] = 0xFF;
    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0x7F, 0xFF, 0x7F, 0, 0, 0, ';'};
    const Bytes text = {'h', 'e', 'l', 'l', 'o'};
    const Bytes header = PngHeader(1, 1);
    struct Case { const char* what; Bytes bytes; };
    const Case cases[] = {
        {"bmp", bmp},
        {"gif", gif},
        {"text", text},
        {"png 16385 wide", PngHeader(16385, 1)},
        {"png 1 x 16385", PngHeader(1, 16385)},
        {"png 100000 square", PngHeader(100000, 100000)},
        {"png 0 wide", PngHeader(0, 5)},
        {"png signature only", Bytes(header.begin(), header.begin() + 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Counted counted;
        EXPECT_FALSE(platform::DecodeImageInto(c.bytes.data(), c.bytes.size(), CountingAlloc, &counted, "x.png"));
        EXPECT_EQ(counted.calls, 0);
    }
}

TEST_F(Image, DamagedPicturesFailAtOnce)
{
    const Bytes good = Png(4, 4, std::vector<uint32_t>(16, 0xFF00FF00u));
    // An optional chunk that claims more bytes than the file has left: 47 bytes in all.
    Bytes overlong = PngHeader(1, 1);
    toolkit_test::PutBE32(overlong, 0x7FFFFFF0u);
    overlong.insert(overlong.end(), {'t', 'E', 'X', 't', 'a', 'b', 'c', 0, 0, 0, 0, 0});
    Bytes badCrc = good;
    badCrc[29] ^= 0xFF;   // inside the IHDR's CRC
    const Bytes cut(good.begin(), good.begin() + static_cast<long>(good.size()) - 20);
    Bytes noEnd = good;
    noEnd.resize(noEnd.size() - 12);   // whole chunks, but no IEND
    Bytes jpgCut = Jpeg(64, 64, 1, 2, 3);
    // Found by the picture fuzzer: the header of a big picture and almost nothing else took
    // 10 s to fill with grey.
    const Bytes hugeJpeg = {
        0xFF, 0xD8, 0xFF, 0x00, 0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x08, 0x06, 0x06, 0x07, 0x06, 0x05,
        0x08, 0x07, 0x07, 0x07, 0x09, 0x09, 0x08, 0x0A, 0x0C, 0x14, 0x0D, 0x0C, 0x0B, 0x0B, 0x0C, 0x19,
        0x12, 0x13, 0x0F, 0x14, 0x1D, 0x1A, 0x1F, 0x1E, 0x1D, 0x1A, 0x1C, 0x1C, 0x20, 0x24, 0x2E, 0x27,
        0x20, 0x22, 0x2C, 0x23, 0x1C, 0x1C, 0x28, 0x34, 0x29, 0x2C, 0x30, 0x31, 0x34, 0x34, 0x34, 0x1F,
        0x27, 0x39, 0x3D, 0x38, 0x32, 0x3C, 0x2E, 0x33, 0x34, 0x32, 0xFF, 0xDB, 0x00, 0x43, 0x01, 0x09,
        0x09, 0x09, 0x0C, 0x0B, 0x0C, 0x18, 0x0D, 0x0D, 0x18, 0x32, 0x21, 0x1C, 0x89, 0x50, 0x4E, 0x47,
        0x0D, 0x0A, 0x1A, 0x0A, 0x17, 0x80, 0x32, 0xB3, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32,
        0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32,
        0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32,
        0xFF, 0xC0, 0x00, 0x11, 0x08, 0x27, 0x0C, 0x28, 0x16, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01,
        0x03, 0x11, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF8, 0xF9, 0xFA,
        0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00, 0xE1, 0xEC,
        0xF0, 0xDF, 0x4F, 0x63, 0xC3, 0xF9, 0xDD, 0x4D, 0x0F, 0xFF, 0xD9,
    };
    jpgCut.resize(jpgCut.size() / 2);
    struct Case { const char* what; Bytes bytes; bool mayDecode; };
    const Case cases[] = {
        {"overlong chunk", overlong, false},
        {"bad IHDR CRC", badCrc, false},
        {"cut in the data", cut, false},
        {"no end chunk", noEnd, false},
        {"cut JPEG", jpgCut, false},   // never filled up with grey
        {"JPEG of 9996 x 10262 in 203 bytes", hugeJpeg, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        Counted counted;
        bool ok = platform::DecodeImageInto(c.bytes.data(), c.bytes.size(), CountingAlloc, &counted);
        if (!c.mayDecode) {
            EXPECT_FALSE(ok);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

} // namespace
