// Decorations and small illustrations of the GUI pack: the settings windows' medallions, the
// question boxes' logos, the win plaque, the authors' picture and the help pages' mice and
// pocket. Depends on art.h (cairo).
#include "tools/assetgen/art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// The settings windows put these 80 pixels left of the sliders, right after labels that may
// reach 2 pixels into the picture's left side: the medallion keeps to the right part.
static void Decoration(Canvas& c, Rgb face, IconFn icon)
{
    cairo_save(c.cr);
    cairo_translate(c.cr, c.w * 0.14, c.h * 0.08);
    RoundButton(c.cr, static_cast<int>(c.w * 0.84), static_cast<int>(c.h * 0.84), face, icon, 0.6);
    cairo_restore(c.cr);
}

void DrawViolin(Canvas& c)
{
    Decoration(c, kPlum, IconNote);
}

void DrawPiano(Canvas& c)
{
    Decoration(c, kTeal, IconSpeaker);
}

void DrawGear(Canvas& c)
{
    cairo_t* cr = c.cr;
    double s = c.w;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    IconGear(cr, s / 2 + 2, s / 2 + 3, s * 0.95);
    cairo_restore(cr);
    cairo_save(cr);
    IconGear(cr, s / 2, s / 2, s * 0.95);
    cairo_restore(cr);
    // Re-draw the same shape with a brass gradient.
    Canvas mask(c.w, c.h);
    SetRgb(mask.cr, kGold);
    IconGear(mask.cr, s / 2, s / 2, s * 0.95);
    RadialGradient(cr, s * 0.35, s * 0.3, s * 0.8, kGoldLight, Scale(kGold, 0.55));
    cairo_mask_surface(cr, mask.surface, 0, 0);
    Circle(cr, s / 2, s / 2, s * 0.2);
    SetRgb(cr, kWoodDark, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawScoreDeco(Canvas& c)
{
    // A golden cup with a laurel. It stands right of the score board's title, just left of the
    // scroll bar, which starts 40 pixels below its centre and 56 right of it.
    cairo_t* cr = c.cr;
    double s = std::min(c.w, c.h);
    double cx = c.w / 2.0, cy = c.h / 2.0;
    cairo_set_line_width(cr, s * 0.05);
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 6; ++i) {
            double a = M_PI / 2 + side * (0.5 + i * 0.33);
            double lx = cx + std::cos(a) * s * 0.42, ly = cy + std::sin(a) * s * 0.42 - s * 0.02;
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, a + side * 0.9);
            cairo_scale(cr, 1.0, 0.45);
            Circle(cr, 0, 0, s * 0.07);
            cairo_restore(cr);
            SetRgb(cr, kGreen);
            cairo_fill(cr);
        }
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    IconCup(cr, cx + 2, cy + 3, s * 0.62);
    cairo_restore(cr);
    Canvas mask(c.w, c.h);
    SetRgb(mask.cr, kGold);
    IconCup(mask.cr, cx, cy, s * 0.62);
    RadialGradient(cr, cx - s * 0.1, cy - s * 0.2, s * 0.5, kGoldLight, Scale(kGold, 0.6));
    cairo_mask_surface(cr, mask.surface, 0, 0);
}

void DrawMonitor(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    RoundRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.66, 10);
    VGradient(cr, h * 0.06, h * 0.72, Hex(0x4A3A30), Hex(0x2A201A));
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.11, h * 0.12, w * 0.78, h * 0.52);
    VGradient(cr, h * 0.12, h * 0.64, Hex(0x9ED0F0), Hex(0xF8E8B0));
    cairo_fill(cr);
    // Hills and a sun on the screen.
    cairo_move_to(cr, w * 0.11, h * 0.64);
    cairo_curve_to(cr, w * 0.3, h * 0.4, w * 0.45, h * 0.5, w * 0.6, h * 0.46);
    cairo_curve_to(cr, w * 0.72, h * 0.42, w * 0.8, h * 0.5, w * 0.89, h * 0.48);
    cairo_line_to(cr, w * 0.89, h * 0.64);
    cairo_close_path(cr);
    SetRgb(cr, kGreen);
    cairo_fill(cr);
    Circle(cr, w * 0.72, h * 0.24, h * 0.07);
    SetRgb(cr, Hex(0xFFD24A));
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.42, h * 0.72);
    cairo_line_to(cr, w * 0.58, h * 0.72);
    cairo_line_to(cr, w * 0.64, h * 0.88);
    cairo_line_to(cr, w * 0.36, h * 0.88);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0x3A2E26));
    cairo_fill(cr);
    RoundRect(cr, w * 0.26, h * 0.86, w * 0.48, h * 0.07, 4);
    cairo_fill(cr);
}

