// Bitmap font maker (see fonts.h). Depends on FreeType and cairo (for the PNG page).
#include "tools/assetgen/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "tools/assetgen/formats.h"
#include "tools/assetgen/paint.h"

namespace assetgen {

std::u16string Utf16(const std::string& s)
{
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        char32_t cp;
        int n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            n = 2;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            n = 3;
        } else {
            cp = c & 0x07;
            n = 4;
        }
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::vector<char16_t> FontCharset(const std::u16string& extra)
{
    std::set<char16_t> set;
    set.insert(u'\t');
    for (char16_t c = 0x20; c < 0x7F; ++c)
        set.insert(c);
    for (char16_t c = 0x0410; c <= 0x044F; ++c)
        set.insert(c);
    for (char16_t c : u"ЁёІіЇїЄєЎў№–—«»„“”‘’…•°×·")
        if (c)
            set.insert(c);
    for (char16_t c : extra)
        if (c != u'\n' && c != u'\r')
            set.insert(c);
    return {set.begin(), set.end()};
}

namespace {

struct Glyph {
    char16_t id;
    int advance;           // pen advance in pixels
    int left, top;         // bitmap placement relative to pen and baseline
    int bw, bh;            // bitmap size
    std::vector<uint8_t> coverage;
    int x = 0, y = 0, cellW = 0;
};

} // namespace

bool MakeFont(const FontSpec& spec, const std::vector<char16_t>& chars, FontFiles* out, std::string* error)
{
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        *error = "FreeType does not start";
        return false;
    }
    FT_Face face;
    if (FT_New_Face(lib, spec.ttf.c_str(), 0, &face)) {
        FT_Done_FreeType(lib);
        *error = "cannot open " + spec.ttf;
        return false;
    }
    // The em size that fits ascender to descender plus the shadow into the line height.
    const double unitsTall = face->ascender - face->descender;
    const int inner = spec.lineHeight - 2 * spec.outline;
    const int em = std::max(4, static_cast<int>(std::floor(inner * face->units_per_EM / unitsTall)));
    FT_Set_Pixel_Sizes(face, 0, em);
    const int baseline = spec.outline + static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));

    std::vector<Glyph> glyphs;
    int digitAdvance = 0;
    if (FT_Load_Char(face, '0', FT_LOAD_DEFAULT) == 0)
        digitAdvance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
    for (char16_t id : chars) {
        Glyph g{};
        g.id = id;
        if (id == u'\t') {
            // A tab is an empty glyph one digit wide.
            g.advance = digitAdvance;
            glyphs.push_back(g);
            continue;
        }
        FT_UInt index = FT_Get_Char_Index(face, id);
        if (index == 0) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(id));
            *error = spec.ttf + " has no glyph for " + buf;
            FT_Done_Face(face);
            FT_Done_FreeType(lib);
            return false;
        }
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
        FT_GlyphSlot slot = face->glyph;
        g.advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.bw = static_cast<int>(slot->bitmap.width);
        g.bh = static_cast<int>(slot->bitmap.rows);
        g.coverage.resize(static_cast<size_t>(g.bw) * g.bh);
        for (int y = 0; y < g.bh; ++y)
            for (int x = 0; x < g.bw; ++x)
                g.coverage[y * g.bw + x] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        glyphs.push_back(std::move(g));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    // Lay the cells out in rows with a 2-pixel gutter so that filtering never mixes cells.
    const int gap = 2;
    int x = gap, y = gap;
    for (Glyph& g : glyphs) {
        g.cellW = std::max(1, g.advance + spec.pad);
        if (x + g.cellW + gap > spec.pageWidth) {
            x = gap;
            y += spec.lineHeight + gap;
        }
        g.x = x;
        g.y = y;
        x += g.cellW + gap;
    }
    const int pageH = y + spec.lineHeight + gap;
    const int pageW = spec.pageWidth;

    // Coverage of the fill, then the shadow: the fill grown by the radius with a soft edge and
    // moved one pixel down and right. A hard dark outline would make the dark font colour of
    // the paper windows look smudged; a soft shadow still lifts light text off the wood.
    std::vector<float> fill(static_cast<size_t>(pageW) * pageH, 0.f);
    for (const Glyph& g : glyphs) {
        const int ox = g.x + spec.pad / 2 + g.left, oy = g.y + baseline - g.top;
        for (int by = 0; by < g.bh; ++by)
            for (int bx = 0; bx < g.bw; ++bx) {
                int px = ox + bx, py = oy + by;
                // Clip to the cell.
                if (px < g.x || px >= g.x + g.cellW || py < g.y || py >= g.y + spec.lineHeight)
                    continue;
                fill[py * pageW + px] = std::max(fill[py * pageW + px], g.coverage[by * g.bw + bx] / 255.f);
            }
    }
    std::vector<float> ring(fill.size(), 0.f);
    if (spec.outline > 0) {
        const float r = spec.outline + 1.0f;
        const int shift = 1;
        for (const Glyph& g : glyphs)
            for (int py = g.y; py < g.y + spec.lineHeight; ++py)
                for (int px = g.x; px < g.x + g.cellW; ++px) {
                    float best = 0;
                    for (int dy = -spec.outline; dy <= spec.outline; ++dy)
                        for (int dx = -spec.outline; dx <= spec.outline; ++dx) {
                            int sx = px - shift + dx, sy = py - shift + dy;
                            if (sx < g.x || sx >= g.x + g.cellW || sy < g.y || sy >= g.y + spec.lineHeight)
                                continue;
                            float d = std::sqrt(float(dx * dx + dy * dy));
                            float w = std::clamp((r - d) / r, 0.f, 1.f);
                            best = std::max(best, fill[sy * pageW + sx] * w);
                        }
                    ring[py * pageW + px] = best;
                }
    }

    Canvas page(pageW, pageH);
    uint32_t* px = page.Pixels();
    const int stride = page.Stride() / 4;
    for (int yy = 0; yy < pageH; ++yy)
        for (int xx = 0; xx < pageW; ++xx) {
            float f = fill[yy * pageW + xx];
            float o = ring[yy * pageW + xx] * 0.6f;
            if (f <= 0 && o <= 0)
                continue;
            // Fill colour: white, or a warm light gold that grows paler towards the top.
            float fr = 1, fg = 1, fb = 1;
            if (spec.gold) {
                float t = float((yy - 0) % (spec.lineHeight + gap)) / spec.lineHeight;
                fr = 1.0f;
                fg = 0.97f - 0.2f * t;
                fb = 0.8f - 0.45f * t;
            }
            const float orr = 0.16f, og = 0.09f, ob = 0.03f;
            float a = f + o * (1 - f);
            float r = fr * f + orr * o * (1 - f), g = fg * f + og * o * (1 - f), b = fb * f + ob * o * (1 - f);
            auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
            px[yy * stride + xx] = (ch(a) << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
        }
    cairo_surface_mark_dirty(page.surface);
    out->page = page.Png();

    std::string xml = "<?xml version=\"1.0\"?>\n<font>\n";
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "  <info face=\"%s\" size=\"%d\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" "
                  "smooth=\"1\" aa=\"1\" padding=\"0,0,0,0\" spacing=\"%d,%d\"/>\n",
                  XmlText(spec.fntName).c_str(), spec.lineHeight, gap, gap);
    xml += buf;
    std::snprintf(buf, sizeof buf,
                  "  <common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\" pages=\"1\" packed=\"0\"/>\n",
                  spec.lineHeight, baseline, pageW, pageH);
    xml += buf;
    xml += "  <pages>\n    <page id=\"0\" file=\"" + XmlText(spec.pageName) + "\"/>\n  </pages>\n";
    std::snprintf(buf, sizeof buf, "  <chars count=\"%zu\">\n", glyphs.size());
    xml += buf;
    for (const Glyph& g : glyphs) {
        std::snprintf(buf, sizeof buf,
                      "    <char id=\"%d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"0\" yoffset=\"0\" "
                      "xadvance=\"%d\" page=\"0\" chnl=\"15\"/>\n",
                      static_cast<int>(g.id), g.x, g.y, g.cellW, spec.lineHeight, g.advance);
        xml += buf;
    }
    xml += "  </chars>\n</font>\n";
    out->fnt.assign(xml.begin(), xml.end());
    return true;
}

} // namespace assetgen
