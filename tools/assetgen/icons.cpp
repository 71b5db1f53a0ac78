// The icon set of the buttons and tools: simple filled shapes in a box of side s centred on
// (cx, cy), drawn in the current source colour. Depends on cairo through paint.h.
#include "tools/assetgen/art.h"

#include <cmath>

namespace assetgen {

static void StrokeWidth(cairo_t* cr, double w)
{
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void IconCheck(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.18);
    cairo_move_to(cr, cx - s * 0.36, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.38, cy - s * 0.3);
    cairo_stroke(cr);
}

void IconCross(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.18);
    double d = s * 0.3;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    cairo_stroke(cr);
}

void IconPlus(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.2);
    cairo_move_to(cr, cx - s * 0.32, cy);
    cairo_line_to(cr, cx + s * 0.32, cy);
    cairo_move_to(cr, cx, cy - s * 0.32);
    cairo_line_to(cr, cx, cy + s * 0.32);
    cairo_stroke(cr);
}

void IconMinus(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.2);
    cairo_move_to(cr, cx - s * 0.32, cy);
    cairo_line_to(cr, cx + s * 0.32, cy);
    cairo_stroke(cr);
}

void IconArrowRight(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
    cairo_line_to(cr, cx, cy - s * 0.12);
    cairo_line_to(cr, cx, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.4, cy);
    cairo_line_to(cr, cx, cy + s * 0.36);
    cairo_line_to(cr, cx, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void IconArrowLeft(cairo_t* cr, double cx, double cy, double s)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, -1, 1);
    IconArrowRight(cr, 0, 0, s);
    cairo_restore(cr);
}

void IconPlay(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - s * 0.26, cy - s * 0.38);
    cairo_line_to(cr, cx + s * 0.4, cy);
    cairo_line_to(cr, cx - s * 0.26, cy + s * 0.38);
    cairo_close_path(cr);
    StrokeWidth(cr, s * 0.08);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void IconDoor(cairo_t* cr, double cx, double cy, double s)
{
    // Frame, then an opened leaf and an arrow walking out.
    StrokeWidth(cr, s * 0.08);
    cairo_rectangle(cr, cx - s * 0.34, cy - s * 0.4, s * 0.44, s * 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - s * 0.34, cy - s * 0.4);
    cairo_line_to(cr, cx - s * 0.06, cy - s * 0.3);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.46);
    cairo_line_to(cr, cx - s * 0.34, cy + s * 0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
    StrokeWidth(cr, s * 0.1);
    cairo_move_to(cr, cx + s * 0.02, cy);
    cairo_line_to(cr, cx + s * 0.4, cy);
    cairo_move_to(cr, cx + s * 0.26, cy - s * 0.14);
    cairo_line_to(cr, cx + s * 0.4, cy);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.14);
    cairo_stroke(cr);
}

void IconGear(cairo_t* cr, double cx, double cy, double s)
{
    const int teeth = 8;
    double r1 = s * 0.44, r2 = s * 0.33;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        double a = i * 2 * M_PI / (teeth * 4);
        double r = (i % 4 == 0 || i % 4 == 1) ? r1 : r2;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Circle(cr, cx, cy, s * 0.14);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void IconCup(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.38);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.38);
    cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.02, cx + s * 0.12, cy + s * 0.1, cx + s * 0.06, cy + s * 0.12);
    cairo_line_to(cr, cx + s * 0.06, cy + s * 0.26);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.4);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.4);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.26);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.12);
    cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.1, cx - s * 0.3, cy + s * 0.02, cx - s * 0.3, cy - s * 0.38);
    cairo_close_path(cr);
    cairo_fill(cr);
    StrokeWidth(cr, s * 0.07);
    cairo_arc(cr, cx - s * 0.3, cy - s * 0.2, s * 0.12, M_PI / 2, 1.5 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, cx + s * 0.3, cy - s * 0.2, s * 0.12, -M_PI / 2, M_PI / 2);
    cairo_stroke(cr);
}

