// Preview output (see preview.h).
#include "tools/assetgen/preview.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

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
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = cinfo.output_width, h = cinfo.output_height;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        int y = cinfo.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        auto* out = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            out[x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    cairo_surface_mark_dirty(s);
    return s;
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
        if (name != "hi" && name != "mid" && name != "low" && name != "music")
            Sheet((fs::path(dir) / ("sheet_" + name + ".png")).string(), entries, 200);
    }
}

} // namespace assetgen
