// Drawing helpers of the asset generator (see paint.h). Depends on cairo.
#include "tools/assetgen/paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

Rgb Hex(uint32_t rgb)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, double k)
{
    return {std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k)};
}

Canvas::Canvas(int width, int height) : w(width), h(height)
{
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

uint32_t* Canvas::Pixels()
{
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

int Canvas::Stride() const
{
    return cairo_image_surface_get_stride(surface);
}

void Canvas::Paint(cairo_surface_t* src, double x, double y, double alpha)
{
    cairo_save(cr);
    cairo_set_source_surface(cr, src, x, y);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

static cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::vector<uint8_t> Canvas::Png()
{
    std::vector<uint8_t> out;
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, AppendBytes, &out);
    return out;
}

void SetRgb(cairo_t* cr, Rgb c, double a)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double r1, double r2, int points, double turn)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = turn - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? r1 : r2;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// One side of a piece from (0,0) to (1,0) in side space; the tab bulges to -y when out.
static void PieceSide(cairo_t* cr, double ox, double oy, double ux, double uy, int tab)
{
    // Normal of the side points outwards (to the left of the travel direction in y-down space).
    double nx = uy, ny = -ux;
    auto pt = [&](double a, double b, double& px, double& py) {
        px = ox + ux * a + nx * b * tab;
        py = oy + uy * a + ny * b * tab;
    };
    double x1, y1, x2, y2, x3, y3;
    if (tab == 0) {
        pt(1, 0, x1, y1);
        cairo_line_to(cr, x1, y1);
        return;
    }
    pt(0.36, 0, x1, y1);
    cairo_line_to(cr, x1, y1);
    pt(0.40, 0.04, x1, y1);
    pt(0.30, 0.22, x2, y2);
    pt(0.50, 0.24, x3, y3);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    pt(0.70, 0.22, x1, y1);
    pt(0.60, 0.04, x2, y2);
    pt(0.64, 0, x3, y3);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    pt(1, 0, x1, y1);
    cairo_line_to(cr, x1, y1);
}

void PiecePath(cairo_t* cr, double x, double y, double s, const int tab[4])
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    PieceSide(cr, x, y, s, 0, tab[0]);
    PieceSide(cr, x + s, y, 0, s, tab[1]);
    PieceSide(cr, x + s, y + s, -s, 0, tab[2]);
    PieceSide(cr, x, y + s, 0, -s, tab[3]);
    cairo_close_path(cr);
}

void VGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void RadialGradient(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double ai, double ao)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, ai);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, ao);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

