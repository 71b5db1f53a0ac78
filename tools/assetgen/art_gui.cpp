// Dialog and widget pictures of the GUI pack: windows, OK/Cancel and caption buttons, slider
// and check boxes, banners and list parts. Depends on art.h (cairo).
#include "tools/assetgen/art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void DrawWindowStandard(Canvas& c)
{
    WindowFrame(c, 10, 18, 26, 101);
}

void DrawWindowMini(Canvas& c)
{
    WindowFrame(c, 10, 16, 22, 202);
}

void DrawBoardCloth(Canvas& c)
{
    // A near-white felt: the player's background colour tints it, so it stays light.
    cairo_surface_t* cloth = ClothTexture(c.w, c.h, 303, Hex(0xF4F1EA), 0.35);
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    FillPattern(c.cr, cloth);
    cairo_surface_destroy(cloth);
}

void DrawButtonOk(Canvas& c) { RoundButtonStrip(c, kGreen, IconCheck, 0.62); }
void DrawButtonCancel(Canvas& c) { RoundButtonStrip(c, kRed, IconCross, 0.62); }
void DrawButtonReplay(Canvas& c) { RoundButtonStrip(c, kBlue, IconReplay, 0.62); }
void DrawButtonPlus(Canvas& c) { RoundButtonStrip(c, kWoodLight, IconPlus, 0.7); }
void DrawButtonMinus(Canvas& c) { RoundButtonStrip(c, kWoodLight, IconMinus, 0.7); }

void DrawButtonFlat(Canvas& c)
{
    ButtonStrip(c, [](cairo_t* cr, int w, int h) { Plaque(cr, w * 0.05, h * 0.1, w * 0.9, h * 0.8, h * 0.3, 404); },
                FourthFrame::Grey);
}

