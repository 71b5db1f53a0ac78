// Preview output (see preview.h).
#include "tools/assetgen/preview.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "tools/assetgen/formats.h"
#include "tools/assetgen/paint.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

struct Reader {
    const std::vector<uint8_t>* data;
    size_t pos;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int len)
{
    auto* r = static_cast<Reader*>(closure);
    if (r->pos + len > r->data->size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data->data() + r->pos, len);
    r->pos += len;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* DecodeJpegBytes(const std::vector<uint8_t>& bytes)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), bytes.size());
    jpeg_read_header(&cinfo, TRUE);
    return DecodeJpegRows(&cinfo);
}

cairo_surface_t* Decode(const packgen::PackEntry& e)
{
    const std::string ext = fs::path(e.name).extension().string();
    if (ext == ".png") {
        Reader r{&e.data, 0};
        cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPng, &r);
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
            return s;
        cairo_surface_destroy(s);
        return nullptr;
    }
    if (ext == ".jpg")
        return DecodeJpegBytes(e.data);
    return nullptr;
}

// Pictures in rows, each scaled down to at most `cell` pixels, on a checker showing alpha.
void Sheet(const std::string& path, const std::vector<packgen::PackEntry>& entries, int cell)
{
    std::vector<std::pair<std::string, cairo_surface_t*>> pics;
    for (const auto& e : entries)
        if (cairo_surface_t* s = Decode(e))
            pics.emplace_back(e.name, s);
    if (pics.empty())
        return;
    const int cols = 6, pad = 10, label = 16;
    const int rows = static_cast<int>((pics.size() + cols - 1) / cols);
    Canvas c(cols * (cell + pad) + pad, rows * (cell + pad + label) + pad);
    cairo_set_source_rgb(c.cr, 0.25, 0.25, 0.28);
    cairo_paint(c.cr);
    for (size_t i = 0; i < pics.size(); ++i) {
        const int x = pad + static_cast<int>(i % cols) * (cell + pad);
        const int y = pad + static_cast<int>(i / cols) * (cell + pad + label);
        for (int cy = 0; cy < cell; cy += 8)
            for (int cx = 0; cx < cell; cx += 8) {
                cairo_rectangle(c.cr, x + cx, y + cy, 8, 8);
                double v = ((cx + cy) / 8) % 2 ? 0.55 : 0.7;
                cairo_set_source_rgb(c.cr, v, v, v);
                cairo_fill(c.cr);
            }
        cairo_surface_t* s = pics[i].second;
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        double k = std::min(1.0, cell / std::max(w, h));
        cairo_save(c.cr);
        cairo_rectangle(c.cr, x, y, cell, cell);
        cairo_clip(c.cr);
        cairo_translate(c.cr, x, y);
        cairo_scale(c.cr, k, k);
        cairo_set_source_surface(c.cr, s, 0, 0);
        cairo_paint(c.cr);
        cairo_restore(c.cr);
        cairo_set_source_rgb(c.cr, 1, 1, 1);
        cairo_select_font_face(c.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(c.cr, 11);
        cairo_move_to(c.cr, x, y + cell + 12);
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s %dx%d", pics[i].first.c_str(), static_cast<int>(w), static_cast<int>(h));
        cairo_show_text(c.cr, buf);
        cairo_surface_destroy(s);
    }
    cairo_surface_write_to_png(c.surface, path.c_str());
}

struct FntChar {
    int x, y, w, h;
};

// Reads the glyph rectangles back from a .fnt file (the layout this generator writes).
std::map<int, FntChar> ParseFnt(const std::vector<uint8_t>& bytes, int* lineHeight)
{
    std::string text(bytes.begin(), bytes.end());
    std::map<int, FntChar> chars;
    auto attr = [](const std::string& line, const char* name) {
        std::string key = std::string(" ") + name + "=\"";
        size_t p = line.find(key);
        return p == std::string::npos ? 0 : std::atoi(line.c_str() + p + key.size());
    };
    size_t pos = 0;
    while ((pos = text.find('\n', pos)) != std::string::npos) {
        size_t end = text.find('\n', pos + 1);
        std::string line = text.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
        if (line.find("<info") != std::string::npos)
            *lineHeight = attr(line, "size");
        if (line.find("<char ") != std::string::npos)
            chars[attr(line, "id")] = {attr(line, "x"), attr(line, "y"), attr(line, "width"), attr(line, "height")};
        pos = end == std::string::npos ? text.size() : end;
    }
    return chars;
}

// Draws text the way the game's font does: each glyph at the pen, the pen moving by the
// glyph's width plus the (negative) spacing; the glyph colours are multiplied by the tint.
void DrawText(Canvas& c, cairo_surface_t* page, const std::map<int, FntChar>& chars, int spacing, int x, int y,
              const std::u16string& text, uint32_t tint)
{
    uint32_t* dst = c.Pixels();
    const int ds = c.Stride() / 4;
    cairo_surface_flush(page);
    auto* src = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(page));
    const int ss = cairo_image_surface_get_stride(page) / 4;
    const double tr = ((tint >> 16) & 0xFF) / 255.0, tg = ((tint >> 8) & 0xFF) / 255.0, tb = (tint & 0xFF) / 255.0;
    int pen = x;
    for (char16_t ch : text) {
        auto it = chars.find(ch);
        if (it == chars.end())
            continue;
        const FntChar& g = it->second;
        for (int yy = 0; yy < g.h; ++yy)
            for (int xx = 0; xx < g.w; ++xx) {
                int dx = pen + xx, dy = y + yy;
                if (dx < 0 || dy < 0 || dx >= c.w || dy >= c.h)
                    continue;
                uint32_t p = src[(g.y + yy) * ss + g.x + xx];
                double a = (p >> 24) / 255.0;
                if (a <= 0)
                    continue;
                double r = ((p >> 16) & 0xFF) / 255.0 * tr, gg = ((p >> 8) & 0xFF) / 255.0 * tg, b = (p & 0xFF) / 255.0 * tb;
                uint32_t& d = dst[dy * ds + dx];
                auto mix = [&](double s, int shift) {
                    double v = s + ((d >> shift) & 0xFF) / 255.0 * (1 - a);
                    return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5) << shift;
                };
                d = 0xFF000000u | mix(r, 16) | mix(gg, 8) | mix(b, 0);
            }
        pen += g.w + spacing;
    }
    cairo_surface_mark_dirty(c.surface);
}