static uint32_t Hash(int x, int y, uint32_t seed)
{
    uint32_t h = seed * 374761393u + static_cast<uint32_t>(x) * 668265263u + static_cast<uint32_t>(y) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

static double Lattice(int x, int y, int periodX, int periodY, uint32_t seed)
{
    x = ((x % periodX) + periodX) % periodX;
    y = ((y % periodY) + periodY) % periodY;
    return (Hash(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

static double Lattice(int x, int y, int period, uint32_t seed)
{
    return Lattice(x, y, period, period, seed);
}

double Noise(double x, double y, int periodX, int periodY, uint32_t seed)
{
    int ix = static_cast<int>(std::floor(x));
    int iy = static_cast<int>(std::floor(y));
    double fx = x - ix, fy = y - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = Lattice(ix, iy, periodX, periodY, seed), b = Lattice(ix + 1, iy, periodX, periodY, seed);
    double c = Lattice(ix, iy + 1, periodX, periodY, seed), d = Lattice(ix + 1, iy + 1, periodX, periodY, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double Noise(double x, double y, int period, uint32_t seed)
{
    return Noise(x, y, period, period, seed);
}

double Fbm(double x, double y, int octaves, int period, uint32_t seed)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y, period, seed + i * 101u);
        norm += amp;
        x *= 2;
        y *= 2;
        period *= 2;
        amp *= 0.5;
    }
    return sum / norm;
}

static uint32_t Opaque(Rgb c)
{
    auto ch = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

static cairo_surface_t* Procedural(int w, int h, const std::function<Rgb(double u, double v)>& f)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            row[x] = Opaque(f(x, y));
    }
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* WoodTexture(int w, int h, uint32_t seed, Rgb dark, Rgb light, bool tile)
{
    // Planks run along x; each plank has its own tone and ring offset.
    const int plank = std::max(24, h / 4);
    const int planks = std::max(1, h / plank);
    const int px = 8;
    return Procedural(w, h, [=](double x, double y) {
        int k = std::min(planks - 1, static_cast<int>(y) / plank);
        double u = x / w * px, v = y / h * px;
        double warp = Fbm(u * 0.5, v, 3, 4, seed + 7) * 5.0;
        double rings = std::sin((v * 6.0 + warp + k * 1.7) * M_PI);
        double grain = Fbm(u * 2, v * 16, 3, px * 2, seed + 13);
        double t = 0.5 + 0.28 * rings + 0.35 * (grain - 0.5);
        double tone = 0.9 + 0.2 * Lattice(k, 0, 64, seed + 3);
        Rgb c = Scale(Mix(dark, light, std::clamp(t, 0.0, 1.0)), tone);
        int yy = static_cast<int>(y) % plank;
        if (planks > 1 && (yy == 0 || yy == plank - 1))
            c = Scale(c, 0.55);
        else if (planks > 1 && (yy == 1 || yy == plank - 2))
            c = Scale(c, 0.8);
        if (!tile)
            return c;
        // A butt joint at a place of its own in every plank.
        int joint = static_cast<int>(Lattice(k, 1, 64, seed + 5) * w);
        int dx = std::abs(static_cast<int>(x) - joint);
        if (planks > 1 && dx < 2)
            c = Scale(c, dx == 0 ? 0.55 : 0.8);
        return c;
    });
}

cairo_surface_t* PaperTexture(int w, int h, uint32_t seed, Rgb base, double grain)
{
    return Procedural(w, h, [=](double x, double y) {
        // Fine speckle and short fibres; no large blotches.
        double n = Fbm(x / w * 32, y / h * 32, 3, 32, seed);
        double fibre = Noise(x / w * 128, y / h * 16, 128, seed + 99);
        double k = 1.0 + grain * ((n - 0.5) * 0.22 + (fibre - 0.5) * 0.12);
        return Scale(base, k);
    });
}

cairo_surface_t* ClothTexture(int w, int h, uint32_t seed, Rgb base, double weave)
{
    return Procedural(w, h, [=](double x, double y) {
        double a = std::sin(x * M_PI / 2) * 0.5 + 0.5;
        double b = std::sin(y * M_PI / 2) * 0.5 + 0.5;
        int cell = ((static_cast<int>(x) / 2) + (static_cast<int>(y) / 2)) % 2;
        double thread = cell ? a : b;
        double n = Fbm(x / w * 8, y / h * 8, 4, 8, seed);
        double k = 1.0 + weave * (thread - 0.5) * 0.35 + (n - 0.5) * 0.2;
        return Scale(base, k);
    });
}

void FillPattern(cairo_t* cr, cairo_surface_t* tex, double ox, double oy, bool preserve)
{
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tex);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -ox, -oy);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr, p);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(p);
}

static void BoxPass(uint32_t* px, int w, int h, int stride, int r, bool horizontal)
{
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    std::vector<uint32_t> line(n);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uint32_t& {
            return horizontal ? px[l * stride + i] : px[i * stride + l];
        };
        for (int i = 0; i < n; ++i)
            line[i] = at(i);
        for (int c = 0; c < 4; ++c) {
            int shift = c * 8;
            long sum = 0;
            auto val = [&](int i) -> long { return (i < 0 || i >= n) ? 0 : (line[i] >> shift) & 0xFF; };
            for (int i = -r; i <= r; ++i)
                sum += val(i);
            for (int i = 0; i < n; ++i) {
                uint32_t v = static_cast<uint32_t>(sum / (2 * r + 1));
                at(i) = (at(i) & ~(0xFFu << shift)) | (v << shift);
                sum += val(i + r + 1) - val(i - r);
            }
        }
    }
}

