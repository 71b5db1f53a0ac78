// Drawn puzzle pictures (see artwork.h). Each design works in a 1600x1200 space scaled to the
// canvas, with its own seeded random numbers so that every run draws the same picture.
#include "tools/assetgen/artwork.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

class Random {
public:
    explicit Random(uint32_t seed) : s(seed * 2654435761u + 12345u)
    {
        // Mix the seed well: nearby seeds must give unrelated pictures.
        s ^= s >> 16;
        s *= 0x7FEB352Du;
        s ^= s >> 15;
        s *= 0x846CA68Bu;
        s ^= s >> 16;
        s |= 1u;
        for (int i = 0; i < 8; ++i)
            U();
    }
    double U()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s & 0xFFFFFF) / double(0x1000000);
    }
    double R(double a, double b) { return a + (b - a) * U(); }

private:
    uint32_t s;
};

constexpr double W = 1600, H = 1200;

Rgb Hsv(double h, double s, double v)
{
    h = std::fmod(h, 1.0) * 6;
    int i = static_cast<int>(h);
    double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

void Sky(cairo_t* cr, Rgb top, Rgb bottom, double y1)
{
    cairo_rectangle(cr, 0, 0, W, H);
    VGradient(cr, 0, y1, top, bottom);
    cairo_fill(cr);
}

void Hill(cairo_t* cr, Random& r, double base, double amp, Rgb colour)
{
    cairo_move_to(cr, 0, H);
    double p1 = r.R(0, 6), p2 = r.R(0, 6), f1 = r.R(1.5, 3), f2 = r.R(4, 7);
    for (int x = 0; x <= W; x += 20) {
        double y = base + amp * std::sin(x / W * f1 * M_PI + p1) + amp * 0.3 * std::sin(x / W * f2 * M_PI + p2);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    SetRgb(cr, colour);
    cairo_fill(cr);
}

void Sunset(cairo_t* cr, Random& r)
{
    Sky(cr, Hex(0x2B3A73), Hex(0xF7A35C), H * 0.65);
    RadialGradient(cr, W * 0.62, H * 0.52, 260, Hex(0xFFF0B0), Hex(0xF7A35C), 1.0, 0.0);
    cairo_paint(cr);
    Circle(cr, W * 0.62, H * 0.52, 90);
    SetRgb(cr, Hex(0xFFE9A0));
    cairo_fill(cr);
    const Rgb layers[5] = {Hex(0xB8607A), Hex(0x8A4A70), Hex(0x5E3A66), Hex(0x3A2A52), Hex(0x22193A)};
    for (int i = 0; i < 5; ++i)
        Hill(cr, r, H * (0.55 + i * 0.09), 40 + i * 12, layers[i]);
    for (int i = 0; i < 7; ++i) {
        double x = r.R(100, 1500), y = r.R(150, 420), s = r.R(10, 22);
        cairo_move_to(cr, x - s, y);
        cairo_curve_to(cr, x - s / 2, y - s / 2, x, y - s / 3, x, y);
        cairo_curve_to(cr, x, y - s / 3, x + s / 2, y - s / 2, x + s, y);
        cairo_set_source_rgba(cr, 0.15, 0.1, 0.2, 0.8);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void Mosaic(cairo_t* cr, Random& r)
{
    const int cols = 16, rows = 12;
    const double cw = W / cols, ch = H / rows;
    double hue = r.U();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            for (int t = 0; t < 2; ++t) {
                double x0 = x * cw, y0 = y * ch;
                bool flip = ((x + y) % 2) == 0;
                if (t == 0) {
                    cairo_move_to(cr, x0, y0);
                    cairo_line_to(cr, x0 + cw, flip ? y0 : y0 + ch);
                    cairo_line_to(cr, flip ? x0 : x0 + cw, flip ? y0 + ch : y0);
                } else {
                    cairo_move_to(cr, x0 + cw, y0 + ch);
                    cairo_line_to(cr, flip ? x0 + cw : x0, flip ? y0 : y0 + ch);
                    cairo_line_to(cr, flip ? x0 : x0 + cw, flip ? y0 + ch : y0);
                }
                cairo_close_path(cr);
                double h = hue + 0.25 * std::sin((x + y * 0.7) * 0.35) + r.R(-0.04, 0.04);
                SetRgb(cr, Hsv(h, r.R(0.45, 0.75), r.R(0.7, 0.98)));
                cairo_fill_preserve(cr);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
}

void Bokeh(cairo_t* cr, Random& r)
{
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, W, H);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.05, 0.08, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.05, 0.25);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    double hue = r.U();
    for (int i = 0; i < 120; ++i) {
        double x = r.R(0, W), y = r.R(0, H), rad = r.R(20, 140);
        Rgb c = Hsv(hue + r.R(-0.15, 0.15), 0.6, 1.0);
        Circle(cr, x, y, rad);
        RadialGradient(cr, x, y, rad, c, c, r.R(0.1, 0.35), r.R(0.3, 0.6));
        cairo_fill_preserve(cr);
        SetRgb(cr, c, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void Waves(cairo_t* cr, Random& r)
{
    double hue = r.U();
    for (int band = 0; band < 14; ++band) {
        double base = band * H / 12 - 60;
        cairo_move_to(cr, 0, H);
        double ph = r.R(0, 6), amp = r.R(30, 70);
        for (int x = 0; x <= W; x += 16)
            cairo_line_to(cr, x, base + amp * std::sin(x / W * 4 * M_PI + ph + band * 0.5));
        cairo_line_to(cr, W, H);
        cairo_close_path(cr);
        SetRgb(cr, Hsv(hue + band * 0.03, 0.55, 0.95 - band * 0.035));
        cairo_fill(cr);
    }
}

void StainedGlass(cairo_t* cr, Random& r)
{
    const int cols = 10, rows = 8;
    std::vector<double> px((cols + 1) * (rows + 1)), py(px.size());
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= cols; ++x) {
            int i = y * (cols + 1) + x;
            bool edgeX = x == 0 || x == cols, edgeY = y == 0 || y == rows;
            px[i] = x * W / cols + (edgeX ? 0 : r.R(-50, 50));
            py[i] = y * H / rows + (edgeY ? 0 : r.R(-50, 50));
        }
    double hue = r.U();
    cairo_set_source_rgb(cr, 0.1, 0.08, 0.06);
    cairo_paint(cr);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            int a = y * (cols + 1) + x, b = a + 1, c = a + cols + 2, d = a + cols + 1;
            for (int t = 0; t < 2; ++t) {
                cairo_move_to(cr, px[a], py[a]);
                if (t == 0) {
                    cairo_line_to(cr, px[b], py[b]);
                    cairo_line_to(cr, px[c], py[c]);
                } else {
                    cairo_line_to(cr, px[c], py[c]);
                    cairo_line_to(cr, px[d], py[d]);
                }
                cairo_close_path(cr);
                double cx = (px[a] + px[c]) / 2, cy = (py[a] + py[c]) / 2;
                Rgb col = Hsv(hue + r.R(0, 0.5), r.R(0.5, 0.85), r.R(0.6, 0.95));
                RadialGradient(cr, cx, cy, 220, Scale(col, 1.3), col);
                cairo_fill_preserve(cr);
                cairo_set_source_rgb(cr, 0.12, 0.1, 0.08);
                cairo_set_line_width(cr, 9);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(cr);
            }
        }
}

void Balloons(cairo_t* cr, Random& r)
{
    Sky(cr, Hex(0x5FA8E8), Hex(0xD8F0FF), H);
    for (int i = 0; i < 6; ++i) {
        double x = r.R(0, W), y = r.R(80, 700), s = r.R(80, 160);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        for (int k = 0; k < 4; ++k) {
            Circle(cr, x + k * s * 0.5, y + (k % 2) * s * 0.15, s * 0.4);
            cairo_fill(cr);
        }
    }
    Hill(cr, r, H * 0.86, 25, Hex(0x6FA84A));
    for (int i = 0; i < 7; ++i) {
        double x = r.R(120, 1480), y = r.R(200, 850), s = r.R(70, 150);
        double hue = r.U();
        for (int k = 0; k < 6; ++k) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, 1.2);
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, s, M_PI + k * M_PI / 6, M_PI + (k + 1) * M_PI / 6);
            cairo_close_path(cr);
            cairo_restore(cr);
            SetRgb(cr, Hsv(hue + (k % 2) * 0.1, 0.75, k % 2 ? 0.95 : 0.8));
            cairo_fill(cr);
        }
        cairo_move_to(cr, x - s, y);
        cairo_curve_to(cr, x - s, y + s * 0.9, x - s * 0.2, y + s * 1.2, x - s * 0.15, y + s * 1.4);
        cairo_line_to(cr, x + s * 0.15, y + s * 1.4);
        cairo_curve_to(cr, x + s * 0.2, y + s * 1.2, x + s, y + s * 0.9, x + s, y);
        cairo_close_path(cr);
        SetRgb(cr, Hsv(hue, 0.75, 0.85));
        cairo_fill(cr);
        cairo_rectangle(cr, x - s * 0.14, y + s * 1.55, s * 0.28, s * 0.22);
        SetRgb(cr, Hex(0x7A4A22));
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.9);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x - s * 0.15, y + s * 1.4);
        cairo_line_to(cr, x - s * 0.14, y + s * 1.55);
        cairo_move_to(cr, x + s * 0.15, y + s * 1.4);
        cairo_line_to(cr, x + s * 0.14, y + s * 1.55);
        cairo_stroke(cr);
    }
}

