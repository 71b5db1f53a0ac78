// Small pictures and a bitmap font made by the toolkit tests themselves: a small
// PNG writer (zlib), a fixture .fnt with its page, solid-colour strips for buttons and
// sliders, and a private working folder per test process. Header-only so the font, widget,
// particle and sprite tests share it.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace toolkit_test {

// Moves this test process into a fresh folder of its own (removed at exit), so that test
// processes running side by side never write or read each other's pictures. Call it before
// writing any file; later calls do nothing.
inline void EnterPrivateFolder()
{
    static std::string dir;
    if (!dir.empty()) return;
    std::string tmpl = (std::filesystem::temp_directory_path() / "jigsaw-toolkit-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    dir = tmpl;
    std::filesystem::current_path(dir);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(dir, ec);
    });
}

inline void PutBE32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

inline void PngChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data)
{
    PutBE32(out, static_cast<uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBE32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// Writes w x h pixels given as 0xAARRGGBB, row by row, as an RGBA PNG.
inline bool WritePng(const std::string& path, int w, int h, const std::vector<uint32_t>& argb)
{
    std::vector<unsigned char> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);   // filter: none
        for (int x = 0; x < w; ++x) {
            uint32_t c = argb[static_cast<size_t>(y) * w + x];
            raw.push_back(static_cast<unsigned char>(c >> 16));
            raw.push_back(static_cast<unsigned char>(c >> 8));
            raw.push_back(static_cast<unsigned char>(c));
            raw.push_back(static_cast<unsigned char>(c >> 24));
        }
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> z(zlen);
    if (compress(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) return false;
    z.resize(zlen);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<unsigned char> ihdr;
    PutBE32(ihdr, static_cast<uint32_t>(w));
    PutBE32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});   // 8-bit RGBA
    PngChunk(png, "IHDR", ihdr);
    PngChunk(png, "IDAT", z);
    PngChunk(png, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(f);
}

// A picture of n equal frames side by side, frame i filled with colours[i].
inline bool WriteStrip(const std::string& path, int frameW, int h, const std::vector<uint32_t>& colours)
{
    int w = frameW * static_cast<int>(colours.size());
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = colours[x / frameW];
    return WritePng(path, w, h, px);
}

// The fixture font: size 12 (LineHeight 12, Spacing 3), a 64 x 32 page with opaque white glyph
// blocks separated by transparent gaps. Glyphs, as (id, x, width, height, yoffset):
//   'A' 65 (2, 8, 10, 0), 'B' 66 (14, 6, 10, 0), 'Б' 0x411 (24, 7, 10, 2), '|' 124 (35, 2, 12, 0),
//   '1' 49 (41, 5, 10, 0), 'i' defined twice: first (48, 3, 10, 0), then (54, 4, 10, 0);
//   on a second row (y 16): '%' 37 (2, 5, 8, 0) and 'd' 100 (9, 4, 8, 0).
struct FixtureGlyph { int id, x, w, h, yoff, y = 2; };
inline const std::vector<FixtureGlyph>& FixtureGlyphs()
{
    static const std::vector<FixtureGlyph> g = {
        {65, 2, 8, 10, 0}, {66, 14, 6, 10, 0}, {0x411, 24, 7, 10, 2}, {124, 35, 2, 12, 0},
        {49, 41, 5, 10, 0}, {105, 48, 3, 10, 0}, {105, 54, 4, 10, 0},
        {37, 2, 5, 8, 0, 16}, {100, 9, 4, 8, 0, 16},
    };
    return g;
}

// extra: more glyph codes, each drawn with the block of 'A' (codes the fixture has are skipped).
inline std::string WriteFixtureFont(const std::string& fntPath, const std::string& pagePath, int size = 12,
                                    const std::u16string& extra = {})
{
    const int W = 64, H = 32;
    std::vector<uint32_t> px(W * H, 0x00000000u);
    for (const FixtureGlyph& g : FixtureGlyphs())
        for (int y = g.y; y < g.y + g.h; ++y)
            for (int x = g.x; x < g.x + g.w; ++x) px[static_cast<size_t>(y) * W + x] = 0xFFFFFFFFu;
    WritePng(pagePath, W, H, px);

    std::vector<FixtureGlyph> glyphs = FixtureGlyphs();
    for (char16_t c : extra) {
        bool have = false;
        for (const FixtureGlyph& g : FixtureGlyphs()) have = have || g.id == c;
        if (!have) glyphs.push_back({c, 2, 8, 10, 0});
    }
    std::ofstream f(fntPath);
    f << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Fixture\" size=\"" << size << "\"/>\n"
      << "  <common lineHeight=\"14\" base=\"11\" scaleW=\"64\" scaleH=\"32\" pages=\"1\"/>\n"
      << "  <pages><page id=\"0\" file=\"" << pagePath << "\"/></pages>\n"
      << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const FixtureGlyph& g : glyphs)
        f << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.w << "\" height=\"" << g.h
          << "\" xoffset=\"7\" yoffset=\"" << g.yoff << "\" xadvance=\"30\" page=\"0\" chnl=\"15\"/>\n";
    f << "  </chars>\n</font>\n";
    return fntPath;
}

} // namespace toolkit_test
