// The launcher's pictures: background, background while the game starts, highlighted play
// button, side picture, animated busy bar and icon, drawn with the asset generator's paint
// helpers and palette (text through cairo and fontconfig). BMP written here (24-bit,
// bottom-up rows), GIF through giflib.
// Usage: launcherart ADDONS_DIR
#include "tools/assetgen/art.h"
#include "tools/assetgen/paint.h"

#include <fontconfig/fontconfig.h>
#include <gif_lib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace assetgen;

namespace {

// Client size and control places the shipped toolbar.ini uses.
constexpr int kW = 478;
constexpr int kH = 288;
constexpr int kPlayX = 171, kPlayY = 204, kPlayW = 139, kPlayH = 52;
constexpr int kLinkY = 266, kLinkH = 16;
constexpr int kEulaX = 12, kPrivacyRight = 466;

// The canvas's pixel at (x, y) over white, as 8-bit R, G, B.
void PixelRgb(Canvas& c, int x, int y, uint8_t rgb[3])
{
    cairo_surface_flush(c.surface);
    const uint32_t p = c.Pixels()[y * (c.Stride() / 4) + x];
    const unsigned a = p >> 24;
    for (int i = 0; i < 3; ++i) {
        const unsigned v = (p >> (16 - 8 * i)) & 0xFF;
        rgb[i] = static_cast<uint8_t>(v + (255 - a));
    }
}

bool WriteBmp(Canvas& c, const std::string& path)
{
    const int row = (c.w * 3 + 3) & ~3;
    const uint32_t data = static_cast<uint32_t>(row * c.h);
    std::vector<uint8_t> out(54 + data, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + data);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(c.w));
    put32(22, static_cast<uint32_t>(c.h));
    out[26] = 1;
    out[28] = 24;
    put32(34, data);
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < c.h; ++y) {
        uint8_t* dst = out.data() + 54 + static_cast<size_t>(c.h - 1 - y) * row;
        for (int x = 0; x < c.w; ++x) {
            uint8_t rgb[3];
            PixelRgb(c, x, y, rgb);
            dst[x * 3] = rgb[2];
            dst[x * 3 + 1] = rgb[1];
            dst[x * 3 + 2] = rgb[0];
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

void Text(cairo_t* cr, const char* text, double x, double y, double size, bool bold, Rgb colour)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    SetRgb(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

double TextWidth(cairo_t* cr, const char* text, double size, bool bold)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    return e.x_advance;
}

// An underlined link text with its left edge at x and baseline at y.
void Link(cairo_t* cr, const char* text, double x, double y)
{
    const Rgb ink = Scale(kBlue, 0.8);
    Text(cr, text, x, y, 11, false, ink);
    SetRgb(cr, ink);
    cairo_rectangle(cr, x, y + 2, TextWidth(cr, text, 11, false), 1);
    cairo_fill(cr);
}

// The paper and the title both backgrounds share; the row of pieces only where nothing is
// drawn over it.
void Backdrop(Canvas& c, bool pieces)
{
    PaperCard(c, 0, 0, kW, kH, 0, 71, kPaper, 0.5);
    WindowFrame(c, 0, 7, 8, 72);
    cairo_t* cr = c.cr;
    Text(cr, "Tovrina", 26, 74, 44, true, kInk);
    Text(cr, "Пазлы для всей семьи", 30, 100, 15, false, Scale(kInk, 1.4));
    // A row of small pieces under the title.
    const Rgb colours[] = {kRed, kGold, kGreen, kBlue, kPlum};
    for (int i = 0; pieces && i < 5; ++i) {
        const int tab[4] = {i % 2 ? 1 : -1, 1, i % 2 ? -1 : 1, -1};
        cairo_new_path(cr);
        PiecePath(cr, 32 + i * 34, 120, 24, tab);
        SetRgb(cr, colours[i]);
        cairo_fill_preserve(cr);
        SetRgb(cr, Scale(colours[i], 0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// The play button: a wooden plank with the caption, brighter and glowing when highlighted.
void PlayButton(cairo_t* cr, double x, double y, bool active)
{
    if (active) {
        for (int i = 4; i >= 1; --i) {
            RoundRect(cr, x + 2 - i, y + 2 - i, kPlayW - 4 + 2 * i, kPlayH - 4 + 2 * i, 14 + i);
            SetRgb(cr, kGoldLight, 0.18);
            cairo_fill(cr);
        }
    }
    Plank(cr, x + 4, y + 5, kPlayW - 8, kPlayH - 10, 12, active ? 81 : 82);
    RoundRect(cr, x + 10, y + 11, kPlayW - 20, kPlayH - 22, 8);
    SetRgb(cr, active ? kGold : Mix(kPaperShade, kWoodMid, 0.35));
    cairo_fill(cr);
    const char* caption = "ИГРАТЬ";
    const double tw = TextWidth(cr, caption, 17, true);
    Text(cr, caption, x + (kPlayW - tw) / 2, y + kPlayH / 2 + 6, 17, true, active ? kCream : Scale(kInk, 1.2));
}

void Background(Canvas& c)
{
    Backdrop(c, true);
    PlayButton(c.cr, kPlayX, kPlayY, false);
    Link(c.cr, "Лицензионное соглашение", kEulaX + 2, kLinkY + kLinkH - 5);
    const char* privacy = "Политика конфиденциальности";
    Link(c.cr, privacy, kPrivacyRight - 2 - TextWidth(c.cr, privacy, 11, false), kLinkY + kLinkH - 5);
}

void StartingBackground(Canvas& c)
{
    Backdrop(c, false);
    const char* text = "Игра запускается…";
    const double tw = TextWidth(c.cr, text, 14, false);
    Text(c.cr, text, (kW - tw) / 2, kH / 2 - 16, 14, false, kInk);
}

void PlayActive(Canvas& c)
{
    // The highlighted button lies over the background: the same paper behind it.
    Canvas back(kW, kH);
    Background(back);
    c.Paint(back.surface, -kPlayX, -kPlayY);
    PlayButton(c.cr, 0, 0, true);
}

// A ginger cat sitting on a paper card, a puzzle piece at its paws.
void Cat(Canvas& c)
{
    PaperCard(c, 0, 0, c.w, c.h, 14, 91, kCream, 0.4);
    cairo_t* cr = c.cr;
    const Rgb fur = Hex(0xE08A3C);
    const Rgb dark = Scale(fur, 0.62);
    const double cx = c.w / 2.0;
    // Tail.
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, dark);
    cairo_move_to(cr, cx + 40, 165);
    cairo_curve_to(cr, cx + 80, 160, cx + 78, 110, cx + 60, 95);
    cairo_stroke(cr);
    // Body and head.
    cairo_save(cr);
    cairo_translate(cr, cx, 132);
    cairo_scale(cr, 1.0, 1.15);
    Circle(cr, 0, 0, 44);
    cairo_restore(cr);
    RadialGradient(cr, cx - 15, 110, 70, Scale(fur, 1.15), Scale(fur, 0.85));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 14, 50);
        cairo_line_to(cr, cx + side * 36, 26);
        cairo_line_to(cr, cx + side * 38, 60);
        cairo_close_path(cr);
        SetRgb(cr, fur);
        cairo_fill(cr);
    }
    Circle(cr, cx, 68, 32);
    RadialGradient(cr, cx - 10, 55, 45, Scale(fur, 1.2), fur);
    cairo_fill(cr);
    // Stripes on the forehead.
    SetRgb(cr, dark);
    cairo_set_line_width(cr, 3);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 8, 38);
        cairo_line_to(cr, cx + i * 6, 50);
        cairo_stroke(cr);
    }
    // Eyes, nose and whiskers.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 12, 66);
        cairo_scale(cr, 1.0, 1.3);
        Circle(cr, 0, 0, 5);
        cairo_restore(cr);
        SetRgb(cr, kGreen);
        cairo_fill(cr);
        Circle(cr, cx + side * 12, 66, 2);
        SetRgb(cr, Hex(0x202020));
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        SetRgb(cr, Hex(0x4A3020));
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, cx + side * 10, 80 + k * 2);
            cairo_line_to(cr, cx + side * 40, 76 + k * 7);
            cairo_stroke(cr);
        }
    }
    cairo_move_to(cr, cx - 4, 76);
    cairo_line_to(cr, cx + 4, 76);
    cairo_line_to(cr, cx, 81);
    cairo_close_path(cr);
    SetRgb(cr, kRed);
    cairo_fill(cr);
    // The piece between the paws.
    const int tab[4] = {1, -1, 1, 1};
    cairo_new_path(cr);
    PiecePath(cr, cx - 16, 140, 32, tab);
    SetRgb(cr, kBlue);
    cairo_fill_preserve(cr);
    SetRgb(cr, Scale(kBlue, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 22, 176);
        cairo_scale(cr, 1.4, 1.0);
        Circle(cr, 0, 0, 8);
        cairo_restore(cr);
        SetRgb(cr, Scale(fur, 1.1));
        cairo_fill(cr);
    }
}

