// Puzzle pictures (see pictures.h): decoding, 4:3 or 16:9 cropping, scaling and JPEG encoding, the
// catalogue and the credits. The drawn pictures are in artwork.cpp.
#include "tools/assetgen/pictures.h"

#include <jpeglib.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/assetgen/artwork.h"
#include "tools/assetgen/formats.h"
#include "tools/assetgen/paint.h"

namespace assetgen {

namespace {

struct Wallpaper {
    int category;
    const char* entry;
    const char* path;
    const char* package;
    const char* licence;
    bool wide = false;
};

constexpr const char* kMate = "mate-backgrounds";
constexpr const char* kGnome = "gnome-backgrounds";
constexpr const char* kGpl = "GPL-2+";
constexpr const char* kGnomePkg = "GPL-2+ (package licence, see its copyright file)";

const Wallpaper kWallpapers[] = {
    {0, "nature_aqua.jpg", "/usr/share/backgrounds/mate/nature/Aqua.jpg", kMate, kGpl},
    // 16:9, so that the largest piece count reaches 27 x 15.
    {0, "nature_blinds.jpg", "/usr/share/backgrounds/mate/nature/Blinds.jpg", kMate, kGpl, true},
    {0, "nature_dune.jpg", "/usr/share/backgrounds/mate/nature/Dune.jpg", kMate, kGpl},
    {0, "nature_fresh_flower.jpg", "/usr/share/backgrounds/mate/nature/FreshFlower.jpg", kMate, kGpl},
    {0, "nature_garden.jpg", "/usr/share/backgrounds/mate/nature/Garden.jpg", kMate, kGpl},
    {0, "nature_green_meadow.jpg", "/usr/share/backgrounds/mate/nature/GreenMeadow.jpg", kMate, kGpl},
    {0, "nature_ladybird.jpg", "/usr/share/backgrounds/mate/nature/LadyBird.jpg", kMate, kGpl},
    {0, "nature_rain_drops.jpg", "/usr/share/backgrounds/mate/nature/RainDrops.jpg", kMate, kGpl},
    {0, "nature_storm.jpg", "/usr/share/backgrounds/mate/nature/Storm.jpg", kMate, kGpl},
    {0, "nature_two_wings.jpg", "/usr/share/backgrounds/mate/nature/TwoWings.jpg", kMate, kGpl},
    {0, "nature_wood.jpg", "/usr/share/backgrounds/mate/nature/Wood.jpg", kMate, kGpl},
    {0, "nature_yellow_flower.jpg", "/usr/share/backgrounds/mate/nature/YellowFlower.jpg", kMate, kGpl},

    {1, "abstract_elephants.jpg", "/usr/share/backgrounds/mate/abstract/Elephants.jpg", kMate, kGpl},
    {1, "abstract_adwaita_day.jpg", "/usr/share/backgrounds/gnome/adwaita-l.webp", kGnome, "CC-BY-SA-3.0"},
    {1, "abstract_adwaita_night.jpg", "/usr/share/backgrounds/gnome/adwaita-d.webp", kGnome, "CC-BY-SA-3.0"},
    {1, "abstract_licorice_day.jpg", "/usr/share/backgrounds/gnome/licorice-l.webp", kGnome, kGnomePkg},
    {1, "abstract_licorice_night.jpg", "/usr/share/backgrounds/gnome/licorice-d.webp", kGnome, kGnomePkg},
    {1, "abstract_grid_day.jpg", "/usr/share/backgrounds/gnome/grid-l.webp", kGnome, kGnomePkg},
    {1, "abstract_grid_night.jpg", "/usr/share/backgrounds/gnome/grid-d.webp", kGnome, kGnomePkg},
    {1, "abstract_truchet_day.jpg", "/usr/share/backgrounds/gnome/truchet-l.webp", kGnome, kGnomePkg},
    {1, "abstract_truchet_night.jpg", "/usr/share/backgrounds/gnome/truchet-d.webp", kGnome, kGnomePkg},
};

constexpr int kCategories = 5;

// A decoded picture as an opaque ARGB32 cairo surface; null on failure.
cairo_surface_t* DecodeJpeg(const std::string& path, int minW, int minH)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return nullptr;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    // Decode at the smallest power-of-two reduction that still covers the largest size.
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    for (int d : {8, 4, 2}) {
        if (static_cast<int>(cinfo.image_width) / d >= minW && static_cast<int>(cinfo.image_height) / d >= minH) {
            cinfo.scale_denom = d;
            break;
        }
    }
    cairo_surface_t* s = DecodeJpegRows(&cinfo);
    std::fclose(f);
    return s;
}

cairo_surface_t* DecodeWebp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0;
    uint8_t* px = WebPDecodeBGRA(bytes.data(), bytes.size(), &w, &h);
    if (!px)
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(data + y * stride);
        const uint8_t* src = px + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            uint32_t b = src[x * 4], g = src[x * 4 + 1], r = src[x * 4 + 2], a = src[x * 4 + 3];
            out[x] = (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255);
        }
    }
    WebPFree(px);
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* Decode(const std::string& path, int minW, int minH)
{
    std::string ext = std::filesystem::path(path).extension().string();
    if (ext == ".jpg" || ext == ".jpeg")
        return DecodeJpeg(path, minW, minH);
    if (ext == ".webp")
        return DecodeWebp(path);
    if (ext == ".png") {
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        return s;
    }
    return nullptr;
}

