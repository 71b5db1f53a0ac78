// XML text and JPEG decoding helpers (see formats.h).
#include "tools/assetgen/formats.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace assetgen {

std::string XmlText(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '"')
            out += "&quot;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

cairo_surface_t* DecodeJpegRows(jpeg_decompress_struct* cinfo)
{
    cinfo->out_color_space = JCS_RGB;
    jpeg_start_decompress(cinfo);
    const int w = cinfo->output_width, h = cinfo->output_height;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW rows[1] = {row.data()};
        int y = cinfo->output_scanline;
        jpeg_read_scanlines(cinfo, rows, 1);
        auto* out = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            out[x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace assetgen
