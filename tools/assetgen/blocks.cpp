// Building blocks shared by many pictures: the framed paper window, round buttons, paper
// plaques, ribbons and wooden planks. Depends on paint.h (cairo).
#include "tools/assetgen/art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

static void Bevel(cairo_t* cr, double width, double light, double dark)
{
    // Light from the top left: a light stroke shifted down-right, a dark one shifted up-left,
    // both clipped to the current path.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_save(cr);
    cairo_translate(cr, width * 0.5, width * 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, dark);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, -width * 0.5, -width * 0.5);
    cairo_set_source_rgba(cr, 1, 1, 0.9, light);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void Plank(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed)
{
    int tw = std::max(8, static_cast<int>(w)), th = std::max(8, static_cast<int>(h));
    cairo_surface_t* wood = WoodTexture(tw, th, seed, kWoodDark, kWoodLight, false);
    RoundRect(cr, x, y, w, h, radius);
    FillPattern(cr, wood, x, y, true);
    cairo_surface_destroy(wood);
    Bevel(cr, std::max(2.0, h / 14), 0.35, 0.45);
    RoundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void PaperCard(Canvas& c, double x, double y, double w, double h, double radius, uint32_t seed, Rgb base,
               double grain)
{
    cairo_surface_t* paper = PaperTexture(c.w, c.h, seed, base, grain);
    RoundRect(c.cr, x, y, w, h, radius);
    FillPattern(c.cr, paper, 0, 0, true);
    cairo_surface_destroy(paper);
}

void WindowFrame(Canvas& c, int margin, int frame, double radius, uint32_t seed)
{
    const double x = margin, y = margin, w = c.w - 2.0 * margin, h = c.h - 2.0 * margin;
    Shadow(c, [&](cairo_t* cr) { RoundRect(cr, x, y, w, h, radius); }, 0, margin * 0.4, margin, 0.55);

    cairo_t* cr = c.cr;
    cairo_surface_t* wood = WoodTexture(c.w, c.h, seed, kWoodDark, kWoodLight, false);
    RoundRect(cr, x, y, w, h, radius);
    FillPattern(cr, wood, 0, 0, true);
    cairo_surface_destroy(wood);
    Bevel(cr, frame * 0.35, 0.4, 0.5);

    // The paper sheet inside the frame.
    const double px = x + frame, py = y + frame, pw = w - 2.0 * frame, ph = h - 2.0 * frame;
    const double pr = std::max(4.0, radius - frame * 0.7);
    PaperCard(c, px, py, pw, ph, pr, seed + 11, kPaper, 0.5);
    // Warm shading towards the edges of the sheet.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* vignette = cairo_pattern_create_radial(c.w / 2.0, c.h / 2.0, std::min(pw, ph) * 0.3,
                                                            c.w / 2.0, c.h / 2.0, std::max(pw, ph) * 0.62);
    cairo_pattern_add_color_stop_rgba(vignette, 0, kPaperShade.r, kPaperShade.g, kPaperShade.b, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, kPaperShade.r * 0.85, kPaperShade.g * 0.8, kPaperShade.b * 0.7, 0.55);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    cairo_restore(cr);
    // Inner shadow under the frame.
    cairo_save(cr);
    cairo_clip(cr);
    RoundRect(cr, px - 3, py - 3, pw + 6, ph + 6, pr + 3);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgba(cr, 0.25, 0.12, 0.04, 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A thin gold rule a little inside the sheet.
    RoundRect(cr, px + 7, py + 7, pw - 14, ph - 14, std::max(2.0, pr - 5));
    SetRgb(cr, kGold, 0.65);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void RoundButton(cairo_t* cr, int w, int h, Rgb face, IconFn icon, double iconScale)
{
    const double cx = w / 2.0, cy = h / 2.0;
    const double r = std::min(w, h) / 2.0 * 0.84;
    // Drop shadow.
    for (int i = 3; i >= 1; --i) {
        Circle(cr, cx, cy + r * 0.06 * i, r + i * 0.6);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
        cairo_fill(cr);
    }
    // Wooden rim.
    Circle(cr, cx, cy, r);
    RadialGradient(cr, cx - r * 0.35, cy - r * 0.45, r * 1.6, kWoodLight, kWoodDark);
    cairo_fill(cr);
    // Face.
    const double fr = r * 0.8;
    Circle(cr, cx, cy, fr);
    RadialGradient(cr, cx - fr * 0.3, cy - fr * 0.4, fr * 1.5, Scale(face, 1.3), Scale(face, 0.7));
    cairo_fill(cr);
    Circle(cr, cx, cy, fr);
    cairo_set_source_rgba(cr, 0.15, 0.08, 0.02, 0.6);
    cairo_set_line_width(cr, std::max(1.0, r * 0.04));
    cairo_stroke(cr);
    // Gloss on the upper half.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - fr * 0.42);
    cairo_scale(cr, 1.0, 0.55);
    Circle(cr, 0, 0, fr * 0.72);
    cairo_restore(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - fr, 0, cy - fr * 0.05);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    if (!icon)
        return;
    const double s = fr * 2 * iconScale;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.0, 0.45);
    icon(cr, cx + s * 0.03, cy + s * 0.05, s);
    cairo_restore(cr);
    cairo_save(cr);
    SetRgb(cr, kCream);
    icon(cr, cx, cy, s);
    cairo_restore(cr);
}

void RoundButtonStrip(Canvas& c, Rgb face, IconFn icon, double iconScale)
{
    ButtonStrip(c, [face, icon, iconScale](cairo_t* cr, int w, int h) { RoundButton(cr, w, h, face, icon, iconScale); },
                FourthFrame::Grey);
}

void Plaque(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed)
{
    // Shadow, rim, then a paper face with a soft top light.
    RoundRect(cr, x + 1, y + 3, w - 2, h - 2, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Plank(cr, x, y, w, h - 2, radius, seed);
    const double inset = std::max(3.0, h * 0.1);
    cairo_surface_t* paper = PaperTexture(std::max(8, static_cast<int>(w)), std::max(8, static_cast<int>(h)), seed + 5,
                                          kPaper, 0.4);
    RoundRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 - 2 * inset, std::max(2.0, radius - inset));
    FillPattern(cr, paper, x, y, true);
    cairo_surface_destroy(paper);
    cairo_pattern_t* light = cairo_pattern_create_linear(0, y + inset, 0, y + h - inset);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0.5, 0.35, 0.15, 0.18);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

void Ribbon(Canvas& c, Rgb colour, double cx, double cy, double bandW, double bandH)
{
    cairo_t* cr = c.cr;
    const double x0 = cx - bandW / 2, x1 = cx + bandW / 2;
    const double top = cy - bandH / 2, bottom = cy + bandH / 2;
    const double arch = bandH * 0.12, tail = bandH * 0.95, drop = bandH * 0.32;
    const Rgb dark = Scale(colour, 0.62);
    // Tails behind the band, hanging a little lower, each with a notch and a fold.
    for (int side = -1; side <= 1; side += 2) {
        const double in = side < 0 ? x0 + bandH * 0.3 : x1 - bandH * 0.3;
        const double out = side < 0 ? x0 - tail : x1 + tail;
        const double notch = side < 0 ? out + bandH * 0.32 : out - bandH * 0.32;
        cairo_move_to(cr, in, top + drop);
        cairo_line_to(cr, out, top + drop);
        cairo_line_to(cr, notch, cy + drop);
        cairo_line_to(cr, out, bottom + drop);
        cairo_line_to(cr, in, bottom + drop);
        cairo_close_path(cr);
        VGradient(cr, top + drop, bottom + drop, colour, dark);
        cairo_fill(cr);
        const double edge = side < 0 ? x0 : x1;
        cairo_move_to(cr, edge, bottom);
        cairo_line_to(cr, edge + side * bandH * 0.3, bottom + drop);
        cairo_line_to(cr, edge, bottom + drop);
        cairo_close_path(cr);
        SetRgb(cr, Scale(colour, 0.4));
        cairo_fill(cr);
    }
    // The band, slightly arched: a light face for the dark title, edged in the colour.
    auto band = [&](double inset) {
        cairo_move_to(cr, x0 + inset, top + arch + inset);
        cairo_curve_to(cr, cx - bandW * 0.2, top - arch + inset, cx + bandW * 0.2, top - arch + inset, x1 - inset,
                       top + arch + inset);
        cairo_line_to(cr, x1 - inset, bottom + arch - inset);
        cairo_curve_to(cr, cx + bandW * 0.2, bottom - arch - inset, cx - bandW * 0.2, bottom - arch - inset,
                       x0 + inset, bottom + arch - inset);
        cairo_close_path(cr);
    };
    band(0);
    VGradient(cr, top, bottom, Scale(colour, 1.15), dark);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.0, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double rim = std::max(3.0, bandH * 0.13);
    band(rim);
    VGradient(cr, top, bottom, Mix(kCream, colour, 0.06), Mix(kPaperShade, colour, 0.12));
    cairo_fill(cr);
    // Stitching just inside the coloured edges.
    double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, Scale(colour, 0.8), 0.7);
    for (double y : {top + rim + 3, bottom - rim - 3}) {
        cairo_move_to(cr, x0 + rim + 2, y + arch);
        cairo_curve_to(cr, cx - bandW * 0.2, y - arch, cx + bandW * 0.2, y - arch, x1 - rim - 2, y + arch);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace assetgen