void Sailboats(cairo_t* cr, Random& r)
{
    Sky(cr, Hex(0x8FC8F0), Hex(0xFFF4D8), H * 0.5);
    cairo_rectangle(cr, 0, H * 0.5, W, H * 0.5);
    VGradient(cr, H * 0.5, H, Hex(0x3A8AB8), Hex(0x114466));
    cairo_fill(cr);
    for (int i = 0; i < 60; ++i) {
        double x = r.R(0, W), y = r.R(H * 0.52, H), l = r.R(30, 120);
        cairo_rectangle(cr, x, y, l, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {
        double x = 150 + i * 300 + r.R(-60, 60), y = H * 0.5 + r.R(60, 420), s = r.R(0.6, 1.2) * (0.7 + (y - H * 0.5) / 600);
        cairo_move_to(cr, x - 110 * s, y);
        cairo_line_to(cr, x + 110 * s, y);
        cairo_line_to(cr, x + 80 * s, y + 40 * s);
        cairo_line_to(cr, x - 80 * s, y + 40 * s);
        cairo_close_path(cr);
        SetRgb(cr, Hsv(r.U(), 0.6, 0.7));
        cairo_fill(cr);
        cairo_move_to(cr, x, y - 10 * s);
        cairo_line_to(cr, x, y - 260 * s);
        cairo_line_to(cr, x + 120 * s, y - 20 * s);
        cairo_close_path(cr);
        SetRgb(cr, Hex(0xFFFDF4));
        cairo_fill(cr);
        cairo_move_to(cr, x - 6 * s, y - 20 * s);
        cairo_line_to(cr, x - 6 * s, y - 220 * s);
        cairo_line_to(cr, x - 100 * s, y - 20 * s);
        cairo_close_path(cr);
        SetRgb(cr, Hsv(r.U(), 0.55, 0.95));
        cairo_fill(cr);
    }
}

void NightSky(cairo_t* cr, Random& r)
{
    Sky(cr, Hex(0x060A24), Hex(0x2A3A78), H * 0.8);
    for (int i = 0; i < 400; ++i) {
        Circle(cr, r.R(0, W), r.R(0, H * 0.75), r.R(0.8, 3.0));
        cairo_set_source_rgba(cr, 1, 1, 0.9, r.R(0.4, 1.0));
        cairo_fill(cr);
    }
    Circle(cr, W * 0.78, H * 0.22, 80);
    SetRgb(cr, Hex(0xFFF6D0));
    cairo_fill(cr);
    Circle(cr, W * 0.78 + 30, H * 0.22 - 14, 70);
    SetRgb(cr, Hex(0x101840));
    cairo_fill(cr);
    cairo_move_to(cr, 0, H);
    double x = 0;
    while (x < W) {
        double peak = r.R(H * 0.5, H * 0.72), w = r.R(150, 320);
        cairo_line_to(cr, x + w / 2, peak);
        x += w;
        cairo_line_to(cr, x, r.R(H * 0.72, H * 0.8));
    }
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    SetRgb(cr, Hex(0x141a30));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        double wx = r.R(60, W - 60), wy = r.R(H * 0.85, H * 0.97);
        cairo_rectangle(cr, wx, wy, 14, 18);
        SetRgb(cr, Hex(0xFFD070));
        cairo_fill(cr);
    }
}

void Flowers(cairo_t* cr, Random& r)
{
    Sky(cr, Hex(0xBFE3FF), Hex(0xFFFFFF), H * 0.3);
    cairo_rectangle(cr, 0, H * 0.3, W, H * 0.7);
    VGradient(cr, H * 0.3, H, Hex(0x8CC65A), Hex(0x2F7A2B));
    cairo_fill(cr);
    for (int i = 0; i < 260; ++i) {
        double y = r.R(H * 0.32, H * 1.02);
        double depth = (y - H * 0.3) / (H * 0.7);
        double x = r.R(0, W), s = 8 + depth * 34;
        double hue = std::vector<double>{0.0, 0.08, 0.14, 0.85, 0.6}[static_cast<int>(r.R(0, 4.99))];
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5 + r.U();
            Circle(cr, x + std::cos(a) * s * 0.6, y + std::sin(a) * s * 0.6, s * 0.5);
            SetRgb(cr, Hsv(hue, 0.6, 1.0));
            cairo_fill(cr);
        }
        Circle(cr, x, y, s * 0.35);
        SetRgb(cr, Hex(0xFFD23A));
        cairo_fill(cr);
    }
}