std::u16string U16(const char* utf8)
{
    std::u16string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
        char32_t cp = *p;
        int n = cp < 0x80 ? 1 : (cp >> 5) == 6 ? 2 : (cp >> 4) == 14 ? 3 : 4;
        cp = n == 1 ? cp : n == 2 ? cp & 0x1F : n == 3 ? cp & 0x0F : cp & 0x07;
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (p[k] & 0x3F);
        p += n;
        out.push_back(static_cast<char16_t>(cp));
    }
    return out;
}

// Sample texts in each font: dark blue on paper (the menu font colour) and white on wood.
void FontSheet(const std::string& path, const std::vector<packgen::PackEntry>& entries)
{
    const char* samples[] = {"Добро пожаловать, Игрок !", "Настройки  Громкость музыки  Ёлка ёж №5 100%",
                             "Очки:\t\t\t1234  Время:\t\t01:02", "The quick brown fox 0123456789 +-:;!?"};
    Canvas c(1200, 900);
    cairo_surface_t* paper = PaperTexture(c.w, c.h / 2, 5, Hex(0xF8EDD3), 0.5);
    cairo_set_source_surface(c.cr, paper, 0, 0);
    cairo_paint(c.cr);
    cairo_surface_destroy(paper);
    cairo_surface_t* wood = WoodTexture(c.w, c.h / 2, 9, Hex(0x6A4125), Hex(0xB07A4A), false);
    cairo_set_source_surface(c.cr, wood, 0, c.h / 2);
    cairo_paint(c.cr);
    cairo_surface_destroy(wood);
    int y = 10;
    for (const auto& e : entries) {
        if (fs::path(e.name).extension() != ".fnt")
            continue;
        int lh = 0;
        auto chars = ParseFnt(e.data, &lh);
        std::string pageName = fs::path(e.name).replace_extension(".png").string();
        const packgen::PackEntry* page = nullptr;
        for (const auto& p : entries)
            if (p.name == pageName)
                page = &p;
        if (!page || chars.empty())
            continue;
        cairo_surface_t* s = Decode(*page);
        int spacing = -(chars.begin()->second.w - chars.begin()->second.w);
        // The spacing is the width the cell has beyond the advance: read it from a space.
        std::string text(e.data.begin(), e.data.end());
        size_t sp = text.find("id=\"32\"");
        if (sp != std::string::npos) {
            int w = std::atoi(text.c_str() + text.find("width=\"", sp) + 7);
            int adv = std::atoi(text.c_str() + text.find("xadvance=\"", sp) + 10);
            spacing = adv - w;
        }
        for (int half = 0; half < 2; ++half) {
            int yy = y + half * c.h / 2;
            for (const char* t : samples) {
                DrawText(c, s, chars, spacing, 16, yy, U16(t), half == 0 ? 0x2E4577 : 0xFFFFFF);
                yy += lh + 4;
            }
        }
        y += 4 * (lh + 4) + 10;
        cairo_surface_destroy(s);
    }
    cairo_surface_write_to_png(c.surface, path.c_str());
}

} // namespace

void WritePreview(const std::string& dir, const std::map<std::string, std::vector<packgen::PackEntry>>& packs,
                  const std::map<std::string, std::string>& settingsText)
{
    fs::create_directories(dir);
    for (const auto& [key, entries] : packs) {
        auto it = settingsText.find(key);
        std::string name = it != settingsText.end() ? fs::path(it->second).filename().string() : "editions";
        for (const auto& e : entries) {
            fs::path p = fs::path(dir) / name / e.name;
            fs::create_directories(p.parent_path());
            std::ofstream out(p, std::ios::binary);
            out.write(reinterpret_cast<const char*>(e.data.data()), static_cast<std::streamsize>(e.data.size()));
        }
        if (name == "fonts")
            FontSheet((fs::path(dir) / "sample_fonts.png").string(), entries);
        if (name != "hi" && name != "mid" && name != "low" && name != "music")
            Sheet((fs::path(dir) / ("sheet_" + name + ".png")).string(), entries, 200);
    }
}

} // namespace assetgen