void Icon(Canvas& c)
{
    cairo_t* cr = c.cr;
    SetRgb(cr, kCream);
    cairo_paint(cr);
    const int tab[4] = {1, 1, -1, -1};
    cairo_new_path(cr);
    PiecePath(cr, 6, 6, 18, tab);
    SetRgb(cr, kGold);
    cairo_fill_preserve(cr);
    SetRgb(cr, kWoodDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// One frame of the busy bar: a track with three pieces travelling along it.
void BusyFrame(Canvas& c, int frame, int frames)
{
    cairo_t* cr = c.cr;
    SetRgb(cr, kPaper);
    cairo_paint(cr);
    RoundRect(cr, 0.5, 0.5, c.w - 1, c.h - 1, 7);
    SetRgb(cr, kPaperShade);
    cairo_fill_preserve(cr);
    SetRgb(cr, kWoodMid);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const Rgb colours[] = {kRed, kGold, kGreen};
    const double span = c.w + 40.0;
    for (int i = 0; i < 3; ++i) {
        const double x = std::fmod(frame * span / frames + i * 14.0, span) - 30;
        RoundRect(cr, x, 3, 10, c.h - 6, 3);
        SetRgb(cr, colours[i]);
        cairo_fill(cr);
    }
}

bool WriteBusyGif(const std::string& path)
{
    constexpr int kFrames = 12, kBw = 120, kBh = 15;
    // A 6x6x6 colour cube: enough for a small bar of flat colours.
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    if (!map) return false;
    for (int i = 0; i < 256; ++i) {
        const int v = i < 216 ? i : 0;
        map->Colors[i] = {static_cast<GifByteType>(v / 36 * 51), static_cast<GifByteType>(v / 6 % 6 * 51),
                          static_cast<GifByteType>(v % 6 * 51)};
    }
    int err = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &err);
    if (!gif) {
        GifFreeMapObject(map);
        return false;
    }
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, kBw, kBh, 8, 0, map) == GIF_OK;
    // Loop for ever.
    GifByteType loop_id[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    GifByteType loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof loop_id, loop_id) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    std::vector<GifPixelType> line(kBw);
    for (int f = 0; ok && f < kFrames; ++f) {
        Canvas c(kBw, kBh);
        BusyFrame(c, f, kFrames);
        GraphicsControlBlock gcb{};
        gcb.DelayTime = 8;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const size_t n = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, kBw, kBh, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < kBh; ++y) {
            for (int x = 0; x < kBw; ++x) {
                uint8_t rgb[3];
                PixelRgb(c, x, y, rgb);
                line[x] = static_cast<GifPixelType>((rgb[0] + 25) / 51 * 36 + (rgb[1] + 25) / 51 * 6 + (rgb[2] + 25) / 51);
            }
            ok = EGifPutLine(gif, line.data(), kBw) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &err) == GIF_OK && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: launcherart ADDONS_DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    bool ok = true;
    {
        Canvas c(kW, kH);
        Background(c);
        ok = ok && WriteBmp(c, dir + "quillan_fon.bmp");
    }
    {
        Canvas c(kW, kH);
        StartingBackground(c);
        ok = ok && WriteBmp(c, dir + "quillan_fon2.bmp");
    }
    {
        Canvas c(kPlayW, kPlayH);
        PlayActive(c);
        ok = ok && WriteBmp(c, dir + "quillan_play_active.bmp");
    }
    {
        Canvas c(178, 193);
        Cat(c);
        ok = ok && WriteBmp(c, dir + "quillan_cat.bmp");
    }
    {
        Canvas c(32, 32);
        Icon(c);
        ok = ok && WriteBmp(c, dir + "quillan_icon.bmp");
    }
    ok = ok && WriteBusyGif(dir + "quillan_loading.gif");
    std::filesystem::permissions(dir + "quillan_loading.gif", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read, ec);
    // The caches behind cairo's text go, so a leak check sees only what is ours.
    cairo_debug_reset_static_data();
    FcFini();
    if (!ok) {
        std::fprintf(stderr, "launcherart: cannot write the pictures into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