void Quilt(cairo_t* cr, Random& r)
{
    const int n = 8, m = 6;
    const double cw = W / n, ch = H / m;
    double hue = r.U();
    for (int y = 0; y < m; ++y)
        for (int x = 0; x < n; ++x) {
            double x0 = x * cw, y0 = y * ch;
            Rgb base = Hsv(hue + r.R(0, 0.3), r.R(0.3, 0.6), r.R(0.75, 0.95));
            Rgb other = Hsv(hue + r.R(0.3, 0.6), r.R(0.4, 0.7), r.R(0.6, 0.9));
            cairo_rectangle(cr, x0, y0, cw, ch);
            SetRgb(cr, base);
            cairo_fill(cr);
            int kind = static_cast<int>(r.R(0, 3.99));
            cairo_save(cr);
            cairo_rectangle(cr, x0, y0, cw, ch);
            cairo_clip(cr);
            SetRgb(cr, other);
            if (kind == 0) {
                for (double yy = y0 + 20; yy < y0 + ch; yy += 40)
                    for (double xx = x0 + 20; xx < x0 + cw; xx += 40) {
                        Circle(cr, xx, yy, 9);
                        cairo_fill(cr);
                    }
            } else if (kind == 1) {
                for (double k = -ch; k < cw; k += 36) {
                    cairo_move_to(cr, x0 + k, y0);
                    cairo_line_to(cr, x0 + k + ch, y0 + ch);
                    cairo_line_to(cr, x0 + k + ch + 16, y0 + ch);
                    cairo_line_to(cr, x0 + k + 16, y0);
                    cairo_close_path(cr);
                    cairo_fill(cr);
                }
            } else if (kind == 2) {
                Star(cr, x0 + cw / 2, y0 + ch / 2, ch * 0.4, ch * 0.18, 8);
                cairo_fill(cr);
            } else {
                for (int k = 0; k < 4; ++k)
                    for (int l = 0; l < 4; ++l)
                        if ((k + l) % 2 == 0) {
                            cairo_rectangle(cr, x0 + k * cw / 4, y0 + l * ch / 4, cw / 4, ch / 4);
                            cairo_fill(cr);
                        }
            }
            cairo_restore(cr);
            double dash[] = {10, 7};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_rectangle(cr, x0 + 8, y0 + 8, cw - 16, ch - 16);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
}

void Fish(cairo_t* cr, Random& r)
{
    Sky(cr, Hex(0x2AA8C8), Hex(0x0A3A5A), H);
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, r.R(0, W), 0);
        cairo_rel_line_to(cr, r.R(-200, 200), H);
        cairo_rel_line_to(cr, 80, 0);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        double x = r.R(100, 1500), y = r.R(100, 1000), s = r.R(40, 110);
        double dir = r.U() < 0.5 ? -1 : 1;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, dir, 1);
        Rgb c = Hsv(r.R(0.0, 0.16), 0.8, 1.0);
        cairo_move_to(cr, -s, 0);
        cairo_curve_to(cr, -s * 0.4, -s * 0.7, s * 0.6, -s * 0.6, s, 0);
        cairo_curve_to(cr, s * 0.6, s * 0.6, -s * 0.4, s * 0.7, -s, 0);
        cairo_close_path(cr);
        SetRgb(cr, c);
        cairo_fill(cr);
        cairo_move_to(cr, -s * 0.9, 0);
        cairo_line_to(cr, -s * 1.5, -s * 0.45);
        cairo_line_to(cr, -s * 1.5, s * 0.45);
        cairo_close_path(cr);
        SetRgb(cr, Scale(c, 0.8));
        cairo_fill(cr);
        Circle(cr, s * 0.55, -s * 0.1, s * 0.1);
        SetRgb(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        Circle(cr, s * 0.57, -s * 0.1, s * 0.05);
        SetRgb(cr, Hex(0x000000));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < 60; ++i) {
        Circle(cr, r.R(0, W), r.R(0, H), r.R(4, 16));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    Hill(cr, r, H * 0.93, 20, Hex(0xD8C08A));
}