void DrawSlider(Canvas& c)
{
    // Four pieces of p x p: left cap, track, right cap, knob. The track is stretched along
    // its length, so it does not change along x.
    cairo_t* cr = c.cr;
    const double p = c.h, mid = p / 2, g = p * 0.22;
    auto groove = [&](double x0, double x1) {
        cairo_rectangle(cr, x0, mid - g / 2, x1 - x0, g);
        VGradient(cr, mid - g / 2, mid + g / 2, Hex(0x3A2414), Hex(0x8A6040));
        cairo_fill(cr);
        cairo_rectangle(cr, x0, mid + g / 2 - 1, x1 - x0, 1);
        SetRgb(cr, kGoldLight, 0.5);
        cairo_fill(cr);
    };
    groove(p * 0.5, p);
    groove(p, 2 * p);
    groove(2 * p, 2.5 * p);
    for (double cx : {p * 0.5, p * 2.5}) {
        Circle(cr, cx, mid, g * 0.9);
        RadialGradient(cr, cx - g * 0.3, mid - g * 0.3, g * 1.2, kWoodLight, kWoodDark);
        cairo_fill(cr);
    }
    // The knob: a round brass-and-wood button.
    const double kx = 3.5 * p, kr = p * 0.4;
    Circle(cr, kx, mid + 1.5, kr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Circle(cr, kx, mid, kr);
    RadialGradient(cr, kx - kr * 0.35, mid - kr * 0.4, kr * 1.5, kGoldLight, Scale(kGold, 0.7));
    cairo_fill(cr);
    Circle(cr, kx, mid, kr * 0.55);
    RadialGradient(cr, kx + kr * 0.2, mid + kr * 0.2, kr, kWoodLight, kWoodDark);
    cairo_fill(cr);
    Circle(cr, kx, mid, kr);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.0, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

static void BoxFrame(cairo_t* cr, double x, double y, double s)
{
    RoundRect(cr, x + 1, y + 2, s, s, s * 0.2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    RoundRect(cr, x, y, s, s, s * 0.2);
    VGradient(cr, y, y + s, Hex(0xFFFDF5), Hex(0xEADBB8));
    cairo_fill_preserve(cr);
    SetRgb(cr, kWoodDark);
    cairo_set_line_width(cr, std::max(1.5, s * 0.08));
    cairo_stroke(cr);
}

void DrawCheckBox(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double f = c.h, s = f * 0.62, o = (f - s) / 2;
    BoxFrame(cr, o, o, s);
    // The mark, in its own frame, overhanging the box a little like a pen tick.
    cairo_save(cr);
    SetRgb(cr, Hex(0x2F7A2B));
    IconCheck(cr, f + f / 2 + 2, f / 2 - 2, f * 0.78);
    cairo_restore(cr);
}

void DrawCheckRotate(Canvas& c)
{
    // Frame 0: pieces stay upright (a faint piece); frame 1: pieces may turn (arrows around).
    cairo_t* cr = c.cr;
    const double f = c.h;
    for (int k = 0; k < 2; ++k) {
        double cx = f * k + f / 2, cy = f / 2;
        Circle(cr, cx, cy + 1.5, f * 0.44);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        Circle(cr, cx, cy, f * 0.44);
        RadialGradient(cr, cx - f * 0.1, cy - f * 0.15, f * 0.6, kCream, k ? kGoldLight : kPaperShade);
        cairo_fill_preserve(cr);
        SetRgb(cr, kWoodDark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        SetRgb(cr, k ? kBlue : Hex(0xA89C88));
        IconPiece(cr, cx, cy, f * 0.42);
        if (k) {
            SetRgb(cr, Hex(0xC4553F));
            IconRotate(cr, cx, cy, f * 0.78);
        }
    }
}

// The leader board draws its title 55 pixels left of this banner's centre and 10 above it,
// so the band sits there and a gold podium fills the right end.
void DrawRibbonBlue(Canvas& c)
{
    Ribbon(c, kBlue, c.w / 2.0 - 55, c.h / 2.0 - 10, 240, 44);
    cairo_t* cr = c.cr;
    const double x = c.w - 50, y = c.h / 2.0 - 4, s = 66;
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    IconPodium(cr, x + 2, y + 3, s);
    cairo_restore(cr);
    Canvas mask(c.w, c.h);
    SetRgb(mask.cr, kGold);
    IconPodium(mask.cr, x, y, s);
    RadialGradient(cr, x - s * 0.2, y - s * 0.3, s, kGoldLight, Scale(kGold, 0.6));
    cairo_mask_surface(cr, mask.surface, 0, 0);
}

// The trophies panel draws its title 25 pixels above this picture's centre: the band is near
// the top and three stars hang below it.
void DrawRibbonRed(Canvas& c)
{
    Ribbon(c, kRed, c.w / 2.0, c.h / 2.0 - 25, 330, 46);
    cairo_t* cr = c.cr;
    const double y = c.h / 2.0 - 25 + 46;
    for (int i = -1; i <= 1; ++i) {
        const double r = i == 0 ? 15 : 10, x = c.w / 2.0 + i * 36, sy = y + (i == 0 ? 17 : 12);
        Star(cr, x + 1, sy + 2, r, r * 0.45, 5);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
        Star(cr, x, sy, r, r * 0.45, 5);
        RadialGradient(cr, x - r * 0.3, sy - r * 0.3, r * 1.2, kGoldLight, Scale(kGold, 0.7));
        cairo_fill_preserve(cr);
        SetRgb(cr, Scale(kGold, 0.45));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// The player dialog draws its title 6 pixels below this picture's centre.
void DrawRibbonGreen(Canvas& c)
{
    Ribbon(c, kTeal, c.w / 2.0, c.h / 2.0 + 6, 300, 44);
}

void DrawLeaderRow(Canvas& c)
{
    cairo_t* cr = c.cr;
    RoundRect(cr, 2, 2, c.w - 4, c.h - 4, c.h * 0.3);
    VGradient(cr, 2, c.h - 2, Hex(0xFFFBEF), Hex(0xF1E2BF));
    cairo_fill_preserve(cr);
    SetRgb(cr, kWoodMid, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Separators between place, name and score columns.
    for (double x : {c.w * 0.2, c.w * 0.72}) {
        cairo_rectangle(cr, x, c.h * 0.2, 1, c.h * 0.6);
        SetRgb(cr, kWoodMid, 0.4);
        cairo_fill(cr);
    }
}

void DrawLeaderGlow(Canvas& c)
{
    Shadow(c, [&](cairo_t* cr) { RoundRect(cr, 8, 8, c.w - 16, c.h - 16, c.h * 0.35); }, 0, 0, 10, 1.0);
    // Recolour the soft shape gold.
    Canvas gold(c.w, c.h);
    SetRgb(gold.cr, kGold);
    cairo_mask_surface(gold.cr, c.surface, 0, 0);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_SOURCE);
    c.Paint(gold.surface, 0, 0, 0.85);
}

void DrawMagnifierDeco(Canvas& c)
{
    cairo_t* cr = c.cr;
    double s = c.w;
    // Handle, rim, glass with a shine.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.13);
    SetRgb(cr, kWoodDark);
    cairo_move_to(cr, s * 0.6, s * 0.6);
    cairo_line_to(cr, s * 0.88, s * 0.88);
    cairo_stroke(cr);
    Circle(cr, s * 0.4, s * 0.4, s * 0.3);
    RadialGradient(cr, s * 0.32, s * 0.3, s * 0.35, Hex(0xE8F4FF), Hex(0x9EC3E0), 0.85, 0.85);
    cairo_fill_preserve(cr);
    SetRgb(cr, kGold);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, s * 0.4, s * 0.4, s * 0.2, M_PI * 1.1, M_PI * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
}

void DrawListBar(Canvas& c)
{
    // The list centres this bar 210 pixels from its left edge while the list is 380 wide and
    // its scroll bar starts there: the bar keeps 14 pixels clear at its right end. Its height
    // is the list's row: the list draws it centred 35 below a row's top and the row's text 40
    // below it, and takes a click anywhere in the row, so the picture spans the whole row.
    cairo_t* cr = c.cr;
    RoundRect(cr, 4, 8, c.w - 18, c.h - 16, 18);
    VGradient(cr, 8, c.h - 8, Hex(0xFFE7A0), Hex(0xE9B44C), 0.85);
    cairo_fill_preserve(cr);
    SetRgb(cr, Hex(0xA8741F), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void DrawListBack(Canvas& c)
{
    // Lined note paper.
    cairo_t* cr = c.cr;
    cairo_surface_t* paper = PaperTexture(c.w, c.h, 505, Hex(0xFFFAEC), 0.35);
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    FillPattern(cr, paper);
    cairo_surface_destroy(paper);
    // One rule under each row of the list.
    for (double y = kListRow; y < c.h; y += kListRow) {
        cairo_rectangle(cr, 0, y, c.w, 1);
        SetRgb(cr, Hex(0x9DB6D8), 0.7);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 80, 0, 1.5, c.h);
    SetRgb(cr, Hex(0xD98080), 0.7);
    cairo_fill(cr);
    cairo_rectangle(cr, 0.5, 0.5, c.w - 1, c.h - 1);
    SetRgb(cr, kWoodMid, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void DrawEditBox(Canvas& c)
{
    cairo_t* cr = c.cr;
    RoundRect(cr, 1, 1, c.w - 2, c.h - 2, 8);
    SetRgb(cr, Hex(0xFFFFFB));
    cairo_fill_preserve(cr);
    SetRgb(cr, kWoodMid);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Inner shadow along the top.
    cairo_rectangle(cr, 4, 3, c.w - 8, 4);
    VGradient(cr, 3, 7, Hex(0x8A6A40), Hex(0xFFFFFF), 0.35);
    cairo_fill(cr);
}

} // namespace assetgen
