// Demo pictures: flat frames with a light border for the button and slider strips, the
// nine-part frame pieces, a soft spark, and a font whose glyphs are solid blocks of varied
// width (ASCII and the Russian alphabet) so alignment and spacing can be judged by eye.
#include "tools/widgetdemo/demo_assets.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "ST/platform/image_sdl.h"

namespace widgetdemo {

namespace {

struct Picture {
    int w, h;
    std::vector<uint32_t> px;
    Picture(int aw, int ah, uint32_t fill = 0) : w(aw), h(ah), px(static_cast<size_t>(aw) * ah, fill) {}
    void Box(int x0, int y0, int bw, int bh, uint32_t c, uint32_t border)
    {
        for (int y = y0; y < y0 + bh; ++y)
            for (int x = x0; x < x0 + bw; ++x) {
                bool edge = x == x0 || y == y0 || x == x0 + bw - 1 || y == y0 + bh - 1;
                px[static_cast<size_t>(y) * w + x] = edge ? border : c;
            }
    }
    bool Save(const std::string& path) const { return platform::SavePng(path.c_str(), w, h, px.data()); }
};

bool Strip(const std::string& path, int fw, int fh, const std::vector<uint32_t>& fills)
{
    Picture p(fw * static_cast<int>(fills.size()), fh);
    for (size_t i = 0; i < fills.size(); ++i) p.Box(static_cast<int>(i) * fw, 0, fw, fh, fills[i], 0xFFE0E0E0u);
    return p.Save(path);
}

bool Spark(const std::string& path)
{
    Picture p(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            float dx = x - 7.5f, dy = y - 7.5f, d = (dx * dx + dy * dy) / 64.0f;
            int a = d >= 1 ? 0 : static_cast<int>((1 - d) * 255);
            p.px[static_cast<size_t>(y) * 16 + x] = (static_cast<uint32_t>(a) << 24) | 0xFFFFFFu;
        }
    return p.Save(path);
}

bool BlockFont(const std::string& dir)
{
    // Glyph widths vary with the code so that measuring mistakes show.
    std::vector<int> ids;
    for (int c = 33; c < 127; ++c) ids.push_back(c);
    for (int c = 0x410; c < 0x450; ++c) ids.push_back(c);
    const int lh = 20, cell = 16, cols = 16;
    int rows = static_cast<int>((ids.size() + cols - 1) / cols);
    Picture page(cols * cell, rows * lh);
    std::ofstream f(dir + "/demo.fnt");
    f << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Blocks\" size=\"" << lh << "\"/>\n"
      << "  <pages><page id=\"0\" file=\"" << dir << "/demo_font.png\"/></pages>\n"
      << "  <chars count=\"" << ids.size() + 1 << "\">\n";
    f << "    <char id=\"32\" x=\"0\" y=\"0\" width=\"6\" height=\"0\"/>\n";
    for (size_t i = 0; i < ids.size(); ++i) {
        int id = ids[i];
        int w = 5 + id % 7, h = id >= 'a' && id <= 'z' ? 11 : 15;
        int x = static_cast<int>(i % cols) * cell, y = static_cast<int>(i / cols) * lh;
        page.Box(x + 1, y + 1, w, h, 0xFFFFFFFFu, 0xFFFFFFFFu);
        f << "    <char id=\"" << id << "\" x=\"" << x + 1 << "\" y=\"" << y + 1 << "\" width=\"" << w
          << "\" height=\"" << h << "\" xoffset=\"0\" yoffset=\"" << 16 - h << "\"/>\n";
    }
    f << "  </chars>\n</font>\n";
    return page.Save(dir + "/demo_font.png") && static_cast<bool>(f);
}

} // namespace

bool WriteDemoAssets(const std::string& dir)
{
    bool ok = true;
    ok &= Strip(dir + "/button4.png", 96, 32, {0xFF3060A0u, 0xFF4080D0u, 0xFF204070u, 0xFF606060u});
    ok &= Strip(dir + "/small4.png", 24, 24, {0xFF307030u, 0xFF40A040u, 0xFF205020u, 0xFF606060u});
    ok &= Strip(dir + "/check2.png", 24, 24, {0xFF303030u, 0xFFE0C000u});
    ok &= Strip(dir + "/slider.png", 24, 16, {0xFF806040u, 0xFF403020u, 0xFF806040u, 0xFFE0A040u});
    ok &= Strip(dir + "/picture.png", 80, 50, {0xFF8040A0u});
    ok &= Strip(dir + "/field.png", 16, 16, {0xFF202830u});
    // As large as the list is shown: the list sizes its scroll bar from this picture.
    ok &= Strip(dir + "/listback.png", 300, 120, {0xFF182028u});
    ok &= Strip(dir + "/bar.png", 300, 24, {0xFF305080u});
    ok &= Strip(dir + "/corner.png", 24, 24, {0xFF906030u});
    ok &= Strip(dir + "/edge.png", 24, 24, {0xFF604020u});
    ok &= Strip(dir + "/centre.png", 32, 32, {0xFF302010u});
    ok &= Spark(dir + "/spark.png");
    ok &= BlockFont(dir);
    return ok;
}

} // namespace widgetdemo
