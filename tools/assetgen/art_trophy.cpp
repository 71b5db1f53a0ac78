// Trophy medals: one emblem per kind on a round medal whose metal rises with the level
// (bronze, silver, gold, then platinum and ruby), with one star per level. Depends on art.h.
#include "tools/assetgen/art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

struct Metal {
    Rgb light, dark;
};

Metal MetalOf(int level)
{
    switch (level) {
    case 1: return {Hex(0xF2C29A), Hex(0x8A4E22)};
    case 2: return {Hex(0xFFFFFF), Hex(0x8C94A0)};
    case 3: return {Hex(0xFFF1B0), Hex(0xB07D16)};
    case 4: return {Hex(0xF4FBFF), Hex(0x5E88A6)};
    case 5: return {Hex(0xFFD0D8), Hex(0x9A1E3A)};
    default: return {Hex(0xE8D8FF), Hex(0x5A2E8A)};
    }
}

void Hourglass(cairo_t* cr, double cx, double cy, double s)
{
    cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.42, s * 0.6, s * 0.08);
    cairo_rectangle(cr, cx - s * 0.3, cy + s * 0.34, s * 0.6, s * 0.08);
    cairo_fill(cr);
    cairo_move_to(cr, cx - s * 0.24, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.24, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.04, cy);
    cairo_line_to(cr, cx + s * 0.24, cy + s * 0.34);
    cairo_line_to(cr, cx - s * 0.24, cy + s * 0.34);
    cairo_line_to(cr, cx - s * 0.04, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Clock(cairo_t* cr, double cx, double cy, double s)
{
    cairo_set_line_width(cr, s * 0.1);
    Circle(cr, cx, cy, s * 0.36);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - s * 0.24);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + s * 0.16, cy + s * 0.08);
    cairo_stroke(cr);
}

void Shuffle(cairo_t* cr, double cx, double cy, double s)
{
    // Two pictures, one behind the other.
    cairo_set_line_width(cr, s * 0.08);
    cairo_rectangle(cr, cx - s * 0.36, cy - s * 0.34, s * 0.5, s * 0.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - s * 0.12, cy - s * 0.08, s * 0.5, s * 0.42);
    cairo_fill(cr);
}

void Owl(cairo_t* cr, double cx, double cy, double s)
{
    // An owl: body, ear tufts; eyes are cut out.
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.36);
    cairo_line_to(cr, cx - s * 0.14, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.14, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.36);
    cairo_curve_to(cr, cx + s * 0.42, cy, cx + s * 0.34, cy + s * 0.42, cx, cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.34, cy + s * 0.42, cx - s * 0.42, cy, cx - s * 0.3, cy - s * 0.36);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Circle(cr, cx - s * 0.13, cy - s * 0.06, s * 0.1);
    Circle(cr, cx + s * 0.13, cy - s * 0.06, s * 0.1);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Crown(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - s * 0.38, cy + s * 0.26);
    cairo_line_to(cr, cx - s * 0.42, cy - s * 0.22);
    cairo_line_to(cr, cx - s * 0.18, cy);
    cairo_line_to(cr, cx, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.18, cy);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.38, cy + s * 0.26);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - s * 0.38, cy + s * 0.3, s * 0.76, s * 0.1);
    cairo_fill(cr);
}

void Stack(cairo_t* cr, double cx, double cy, double s)
{
    // Three pieces stacked: the collector.
    IconPiece(cr, cx - s * 0.18, cy + s * 0.14, s * 0.5);
    IconPiece(cr, cx + s * 0.18, cy + s * 0.14, s * 0.5);
    IconPiece(cr, cx, cy - s * 0.2, s * 0.5);
}

void Emblem(cairo_t* cr, int kind, double cx, double cy, double s)
{
    switch (kind) {
    case 0: Stack(cr, cx, cy, s); break;
    case 1: IconPiece(cr, cx, cy, s * 0.95); break;
    case 2: Hourglass(cr, cx, cy, s); break;
    case 3: Clock(cr, cx, cy, s); break;
    case 4: Shuffle(cr, cx, cy, s); break;
    case 5: Owl(cr, cx, cy, s); break;
    default: Crown(cr, cx, cy, s); break;
    }
}

const Rgb kKindColour[7] = {Hex(0x3E7FC0), Hex(0xC0463A), Hex(0x3F9A55), Hex(0x7A55A8),
                            Hex(0xD08A2A), Hex(0x2E8C8C), Hex(0xB0306A)};

} // namespace

void DrawTrophy(Canvas& c, int kind, int level)
{
    cairo_t* cr = c.cr;
    const double s = c.w, cx = s / 2, cy = s / 2, r = s * 0.46;
    const Metal m = MetalOf(kind == 6 ? 3 : level);
    Shadow(c, [&](cairo_t* p) { Circle(p, cx, cy, r - 2); }, 1, 3, 4, 0.5);
    // Scalloped metal rim.
    cairo_new_sub_path(cr);
    const int bumps = 24;
    for (int i = 0; i <= bumps * 4; ++i) {
        double a = i * 2 * M_PI / (bumps * 4);
        double rr = r - (std::cos(a * bumps) * 0.5 + 0.5) * s * 0.025;
        double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    RadialGradient(cr, cx - r * 0.4, cy - r * 0.5, r * 1.7, m.light, m.dark);
    cairo_fill(cr);
    // Enamel field in the kind's colour.
    const double fr = r * 0.74;
    Circle(cr, cx, cy, fr);
    Rgb kc = kKindColour[kind];
    RadialGradient(cr, cx - fr * 0.3, cy - fr * 0.4, fr * 1.5, Scale(kc, 1.35), Scale(kc, 0.6));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The emblem in the metal's light colour with a dark under-shadow.
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    Emblem(cr, kind, cx + 1.2, cy - s * 0.03 + 1.6, s * 0.44);
    cairo_restore(cr);
    cairo_save(cr);
    SetRgb(cr, Mix(m.light, Hex(0xFFFFFF), 0.3));
    Emblem(cr, kind, cx, cy - s * 0.03, s * 0.44);
    cairo_restore(cr);
    // Stars along the bottom of the field: one per level.
    const int stars = kind == 6 ? 0 : level;
    for (int i = 0; i < stars; ++i) {
        double a = M_PI / 2 + (i - (stars - 1) / 2.0) * 0.32;
        double sx = cx + std::cos(a) * fr * 0.8, sy = cy + std::sin(a) * fr * 0.8;
        Star(cr, sx, sy, s * 0.06, s * 0.026, 5);
        SetRgb(cr, Hex(0xFFE680));
        cairo_fill_preserve(cr);
        SetRgb(cr, Hex(0x7A5200));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Gloss.
    cairo_save(cr);
    Circle(cr, cx, cy, r);
    cairo_clip(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - r, 0, cy);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.35);
    cairo_scale(cr, 1.0, 0.6);
    Circle(cr, 0, 0, r * 0.85);
    cairo_restore(cr);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(gloss);
}

} // namespace assetgen