void IconPodium(cairo_t* cr, double cx, double cy, double s)
{
    cairo_rectangle(cr, cx - s * 0.13, cy - s * 0.1, s * 0.26, s * 0.5);
    cairo_rectangle(cr, cx - s * 0.43, cy + s * 0.08, s * 0.28, s * 0.32);
    cairo_rectangle(cr, cx + s * 0.15, cy + s * 0.18, s * 0.28, s * 0.22);
    cairo_fill(cr);
    Star(cr, cx, cy - s * 0.3, s * 0.17, s * 0.07, 5);
    cairo_fill(cr);
}

void IconList(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.09);
    for (int i = 0; i < 3; ++i) {
        double y = cy - s * 0.26 + i * s * 0.26;
        Circle(cr, cx - s * 0.3, y, s * 0.06);
        cairo_fill(cr);
        cairo_move_to(cr, cx - s * 0.14, y);
        cairo_line_to(cr, cx + s * 0.38, y);
        cairo_stroke(cr);
    }
}

void IconGrid(cairo_t* cr, double cx, double cy, double s)
{
    // Scissors over a dashed cut line.
    StrokeWidth(cr, s * 0.07);
    double dash[] = {s * 0.08, s * 0.07};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, cx - s * 0.42, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.42, cy + s * 0.3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    StrokeWidth(cr, s * 0.08);
    Circle(cr, cx - s * 0.24, cy + s * 0.06, s * 0.11);
    cairo_stroke(cr);
    Circle(cr, cx - s * 0.24, cy - s * 0.24, s * 0.11);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - s * 0.15, cy + s * 0.0);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.26);
    cairo_move_to(cr, cx - s * 0.15, cy - s * 0.18);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.08);
    cairo_stroke(cr);
}

void IconTrash(cairo_t* cr, double cx, double cy, double s)
{
    cairo_rectangle(cr, cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.1);
    cairo_rectangle(cr, cx - s * 0.1, cy - s * 0.4, s * 0.2, s * 0.1);
    cairo_fill(cr);
    cairo_move_to(cr, cx - s * 0.28, cy - s * 0.16);
    cairo_line_to(cr, cx + s * 0.28, cy - s * 0.16);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.42);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.42);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void IconMagnifier(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.1);
    Circle(cr, cx - s * 0.08, cy - s * 0.08, s * 0.26);
    cairo_stroke(cr);
    StrokeWidth(cr, s * 0.16);
    cairo_move_to(cr, cx + s * 0.12, cy + s * 0.12);
    cairo_line_to(cr, cx + s * 0.38, cy + s * 0.38);
    cairo_stroke(cr);
}

void IconBulb(cairo_t* cr, double cx, double cy, double s)
{
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.27, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, cx + s * 0.12, cy + s * 0.24);
    cairo_line_to(cr, cx - s * 0.12, cy + s * 0.24);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - s * 0.12, cy + s * 0.28, s * 0.24, s * 0.06);
    cairo_rectangle(cr, cx - s * 0.09, cy + s * 0.37, s * 0.18, s * 0.06);
    cairo_fill(cr);
}

void IconPicture(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.07);
    cairo_rectangle(cr, cx - s * 0.4, cy - s * 0.3, s * 0.8, s * 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - s * 0.34, cy + s * 0.24);
    cairo_line_to(cr, cx - s * 0.1, cy - s * 0.06);
    cairo_line_to(cr, cx + s * 0.06, cy + s * 0.1);
    cairo_line_to(cr, cx + s * 0.16, cy);
    cairo_line_to(cr, cx + s * 0.34, cy + s * 0.24);
    cairo_close_path(cr);
    cairo_fill(cr);
    Circle(cr, cx + s * 0.18, cy - s * 0.14, s * 0.07);
    cairo_fill(cr);
}

void IconGhost(cairo_t* cr, double cx, double cy, double s)
{
    // A faint picture behind a sharp piece: the picture shown under the pieces.
    cairo_save(cr);
    cairo_push_group(cr);
    IconPicture(cr, cx - s * 0.06, cy - s * 0.06, s * 0.9);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45);
    cairo_restore(cr);
    IconPiece(cr, cx + s * 0.18, cy + s * 0.18, s * 0.5);
}