void StoreJpeg(Canvas& c, int quality, std::vector<uint8_t>* out)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = c.w;
    cinfo.image_height = c.h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    const uint32_t* px = c.Pixels();
    const int stride = c.Stride() / 4;
    std::vector<uint8_t> row(static_cast<size_t>(c.w) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint32_t* in = px + cinfo.next_scanline * stride;
        for (int x = 0; x < c.w; ++x) {
            row[x * 3] = (in[x] >> 16) & 0xFF;
            row[x * 3 + 1] = (in[x] >> 8) & 0xFF;
            row[x * 3 + 2] = in[x] & 0xFF;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    out->assign(mem, mem + size);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
}

// The source's centre cropped to the target's aspect and scaled onto a white ground.
void Fit(cairo_surface_t* src, Canvas& c)
{
    const double sw = cairo_image_surface_get_width(src), sh = cairo_image_surface_get_height(src);
    const double target = double(c.w) / c.h;
    double cw = sw, ch = sh;
    if (sw / sh > target)
        cw = sh * target;
    else
        ch = sw / target;
    cairo_set_source_rgb(c.cr, 1, 1, 1);
    cairo_paint(c.cr);
    cairo_save(c.cr);
    cairo_scale(c.cr, c.w / cw, c.h / ch);
    cairo_set_source_surface(c.cr, src, -(sw - cw) / 2, -(sh - ch) / 2);
    cairo_pattern_set_filter(cairo_get_source(c.cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(c.cr), CAIRO_EXTEND_PAD);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
}

// One of PictureSizes() for this picture: a wide one keeps the width at 16:9.
PictureSize SizeOf(const PictureSource& src, const PictureSize& size)
{
    PictureSize s = size;
    if (src.wide) s.h = s.w * 9 / 16;
    return s;
}

} // namespace

const std::vector<PictureSize>& PictureSizes()
{
    // The play size is cut at full size: the finished picture must lie inside the play
    // rectangle of the smallest video mode (1024 x 768 less 50 pixels on each side), clear of
    // the score plate above and the tool bar below, in 4:3 and in 16:9 alike.
    static const std::vector<PictureSize> sizes = {
        {"C_NAME_PACK_IMAGE_PREV", 256, 192, 90},
        {"C_NAME_PACK_IMAGE_SMAL", 768, 576, 88},
        {"packs/mid_pack", 1280, 960, 86},
        {"packs/hi_pack", 1600, 1200, 86},
    };
    return sizes;
}

std::vector<PictureCategory> PictureCatalogue(int minimum)
{
    std::vector<PictureCategory> cats(kCategories);
    for (const Wallpaper& w : kWallpapers) {
        if (!std::filesystem::exists(w.path))
            continue;
        cats[w.category].pictures.push_back({w.entry, w.path, w.package, w.licence, -1, w.wide});
    }
    int next = 0;
    const int drawn = DrawnPictureCount();
    // Categories without wallpapers hold drawn pictures; every category is topped up from
    // the drawn designs, each used once and then again with other random choices.
    for (int k = 0; k < kCategories; ++k) {
        int want = std::max(minimum, k >= 2 ? (drawn + 1) / 2 : 0);
        while (static_cast<int>(cats[k].pictures.size()) < want) {
            int idx = next++;
            PictureSource p;
            p.entry = DrawnPictureName(idx) + ".jpg";
            p.licence = "drawn by the asset generator";
            p.drawn = idx;
            cats[k].pictures.push_back(p);
        }
    }
    return cats;
}

bool MakePicture(const PictureSource& src, std::vector<std::vector<uint8_t>>* out, std::string* error)
{
    const PictureSize largest = SizeOf(src, PictureSizes().back());
    cairo_surface_t* image = nullptr;
    if (src.drawn >= 0) {
        Canvas big(largest.w, largest.h);
        DrawPicture(big, src.drawn);
        image = cairo_surface_reference(big.surface);
    } else {
        image = Decode(src.path, largest.w, largest.h);
        if (!image) {
            *error = "cannot read " + src.path;
            return false;
        }
    }
    out->clear();
    for (const PictureSize& size : PictureSizes()) {
        const PictureSize s = SizeOf(src, size);
        Canvas c(s.w, s.h);
        Fit(image, c);
        out->emplace_back();
        StoreJpeg(c, s.quality, &out->back());
    }
    cairo_surface_destroy(image);
    return true;
}

std::vector<uint8_t> JpegOf(Canvas& c, int quality)
{
    std::vector<uint8_t> out;
    StoreJpeg(c, quality, &out);
    return out;
}

std::string CatalogueXml(const std::vector<PictureCategory>& cats)
{
    // Piece counts that a 4:3 picture gives back exactly (m pieces on the shorter side), and
    // every third picture lets the pieces turn.
    static const int counts[] = {12, 20, 35, 48, 63, 88, 108, 130, 192};
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<puzzles>\n";
    int n = 0;
    for (size_t k = 0; k < cats.size(); ++k) {
        xml += "\t<category>\n";
        for (const PictureSource& p : cats[k].pictures) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%d", counts[n % 9]);
            xml += "\t\t<picture adrSm=\"" + XmlText(p.entry) + "\" amount=\"" + buf + "\" rot=\"" +
                   (n % 3 == 2 ? "true" : "false") + "\" adrFm=\"" + XmlText(p.entry) + "\"/>\n";
            ++n;
        }
        xml += "\t</category>\n";
    }
    xml += "</puzzles>\n";
    return xml;
}

std::string CreditsText(const std::vector<PictureCategory>& cats)
{
    std::string text = "Puzzle pictures: where each one comes from and its licence.\n"
                       "Picture\tSource\tDebian package\tLicence\n";
    for (const PictureCategory& c : cats)
        for (const PictureSource& p : c.pictures)
            text += p.entry + "\t" + (p.path.empty() ? "-" : p.path) + "\t" + (p.package.empty() ? "-" : p.package) +
                    "\t" + p.licence + "\n";
    text += "\nThe full licence terms of each package are in /usr/share/doc/<package>/copyright.\n";
    return text;
}

} // namespace assetgen