struct Design {
    const char* name;
    void (*draw)(cairo_t*, Random&);
};

const Design kDesigns[] = {
    {"art_sunset", Sunset},     {"art_mosaic", Mosaic},       {"art_bokeh", Bokeh},
    {"art_waves", Waves},       {"art_stained_glass", StainedGlass}, {"art_balloons", Balloons},
    {"art_sailboats", Sailboats}, {"art_night", NightSky},    {"art_flowers", Flowers},
    {"art_quilt", Quilt},       {"art_fish", Fish},
};

constexpr int kDesignCount = sizeof kDesigns / sizeof kDesigns[0];

} // namespace

int DrawnPictureCount()
{
    return kDesignCount;
}

std::string DrawnPictureName(int index)
{
    std::string name = kDesigns[index % kDesignCount].name;
    if (index >= kDesignCount) {
        name += '_';
        name += std::to_string(index / kDesignCount + 1);
    }
    return name;
}

void DrawPicture(Canvas& c, int index)
{
    Random r(static_cast<uint32_t>(index) * 7919u + 17u);
    cairo_save(c.cr);
    cairo_scale(c.cr, c.w / W, c.h / H);
    kDesigns[index % kDesignCount].draw(c.cr, r);
    cairo_restore(c.cr);
}

} // namespace assetgen
