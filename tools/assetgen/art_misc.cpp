// The loading picture, the spinner and the two splash logos. The logos carry no words: an
// emblem of interlocking pieces and an open book. Depends on art.h.
#include "tools/assetgen/art.h"

#include <cmath>

namespace assetgen {

static void ColouredPiece(cairo_t* cr, double x, double y, double s, const int tabs[4], Rgb colour, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, x + s / 2, y + s / 2);
    cairo_rotate(cr, turn);
    cairo_save(cr);
    cairo_translate(cr, s * 0.03, s * 0.05);
    PiecePath(cr, -s / 2, -s / 2, s, tabs);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    PiecePath(cr, -s / 2, -s / 2, s, tabs);
    RadialGradient(cr, -s * 0.25, -s * 0.3, s * 1.1, Scale(colour, 1.35), Scale(colour, 0.7));
    cairo_fill_preserve(cr);
    SetRgb(cr, Scale(colour, 0.45));
    cairo_set_line_width(cr, std::max(1.5, s * 0.025));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Four pieces that fit together into a square, slightly apart, the last one not yet laid:
// it is lifted out of its place, turned, with a deeper shadow, so that the emblem shows a
// puzzle being finished rather than a plain square of coloured tiles.
static void FourPieces(cairo_t* cr, double cx, double cy, double s, double gap)
{
    const int tabs[4][4] = {{0, 1, -1, 0}, {0, 0, 1, -1}, {1, -1, 0, 0}, {-1, 0, 0, 1}};
    const Rgb colours[4] = {kTeal, kWoodLight, kGold, kPlum};
    // Shift the group so that the three laid pieces and the lifted one stay centred.
    const double lx = s * 0.24, ly = s * 0.2;
    cx -= lx / 2;
    cy -= ly / 2;
    for (int i = 0; i < 4; ++i) {
        double x = cx - s + (i % 2) * (s + gap) - gap / 2;
        double y = cy - s + (i / 2) * (s + gap) - gap / 2;
        if (i < 3) {
            ColouredPiece(cr, x, y, s, tabs[i], colours[i], (i - 1.5) * 0.03);
            continue;
        }
        cairo_save(cr);
        cairo_translate(cr, x + lx + s / 2, y + ly + s / 2);
        cairo_rotate(cr, 0.32);
        PiecePath(cr, -s / 2 + s * 0.08, -s / 2 + s * 0.12, s, tabs[i]);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        cairo_restore(cr);
        ColouredPiece(cr, x + lx, y + ly, s, tabs[i], colours[i], 0.32);
    }
}

void DrawLoadingPicture(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    Shadow(c, [&](cairo_t* s) { RoundRect(s, 12, 12, w - 24, h - 24, 24); }, 0, 5, 12, 0.55);
    PaperCard(c, 12, 12, w - 24, h - 24, 24, 3001, kPaper, 0.5);
    SetRgb(cr, kWoodMid);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    FourPieces(cr, w / 2, h / 2, h * 0.3, h * 0.05);
}

void DrawSpinner(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double r = c.w / 2.0;
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        Circle(cr, r + std::cos(a) * r * 0.7, r + std::sin(a) * r * 0.7, r * 0.12);
        SetRgb(cr, kGold, 0.25 + 0.75 * i / 11.0);
        cairo_fill(cr);
    }
}

void DrawSplashStudio(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A warm glow behind the emblem on the black loading screen.
    RadialGradient(cr, w / 2, h / 2, h * 0.5, Hex(0x6A4020), Hex(0x000000), 0.8, 0.0);
    cairo_paint(cr);
    FourPieces(cr, w / 2, h / 2, h * 0.26, h * 0.03);
    Circle(cr, w / 2, h / 2, h * 0.45);
    SetRgb(cr, kGold, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void DrawSplashBook(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h, cx = w / 2, cy = h / 2;
    RadialGradient(cr, cx, cy, h * 0.5, Hex(0x2A3A60), Hex(0x000000), 0.8, 0.0);
    cairo_paint(cr);
    // An open book seen from above, its pages curving up to the spine.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, cy - h * 0.18);
        cairo_curve_to(cr, cx + side * w * 0.1, cy - h * 0.26, cx + side * w * 0.25, cy - h * 0.24,
                       cx + side * w * 0.34, cy - h * 0.2);
        cairo_line_to(cr, cx + side * w * 0.34, cy + h * 0.22);
        cairo_curve_to(cr, cx + side * w * 0.25, cy + h * 0.18, cx + side * w * 0.1, cy + h * 0.2, cx, cy + h * 0.28);
        cairo_close_path(cr);
        VGradient(cr, cy - h * 0.26, cy + h * 0.28, kCream, kPaperShade);
        cairo_fill_preserve(cr);
        SetRgb(cr, kWoodDark);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // A picture on the left page and a piece flying off the right page.
    cairo_rectangle(cr, cx - w * 0.28, cy - h * 0.12, w * 0.2, h * 0.24);
    VGradient(cr, cy - h * 0.12, cy + h * 0.12, Hex(0x8CC4E8), Hex(0x6FA84A));
    cairo_fill(cr);
    const int tabs[4] = {1, 1, -1, -1};
    ColouredPiece(cr, cx + w * 0.1, cy - h * 0.14, h * 0.2, tabs, kRed, 0.3);
}

} // namespace assetgen