void DrawExitLogo(Canvas& c)
{
    RoundButton(c.cr, c.w, c.h, kRed, IconDoor, 0.62);
}

void DrawSaveLogo(Canvas& c)
{
    cairo_t* cr = c.cr;
    RoundButton(cr, c.w, c.h, kBlue, nullptr);
    // A piece dropping into an open box.
    double s = c.w, cx = s / 2, cy = s / 2;
    SetRgb(cr, kCream);
    IconPiece(cr, cx, cy - s * 0.13, s * 0.34);
    cairo_move_to(cr, cx - s * 0.2, cy + s * 0.02);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.02);
    cairo_line_to(cr, cx + s * 0.17, cy + s * 0.24);
    cairo_line_to(cr, cx - s * 0.17, cy + s * 0.24);
    cairo_close_path(cr);
    SetRgb(cr, kGoldLight);
    cairo_fill(cr);
}

void DrawRotationLabel(Canvas& c)
{
    // A curly arrow from the caption down to the rotation box in the lower right corner.
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, kWoodMid, 0.85);
    cairo_move_to(cr, w * 0.45, h * 0.38);
    cairo_curve_to(cr, w * 0.7, h * 0.3, w * 0.8, h * 0.45, w * 0.9, h * 0.82);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.96, h * 0.98);
    cairo_line_to(cr, w * 0.83, h * 0.8);
    cairo_line_to(cr, w * 0.97, h * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DrawWinPlaque(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    Shadow(c, [&](cairo_t* s) { RoundRect(s, 8, 8, w - 16, h - 16, 18); }, 0, 3, 8, 0.4);
    PaperCard(c, 8, 8, w - 16, h - 16, 18, 606, Hex(0xFFF6DC), 0.45);
    SetRgb(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundRect(cr, 15, 15, w - 30, h - 30, 13);
    SetRgb(cr, kGold, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Two boxes for the numbers and a bar for the time.
    for (double x : {w / 2 - 130, w / 2 + 130}) {
        RoundRect(cr, x - 95, 50, 190, 60, 12);
        SetRgb(cr, kPaperShade, 0.45);
        cairo_fill(cr);
    }
    RoundRect(cr, w / 2 - 120, 150, 240, 52, 12);
    SetRgb(cr, kPaperShade, 0.45);
    cairo_fill(cr);
    // Corner stars.
    for (double x : {30.0, w - 30})
        for (double y : {30.0, h - 30}) {
            Star(cr, x, y, 9, 4, 5);
            SetRgb(cr, kGold);
            cairo_fill(cr);
        }
}

void DrawRotYes(Canvas& c)
{
    cairo_t* cr = c.cr;
    double s = c.w;
    SetRgb(cr, kBlue);
    IconPiece(cr, s / 2, s / 2, s * 0.5);
    SetRgb(cr, kRed);
    IconRotate(cr, s / 2, s / 2, s * 0.95);
}

void DrawRotNo(Canvas& c)
{
    cairo_t* cr = c.cr;
    double s = c.w;
    SetRgb(cr, kBlue);
    IconPiece(cr, s / 2, s / 2, s * 0.62);
    SetRgb(cr, Hex(0x808080), 0.8);
    cairo_set_line_width(cr, s * 0.07);
    Circle(cr, s / 2, s / 2, s * 0.42);
    cairo_stroke(cr);
}

void DrawAuthorPicture(Canvas& c)
{
    // A framed still life: a few loose pieces around an easel board.
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    Shadow(c, [&](cairo_t* s) { RoundRect(s, 10, 10, w - 20, h - 20, 12); }, 0, 4, 10, 0.45);
    Plank(cr, 10, 10, w - 20, h - 20, 12, 707);
    cairo_rectangle(cr, 28, 28, w - 56, h - 56);
    VGradient(cr, 28, h - 28, Hex(0x8CC4E8), Hex(0xF7E2B0));
    cairo_fill(cr);
    const int tabs[4][4] = {{1, -1, 1, 0}, {-1, 1, 0, 1}, {1, 0, -1, 1}, {0, 1, 1, -1}};
    const Rgb colours[4] = {kRed, kGreen, kBlue, kGold};
    for (int i = 0; i < 4; ++i) {
        double s = w * 0.26;
        double x = 40 + (i % 2) * (w * 0.34) + (i / 2) * 14;
        double y = h * 0.18 + (i / 2) * (h * 0.32) + (i % 2) * 20;
        cairo_save(cr);
        cairo_translate(cr, x + s / 2, y + s / 2);
        cairo_rotate(cr, (i - 1.5) * 0.25);
        PiecePath(cr, -s / 2, -s / 2, s, tabs[i]);
        SetRgb(cr, Scale(colours[i], 0.5), 0.35);
        cairo_save(cr);
        cairo_translate(cr, 3, 4);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        PiecePath(cr, -s / 2, -s / 2, s, tabs[i]);
        RadialGradient(cr, -s * 0.2, -s * 0.2, s, Scale(colours[i], 1.3), Scale(colours[i], 0.75));
        cairo_fill_preserve(cr);
        SetRgb(cr, Scale(colours[i], 0.45));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

static void MouseBody(cairo_t* cr, double w, double h, int lit)
{
    const double x = w * 0.22, y = h * 0.16, mw = w * 0.56, mh = h * 0.68;
    RoundRect(cr, x + 3, y + 4, mw, mh, mw * 0.48);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    RoundRect(cr, x, y, mw, mh, mw * 0.48);
    VGradient(cr, y, y + mh, Hex(0xFFFDF6), Hex(0xD9CBB0));
    cairo_fill_preserve(cr);
    SetRgb(cr, kWoodDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Buttons: the lit one is drawn in the highlight colour.
    for (int side = 0; side < 2; ++side) {
        double bx = side == 0 ? x : x + mw / 2;
        cairo_save(cr);
        RoundRect(cr, x, y, mw, mh, mw * 0.48);
        cairo_clip(cr);
        cairo_rectangle(cr, bx, y, mw / 2, mh * 0.38);
        if (side == lit)
            SetRgb(cr, Hex(0xF2A03D));
        else
            SetRgb(cr, Hex(0xEFE6D2));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, x + mw / 2, y);
    cairo_line_to(cr, x + mw / 2, y + mh * 0.38);
    cairo_line_to(cr, x, y + mh * 0.38);
    cairo_move_to(cr, x + mw / 2, y + mh * 0.38);
    cairo_line_to(cr, x + mw, y + mh * 0.38);
    SetRgb(cr, kWoodDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The cord.
    cairo_move_to(cr, x + mw / 2, y);
    cairo_curve_to(cr, x + mw / 2, y - h * 0.1, x + mw, y - h * 0.05, x + mw * 0.9, 2);
    cairo_stroke(cr);
}

void DrawFaqMouse(Canvas& c)
{
    MouseBody(c.cr, c.w, c.h, 0);
}

void DrawFaqMouseRight(Canvas& c)
{
    MouseBody(c.cr, c.w, c.h, 1);
    SetRgb(c.cr, kRed);
    IconRotate(c.cr, c.w * 0.5, c.h * 0.66, c.w * 0.4);
}

void DrawFaqPocket(Canvas& c)
{
    // The screen's top-left corner with the pocket pulled open over it.
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    cairo_rectangle(cr, 4, 4, w - 8, h - 8);
    SetRgb(cr, Hex(0xEDE6D8));
    cairo_fill_preserve(cr);
    SetRgb(cr, kWoodDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_surface_t* denim = ClothTexture(64, 64, 808, Hex(0x4F6F9A), 0.8);
    RoundRect(cr, -20, -20, w * 0.72 + 20, h * 0.55 + 20, 14);
    FillPattern(cr, denim, 0, 0, true);
    cairo_surface_destroy(denim);
    double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    SetRgb(cr, kGoldLight);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Two pieces parked in it, one on the way.
    SetRgb(cr, kRed);
    IconPiece(cr, w * 0.22, h * 0.22, w * 0.3);
    SetRgb(cr, kGreen);
    IconPiece(cr, w * 0.5, h * 0.3, w * 0.3);
    SetRgb(cr, kGold);
    IconPiece(cr, w * 0.62, h * 0.78, w * 0.32);
    cairo_set_line_width(cr, 2.5);
    SetRgb(cr, kWoodDark);
    cairo_move_to(cr, w * 0.6, h * 0.68);
    cairo_curve_to(cr, w * 0.62, h * 0.6, w * 0.6, h * 0.55, w * 0.56, h * 0.5);
    cairo_stroke(cr);
}

} // namespace assetgen
