// Pictures of the main menu and the book: the wooden table, the screen border, the top and
// bottom panels with their round buttons, the corner ornaments, plates and shadows, the
// pointer, the book's tabs and page buttons, and the fifteen book parts. Depends on art.h.
#include "tools/assetgen/art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void DrawTable(Canvas& c)
{
    cairo_surface_t* wood = WoodTexture(c.w, c.h, 909, Hex(0x6A4125), Hex(0xB07A4A), true);
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    FillPattern(c.cr, wood);
    cairo_surface_destroy(wood);
}

void DrawBorder(Canvas& c)
{
    // Only the left half is shown, stretched along each screen edge; it is symmetric so that
    // it reads the same on all four sides: a dark wooden trim with a light bead in the middle.
    cairo_t* cr = c.cr;
    const double half = c.w / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, half, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 0.16, 0.09, 0.04, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 0.42, 0.26, 0.13, 1.0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.85, 0.66, 0.38, 1.0);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.42, 0.26, 0.13, 1.0);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0.16, 0.09, 0.04, 0.95);
    cairo_rectangle(cr, 0, 0, half, c.h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawTopPanel(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A plank hanging from the top edge with a paper label on it for the greeting.
    Shadow(c, [&](cairo_t* s) { RoundRect(s, 8, -20, w - 16, h - 8 + 20, 18); }, 0, 3, 6, 0.5);
    Plank(cr, 8, -20, w - 16, h - 8 + 20, 18, 1001);
    // The greeting is centred on the line int(int(0.4 h + 5) x 0.8), 30 for a picture 84 high.
    const double line = static_cast<int>(static_cast<int>(h * 0.4 + 5) * 0.8);
    PaperCard(c, 40, line - 24, w - 80, 48, 12, 1002, kPaper, 0.45);
    SetRgb(cr, kGold, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double x : {24.0, w - 24}) {
        Circle(cr, x, h * 0.42, 5);
        RadialGradient(cr, x - 1.5, h * 0.42 - 1.5, 6, kGoldLight, Scale(kGold, 0.6));
        cairo_fill(cr);
    }
}

void DrawPlayerPlate(Canvas& c)
{
    // The caption is drawn centred 16 pixels below the picture's centre, from 43 pixels left of
    // it: the plaque lies around that line in the lower part of the picture (where the book may
    // cover its bottom rim), and a person sits left of the caption.
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h, body = 48, top = h / 2 + 16 - body / 2;
    Plaque(cr, 2, top, w - 4, body, body * 0.4, 1003);
    SetRgb(cr, kWoodDark);
    IconPerson(cr, w / 2 - 43 - body * 0.45, top + body / 2 - 3, body * 0.56);
}

void DrawBottomPanel(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    Shadow(c, [&](cairo_t* s) { RoundRect(s, 10, 14, w - 20, h - 14 + 30, 24); }, 0, -2, 8, 0.55);
    Plank(cr, 10, 14, w - 20, h - 14 + 30, 24, 1004);
    // A groove along the shelf's top.
    cairo_rectangle(cr, 34, 24, w - 68, 3);
    SetRgb(cr, kWoodDark, 0.7);
    cairo_fill(cr);
}

static void MenuButton(Canvas& c, Rgb face, IconFn icon)
{
    RoundButtonStrip(c, face, icon, 0.55);
}

void DrawMenuTrophy(Canvas& c) { MenuButton(c, kGold, IconCup); }
void DrawMenuTop(Canvas& c) { MenuButton(c, kPlum, IconPodium); }
void DrawMenuScore(Canvas& c) { MenuButton(c, kTeal, IconList); }
void DrawMenuPlay(Canvas& c) { MenuButton(c, kGreen, IconPlay); }
void DrawMenuCut(Canvas& c) { MenuButton(c, kBlue, IconGrid); }
void DrawMenuExit(Canvas& c) { MenuButton(c, kRed, IconDoor); }
void DrawMenuSettings(Canvas& c) { MenuButton(c, kWoodLight, IconGear); }

void DrawPencils(Canvas& c)
{
    // Three pencils lying towards the bottom-left corner. The screen border covers the outer
    // 32 pixels of both screen edges, so the pencils start inside that band.
    cairo_t* cr = c.cr;
    const Rgb colours[3] = {kRed, kBlue, kGreen};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 48 + i * 26, c.h - 46 - i * 12);
        cairo_rotate(cr, -1.18 + i * 0.15);
        const double len = c.h * 0.76 - i * 30, wd = 22;
        cairo_rectangle(cr, 4, -wd / 2 + 5, len, wd);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, -wd / 2, len, wd);
        VGradient(cr, -wd / 2, wd / 2, Scale(colours[i], 1.3), Scale(colours[i], 0.7));
        cairo_fill(cr);
        cairo_rectangle(cr, len - 16, -wd / 2, 16, wd);
        VGradient(cr, -wd / 2, wd / 2, Hex(0xF0D8A0), Hex(0xB09060));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, -wd / 2, 14, wd);
        VGradient(cr, -wd / 2, wd / 2, Hex(0xE0E0E0), Hex(0x909090));
        cairo_fill(cr);
        // The sharpened tip.
        cairo_move_to(cr, len, -wd / 2);
        cairo_line_to(cr, len + 30, 0);
        cairo_line_to(cr, len, wd / 2);
        cairo_close_path(cr);
        SetRgb(cr, Hex(0xE8C890));
        cairo_fill(cr);
        cairo_move_to(cr, len + 20, -wd / 6);
        cairo_line_to(cr, len + 30, 0);
        cairo_line_to(cr, len + 20, wd / 6);
        cairo_close_path(cr);
        SetRgb(cr, Scale(colours[i], 0.6));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void DrawTeacup(Canvas& c)
{
    // The screen border covers the outer 32 pixels of the right and bottom screen edges, so the
    // cup and saucer keep inside that band.
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    const double cx = w * 0.43, base = h - 60;
    // Saucer.
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, 1.0, 0.3);
    Circle(cr, 4, 14, w * 0.36);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Circle(cr, 0, 0, w * 0.36);
    RadialGradient(cr, -w * 0.1, -w * 0.1, w * 0.45, Hex(0xFFFFFF), Hex(0xD8D2C8));
    cairo_fill(cr);
    cairo_restore(cr);
    // Cup body with a handle.
    const double top = base - h * 0.42, cw = w * 0.5;
    cairo_set_line_width(cr, 12);
    SetRgb(cr, Hex(0xE8E2D8));
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + cw / 2, top + h * 0.16, h * 0.09, -M_PI / 2, M_PI / 2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - cw / 2, top);
    cairo_line_to(cr, cx + cw / 2, top);
    cairo_curve_to(cr, cx + cw / 2, top + h * 0.3, cx + cw * 0.3, base - 6, cx, base - 6);
    cairo_curve_to(cr, cx - cw * 0.3, base - 6, cx - cw / 2, top + h * 0.3, cx - cw / 2, top);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - cw / 2, 0, cx + cw / 2, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.82, 0.78);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.72, 0.68);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A red band and the tea.
    cairo_rectangle(cr, cx - cw / 2 + 3, top + h * 0.06, cw - 6, 6);
    SetRgb(cr, kRed);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, 1.0, 0.22);
    Circle(cr, 0, 0, cw / 2);
    SetRgb(cr, Hex(0xF4F0EA));
    cairo_fill(cr);
    Circle(cr, 0, 0, cw / 2 - 5);
    RadialGradient(cr, 0, 0, cw / 2, Hex(0xB0652A), Hex(0x6A3510));
    cairo_fill(cr);
    cairo_restore(cr);
    // Steam.
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -1; i <= 1; ++i) {
        double x = cx + i * 20;
        cairo_move_to(cr, x, top - 14);
        cairo_curve_to(cr, x - 12, top - 40, x + 12, top - 60, x, top - 90);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_stroke(cr);
    }
}

