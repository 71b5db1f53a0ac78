// Pictures of the play screen: the tool bar and its eight tools, the score panel, the
// floating preview's buttons, the pocket's tiles and button, and the particle sprites (soft
// white shapes that the particle colour ramps tint). Depends on art.h.
#include "tools/assetgen/art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void DrawPlayPanel(Canvas& c)
{
    // A wooden dock; its centre sits near the screen's bottom edge, so only the upper part
    // shows. The top 5 % of the picture is never drawn.
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h, top = h * 0.12;
    Shadow(c, [&](cairo_t* s) { RoundRect(s, 12, top, w - 24, h - top + 30, 30); }, 0, -3, 9, 0.6);
    Plank(cr, 12, top, w - 24, h - top + 30, 30, 2001);
    cairo_rectangle(cr, 40, top + 12, w - 80, 3);
    SetRgb(cr, kWoodDark, 0.6);
    cairo_fill(cr);
    cairo_rectangle(cr, 40, top + 15, w - 80, 1);
    SetRgb(cr, kGoldLight, 0.35);
    cairo_fill(cr);
}

// Tools are round buttons whose round face sits in the upper part of the frame, since the
// bar's centre line is close to the screen's bottom edge. The fourth frame is the look of a
// tool that is switched on.
static void Tool(Canvas& c, Rgb face, IconFn icon)
{
    ButtonStrip(c, [face, icon](cairo_t* cr, int w, int h) {
        // At the bar's scale of 0.7 on a 768-high screen the frame's centre is 23 pixels above
        // the bottom edge, so the face's lowest point is kept 26 pixels below the centre.
        cairo_save(cr);
        cairo_translate(cr, w * 0.07, -h * 0.03);
        RoundButton(cr, static_cast<int>(w * 0.86), static_cast<int>(h * 0.86), face, icon, 0.56);
        cairo_restore(cr);
    }, FourthFrame::Selected);
}

void DrawToolExit(Canvas& c) { Tool(c, kRed, IconDoor); }
void DrawToolBorder(Canvas& c) { Tool(c, kTeal, IconBorder); }
void DrawToolGhost(Canvas& c) { Tool(c, kPlum, IconGhost); }
void DrawToolHint(Canvas& c) { Tool(c, kGold, IconBulb); }
void DrawToolPicture(Canvas& c) { Tool(c, kBlue, IconPicture); }
void DrawToolSort(Canvas& c) { Tool(c, kGreen, IconSort); }
void DrawToolMagnifier(Canvas& c) { Tool(c, Hex(0x5A7F9A), IconMagnifier); }
void DrawToolSettings(Canvas& c) { Tool(c, kWoodLight, IconGear); }