void Blur(cairo_surface_t* s, int radius)
{
    if (radius <= 0)
        return;
    cairo_surface_flush(s);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s) / 4;
    int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(px, w, h, stride, r, true);
        BoxPass(px, w, h, stride, r, false);
    }
    cairo_surface_mark_dirty(s);
}

void Shadow(Canvas& c, const std::function<void(cairo_t*)>& shape, double dx, double dy, int radius, double alpha)
{
    Canvas sh(c.w, c.h);
    cairo_translate(sh.cr, dx, dy);
    shape(sh.cr);
    cairo_set_source_rgba(sh.cr, 0, 0, 0, alpha);
    cairo_fill(sh.cr);
    Blur(sh.surface, radius);
    c.Paint(sh.surface, 0, 0);
}

void Brighten(Canvas& c, double k)
{
    uint32_t* px = c.Pixels();
    int stride = c.Stride() / 4;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            uint32_t& p = px[y * stride + x];
            uint32_t a = p >> 24;
            auto ch = [&](int shift) {
                uint32_t v = static_cast<uint32_t>(((p >> shift) & 0xFF) * k + 0.5);
                return std::min(v, a) << shift;
            };
            p = (a << 24) | ch(16) | ch(8) | ch(0);
        }
    cairo_surface_mark_dirty(c.surface);
}

void Greyscale(Canvas& c, double alphaScale)
{
    uint32_t* px = c.Pixels();
    int stride = c.Stride() / 4;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            uint32_t& p = px[y * stride + x];
            double a = (p >> 24) * alphaScale;
            double l = 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF);
            l = l * alphaScale * 0.9 + 0.1 * a;
            auto b = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5); };
            p = (b(a) << 24) | (b(l) << 16) | (b(l) << 8) | b(l);
        }
    cairo_surface_mark_dirty(c.surface);
}

// A soft glow of the colour around the opaque parts of `src`.
static void Glow(Canvas& dst, Canvas& src, Rgb colour, int radius, double strength)
{
    Canvas g(src.w, src.h);
    cairo_set_source_rgb(g.cr, colour.r, colour.g, colour.b);
    cairo_mask_surface(g.cr, src.surface, 0, 0);
    Blur(g.surface, radius);
    dst.Paint(g.surface, 0, 0, strength);
}

void ButtonStrip(Canvas& strip, const std::function<void(cairo_t*, int, int)>& draw, FourthFrame fourth)
{
    const int fw = strip.w / 4, fh = strip.h;
    Canvas normal(fw, fh);
    draw(normal.cr, fw, fh);
    const Rgb gold = Hex(0xFFD76A);
    const int glow = std::max(3, std::min(fw, fh) / 12);

    strip.Paint(normal.surface, 0, 0);

    {
        Canvas hover(fw, fh);
        Glow(hover, normal, gold, glow, 1.0);
        hover.Paint(normal.surface, 0, 0);
        Brighten(hover, 1.12);
        strip.Paint(hover.surface, fw, 0);
    }
    {
        Canvas pressed(fw, fh);
        cairo_translate(pressed.cr, fw / 2.0, fh / 2.0 + std::max(1.0, fh / 40.0));
        cairo_scale(pressed.cr, 0.95, 0.95);
        cairo_translate(pressed.cr, -fw / 2.0, -fh / 2.0);
        draw(pressed.cr, fw, fh);
        Brighten(pressed, 0.82);
        strip.Paint(pressed.surface, fw * 2, 0);
    }
    {
        Canvas last(fw, fh);
        if (fourth == FourthFrame::Grey) {
            last.Paint(normal.surface, 0, 0);
            Greyscale(last, 0.6);
        } else {
            Glow(last, normal, gold, glow, 1.0);
            Glow(last, normal, Hex(0xFFF2B0), glow / 2 + 1, 1.0);
            last.Paint(normal.surface, 0, 0);
            Brighten(last, 1.06);
        }
        strip.Paint(last.surface, fw * 3, 0);
    }
}

} // namespace assetgen