void IconBorder(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.12);
    double dash[] = {s * 0.16, s * 0.06};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_rectangle(cr, cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void IconSort(cairo_t* cr, double cx, double cy, double s)
{
    double q = s * 0.2;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            RoundRect(cr, cx - s * 0.38 + k * (q + s * 0.09), cy - s * 0.38 + r * (q + s * 0.09), q, q, q * 0.2);
        }
    cairo_fill(cr);
}

void IconPocket(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - s * 0.38, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.38, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.34, cy + s * 0.2);
    cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.4, cx - s * 0.2, cy + s * 0.4, cx - s * 0.34, cy + s * 0.2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void IconReplay(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.12);
    cairo_arc(cr, cx, cy, s * 0.28, -M_PI * 0.35, M_PI * 1.35);
    cairo_stroke(cr);
    double a = -M_PI * 0.35;
    double x = cx + s * 0.28 * std::cos(a), y = cy + s * 0.28 * std::sin(a);
    cairo_move_to(cr, x + s * 0.16, y - s * 0.04);
    cairo_line_to(cr, x - s * 0.02, y + s * 0.18);
    cairo_line_to(cr, x - s * 0.12, y - s * 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void IconRotate(cairo_t* cr, double cx, double cy, double s)
{
    StrokeWidth(cr, s * 0.1);
    for (int k = 0; k < 2; ++k) {
        double a0 = k * M_PI + 0.25, a1 = k * M_PI + M_PI - 0.45;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, s * 0.3, a0, a1);
        cairo_stroke(cr);
        double x = cx + s * 0.3 * std::cos(a1), y = cy + s * 0.3 * std::sin(a1);
        double tx = -std::sin(a1), ty = std::cos(a1);
        double nx = std::cos(a1), ny = std::sin(a1);
        cairo_move_to(cr, x + tx * s * 0.18, y + ty * s * 0.18);
        cairo_line_to(cr, x + nx * s * 0.12, y + ny * s * 0.12);
        cairo_line_to(cr, x - nx * s * 0.12, y - ny * s * 0.12);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void IconPerson(cairo_t* cr, double cx, double cy, double s)
{
    Circle(cr, cx, cy - s * 0.18, s * 0.17);
    cairo_fill(cr);
    cairo_move_to(cr, cx - s * 0.34, cy + s * 0.4);
    cairo_curve_to(cr, cx - s * 0.34, cy + s * 0.02, cx + s * 0.34, cy + s * 0.02, cx + s * 0.34, cy + s * 0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void IconNote(cairo_t* cr, double cx, double cy, double s)
{
    cairo_save(cr);
    cairo_translate(cr, cx - s * 0.16, cy + s * 0.26);
    cairo_scale(cr, 1.3, 1.0);
    Circle(cr, 0, 0, s * 0.12);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - s * 0.04, cy - s * 0.38, s * 0.07, s * 0.64);
    cairo_fill(cr);
    cairo_move_to(cr, cx - s * 0.04, cy - s * 0.38);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.3, cx + s * 0.34, cy - s * 0.16, cx + s * 0.24, cy + s * 0.04);
    cairo_curve_to(cr, cx + s * 0.26, cy - s * 0.1, cx + s * 0.14, cy - s * 0.2, cx + s * 0.03, cy - s * 0.2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void IconSpeaker(cairo_t* cr, double cx, double cy, double s)
{
    cairo_move_to(cr, cx - s * 0.4, cy - s * 0.12);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.34);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.4, cy + s * 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
    StrokeWidth(cr, s * 0.07);
    for (int k = 1; k <= 2; ++k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + s * 0.04, cy, s * 0.16 * k, -M_PI / 4, M_PI / 4);
        cairo_stroke(cr);
    }
}

void IconPiece(cairo_t* cr, double cx, double cy, double s)
{
    const int tabs[4] = {1, 1, -1, -1};
    double q = s * 0.62;
    PiecePath(cr, cx - q / 2, cy - q / 2, q, tabs);
    cairo_fill(cr);
}

void IconSquare(cairo_t* cr, double cx, double cy, double s)
{
    RoundRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.15);
    cairo_fill(cr);
}

} // namespace assetgen