void DrawWhitePlain(Canvas& c)
{
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    cairo_set_source_rgb(c.cr, 1, 1, 1);
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, 0.5, 0.5, c.w - 1, c.h - 1);
    cairo_set_source_rgba(c.cr, 0.85, 0.82, 0.76, 1);
    cairo_set_line_width(c.cr, 1);
    cairo_stroke(c.cr);
}

void DrawShadow(Canvas& c)
{
    const double m = c.w * 0.16;
    Shadow(c, [&](cairo_t* cr) { cairo_rectangle(cr, m, m, c.w - 2 * m, c.h - 2 * m); }, 0, 0,
           static_cast<int>(m), 0.7);
}

void DrawCursor(Canvas& c)
{
    cairo_t* cr = c.cr;
    auto arrow = [](cairo_t* p) {
        cairo_move_to(p, 2, 2);
        cairo_line_to(p, 2, 24);
        cairo_line_to(p, 8, 19);
        cairo_line_to(p, 12, 28);
        cairo_line_to(p, 16, 26);
        cairo_line_to(p, 12, 17.5);
        cairo_line_to(p, 20, 17.5);
        cairo_close_path(p);
    };
    Shadow(c, arrow, 1.5, 2, 3, 0.5);
    arrow(cr);
    VGradient(cr, 2, 28, Hex(0xFFFBEA), Hex(0xF1D27A));
    cairo_fill_preserve(cr);
    SetRgb(cr, Hex(0x4A2A10));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void DrawTab(Canvas& c)
{
    // A bookmark tab; its disabled frame marks the current tab, drawn bright and pulled out.
    ButtonStrip(c, [](cairo_t* cr, int w, int h) {
        const double x = w * 0.04, y = h * 0.12, tw = w * 0.9, th = h * 0.76;
        cairo_move_to(cr, x + th * 0.3, y);
        cairo_line_to(cr, x + tw, y);
        cairo_line_to(cr, x + tw, y + th);
        cairo_line_to(cr, x + th * 0.3, y + th);
        cairo_curve_to(cr, x - th * 0.05, y + th, x - th * 0.05, y, x + th * 0.3, y);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 2, 3);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        VGradient(cr, y, y + th, Hex(0xFFF3CF), Hex(0xF0CF86));
        cairo_fill_preserve(cr);
        SetRgb(cr, Hex(0x9A6A2A));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        RoundRect(cr, x + 8, y + 5, tw - 12, th - 10, th * 0.3);
        SetRgb(cr, Hex(0xB98A40), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }, FourthFrame::Selected);
}

void DrawPageNext(Canvas& c) { RoundButtonStrip(c, kWoodLight, IconArrowRight, 0.62); }
void DrawPagePrev(Canvas& c) { RoundButtonStrip(c, kWoodLight, IconArrowLeft, 0.62); }
void DrawTrash(Canvas& c) { RoundButtonStrip(c, kRed, IconTrash, 0.58); }

// The book. Column widths: outer 20, pages 128, spine 48; row heights: 20, 128, 20. The outer
// 12 pixels are the leather cover, then 8 lines of page edges; the inner parts are paper. The
// middle parts repeat at their own size, so the paper repeats every 128 pixels; the spine's
// paper continues into the right page's middle part that follows it.
static constexpr int kCover = 12;
static constexpr int kEdge = 8;

static Rgb PaperAt(int x, int y)
{
    double n = Fbm(x / 128.0 * 16, y / 128.0 * 16, 3, 16, 1111);
    double f = Noise(x / 128.0 * 64, y / 128.0 * 8, 64, 8, 1112);
    return Scale(kPaper, 1.0 + (n - 0.5) * 0.1 + (f - 0.5) * 0.06);
}

static Rgb CoverAt(int x, int y)
{
    double n = Fbm(x / 64.0 * 16, y / 64.0 * 16, 3, 16, 1113);
    return Scale(Hex(0x7A3B22), 0.85 + 0.3 * n);
}

// Distance inside the book for an outer column/row: how far a pixel lies from the outer edge
// (0 at the edge) or a large number for inner parts.
void DrawBookPart(Canvas& c, int column, int row)
{
    uint32_t* px = c.Pixels();
    const int stride = c.Stride() / 4;
    const int w = c.w, h = c.h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances from the outer cover edge along each axis (large when not at an edge).
            int dx = 1000, dy = 1000;
            if (column == 1)
                dx = x;
            if (column == 5)
                dx = w - 1 - x;
            if (row == 1)
                dy = y;
            if (row == 3)
                dy = h - 1 - y;
            // Rounded outer corner of the cover.
            const int r = 14;
            bool outside = false;
            if (dx < r && dy < r) {
                double ddx = r - dx - 0.5, ddy = r - dy - 0.5;
                outside = ddx * ddx + ddy * ddy > r * r;
            }
            int d = std::min(dx, dy);
            Rgb col;
            double a = 1.0;
            if (outside) {
                a = 0.0;
                col = {0, 0, 0};
            } else if (d < kCover) {
                col = CoverAt(x, y);
                if (d < 2)
                    col = Scale(col, 0.6);
            } else if (d < kCover + kEdge) {
                // Page edges: thin alternating lines.
                int k = d - kCover;
                col = (k % 2 == 0) ? Hex(0xE9DAB8) : Hex(0xCDB98F);
            } else {
                col = PaperAt(column == 3 ? x + 128 - w : x, y);
            }
            if (column == 3 && a > 0 && d >= kCover) {
                // The gutter: a shadow towards the fold in the middle of the spine column.
                double t = std::abs(x - (w - 1) / 2.0) / (w / 2.0);
                double shade = 0.55 + 0.45 * std::pow(std::clamp(t, 0.0, 1.0), 0.6);
                col = Scale(col, shade);
            }
            auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(v * a, 0.0, 1.0) * 255 + 0.5); };
            px[y * stride + x] = (ch(1.0) << 24) | (ch(col.r) << 16) | (ch(col.g) << 8) | ch(col.b);
        }
    cairo_surface_mark_dirty(c.surface);
}

} // namespace assetgen
