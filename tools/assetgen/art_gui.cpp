// Dialog and widget pictures of the GUI pack: windows, OK/Cancel and caption buttons, slider
// and check boxes, banners, list parts, decorations and the small illustrations of the
// question boxes, the win plaque and the help pages. Depends on art.h (cairo).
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