void DrawScorePanel(Canvas& c)
{
    // A sign hanging from the top edge; the score is drawn a third down its height.
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    Shadow(c, [&](cairo_t* s) { RoundRect(s, 10, -20, w - 20, h - 10 + 20, 20); }, 0, 3, 7, 0.55);
    Plank(cr, 10, -20, w - 20, h - 10 + 20, 20, 2002);
    PaperCard(c, 36, 8, w - 72, h * 0.62, 12, 2003, kPaper, 0.45);
    SetRgb(cr, kGold, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The three size buttons show a small, a middle and a large square.
static void IconSize1(cairo_t* cr, double cx, double cy, double s) { IconSquare(cr, cx, cy, s * 0.34); }
static void IconSize2(cairo_t* cr, double cx, double cy, double s) { IconSquare(cr, cx, cy, s * 0.56); }
static void IconSize3(cairo_t* cr, double cx, double cy, double s) { IconSquare(cr, cx, cy, s * 0.8); }

void DrawFlySize1(Canvas& c) { RoundButtonStrip(c, kBlue, IconSize1, 0.7); }
void DrawFlySize2(Canvas& c) { RoundButtonStrip(c, kBlue, IconSize2, 0.7); }
void DrawFlySize3(Canvas& c) { RoundButtonStrip(c, kBlue, IconSize3, 0.7); }
void DrawFlyClose(Canvas& c) { RoundButtonStrip(c, kRed, IconCross, 0.7); }

void DrawPocketButton(Canvas& c)
{
    // The fourth frame is the look of the open pocket.
    ButtonStrip(c, [](cairo_t* cr, int w, int h) { RoundButton(cr, w, h, Hex(0x4F6F9A), IconPocket, 0.55); },
                FourthFrame::Selected);
}

// The pocket is denim with a stitched hem along its bottom and right edges. All tiles share
// one texture so that the seams meet.
static cairo_surface_t* Denim()
{
    return ClothTexture(64, 64, 2010, Hex(0x4A6A96), 0.9);
}

static void Stitches(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    SetRgb(cr, Hex(0xE8B85A));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawPocketFill(Canvas& c)
{
    cairo_surface_t* denim = Denim();
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    FillPattern(c.cr, denim);
    cairo_surface_destroy(denim);
}

// The hem: a darker band with stitches, `band` pixels from the inside edge of the tile.
static constexpr double kHemAt = 22;

void DrawPocketEdgeW(Canvas& c)
{
    // Bottom edge, repeated along x: fabric above the hem, the hem, then the rounded edge.
    DrawPocketFill(c);
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, kHemAt, c.w, c.h - kHemAt);
    VGradient(cr, kHemAt, c.h, Hex(0x3C5A84), Hex(0x2A4264));
    cairo_fill(cr);
    Stitches(cr, 0, kHemAt + 8, c.w, kHemAt + 8);
    cairo_rectangle(cr, 0, c.h - 6, c.w, 6);
    VGradient(cr, c.h - 6, c.h, Hex(0x2A4264), Hex(0x142238));
    cairo_fill(cr);
}

void DrawPocketEdgeH(Canvas& c)
{
    // Right edge, repeated along y.
    DrawPocketFill(c);
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, kHemAt, 0, c.w - kHemAt, c.h);
    cairo_pattern_t* p = cairo_pattern_create_linear(kHemAt, 0, c.w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0x3C / 255.0, 0x5A / 255.0, 0x84 / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0x2A / 255.0, 0x42 / 255.0, 0x64 / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Stitches(cr, kHemAt + 8, 0, kHemAt + 8, c.h);
    cairo_rectangle(cr, c.w - 6, 0, 6, c.h);
    SetRgb(cr, Hex(0x142238));
    cairo_fill(cr);
}

void DrawPocketCorner(Canvas& c)
{
    // The rounded bottom-right corner where both hems meet; outside the curve is transparent.
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h, r = 26;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h - r);
    cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_surface_t* denim = Denim();
    cairo_rectangle(cr, 0, 0, w, h);
    FillPattern(cr, denim);
    cairo_surface_destroy(denim);
    cairo_rectangle(cr, kHemAt, 0, w, h);
    cairo_rectangle(cr, 0, kHemAt, kHemAt, h);
    SetRgb(cr, Hex(0x33507A));
    cairo_fill(cr);
    double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    SetRgb(cr, Hex(0xE8B85A));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, kHemAt + 8);
    cairo_line_to(cr, kHemAt + 8 - 10, kHemAt + 8);
    cairo_arc_negative(cr, kHemAt + 8 - 10, kHemAt + 8 - 10, 10, M_PI / 2, 0);
    cairo_line_to(cr, kHemAt + 8, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    cairo_move_to(cr, w, h - r);
    cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
    SetRgb(cr, Hex(0x142238));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Particle sprites are white with soft alpha, so that the colour ramps tint them.
void DrawSoftDot(Canvas& c)
{
    const double r = c.w / 2.0;
    Circle(c.cr, r, r, r);
    RadialGradient(c.cr, r, r, r, Hex(0xFFFFFF), Hex(0xFFFFFF), 1.0, 0.0);
    cairo_fill(c.cr);
}

void DrawStarSprite(Canvas& c)
{
    const double r = c.w / 2.0;
    Circle(c.cr, r, r, r);
    RadialGradient(c.cr, r, r, r, Hex(0xFFFFFF), Hex(0xFFFFFF), 0.5, 0.0);
    cairo_fill(c.cr);
    Star(c.cr, r, r, r * 0.95, r * 0.4, 5);
    SetRgb(c.cr, Hex(0xFFFFFF));
    cairo_fill(c.cr);
}

void DrawSparkle(Canvas& c)
{
    const double r = c.w / 2.0;
    Circle(c.cr, r, r, r * 0.5);
    RadialGradient(c.cr, r, r, r * 0.5, Hex(0xFFFFFF), Hex(0xFFFFFF), 0.9, 0.0);
    cairo_fill(c.cr);
    Star(c.cr, r, r, r, r * 0.16, 4);
    SetRgb(c.cr, Hex(0xFFFFFF));
    cairo_fill(c.cr);
}

void DrawBonus(Canvas& c)
{
    // A golden star with a glow.
    cairo_t* cr = c.cr;
    const double r = c.w / 2.0;
    Circle(cr, r, r, r);
    RadialGradient(cr, r, r, r, kGoldLight, kGold, 0.7, 0.0);
    cairo_fill(cr);
    Star(cr, r, r, r * 0.8, r * 0.36, 5);
    RadialGradient(cr, r - r * 0.2, r - r * 0.3, r, Hex(0xFFF7D0), Scale(kGold, 0.8));
    cairo_fill_preserve(cr);
    SetRgb(cr, Hex(0x9A6A10));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

} // namespace assetgen
