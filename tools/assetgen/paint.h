// Drawing helpers of the asset generator: a cairo canvas, colours, shapes, procedural
// textures (wood, paper, cloth) from a seeded value noise, blur and shadows, and the
// four-frame button strip maker. Every result depends only on its arguments, so the
// generated files are the same on every run. Depends on cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

struct Rgb {
    double r, g, b;
};

// 0xRRGGBB.
Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);

// An ARGB32 picture with its drawing context.
class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr;
    cairo_surface_t* surface;
    int w, h;

    // Premultiplied ARGB32 pixels, rows of Stride() bytes.
    uint32_t* Pixels();
    int Stride() const;
    // Paints another surface at (x, y).
    void Paint(cairo_surface_t* src, double x, double y, double alpha = 1.0);
    std::vector<uint8_t> Png();
};

// Shapes.
void SetRgb(cairo_t* cr, Rgb c, double a = 1.0);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Star(cairo_t* cr, double cx, double cy, double r1, double r2, int points, double turn = 0);
// A jigsaw piece outline in the unit square with tabs on the sides where tab[i] is +1 (out)
// or -1 (in), 0 for a flat side; sides in order top, right, bottom, left.
void PiecePath(cairo_t* cr, double x, double y, double s, const int tab[4]);
// Vertical linear gradient from top to bottom colour as the source.
void VGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a = 1.0);
void RadialGradient(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                    double ai = 1.0, double ao = 1.0);

// Value noise on a lattice that wraps every `period` cells, 0..1; the second form wraps x and
// y at periods of their own (stretched cells that still tile).
double Noise(double x, double y, int period, uint32_t seed);
double Noise(double x, double y, int periodX, int periodY, uint32_t seed);
double Fbm(double x, double y, int octaves, int period, uint32_t seed);

// Procedural textures; a tile texture repeats seamlessly when `tile` is set.
cairo_surface_t* WoodTexture(int w, int h, uint32_t seed, Rgb dark, Rgb light, bool tile);
cairo_surface_t* PaperTexture(int w, int h, uint32_t seed, Rgb base, double grain);
cairo_surface_t* ClothTexture(int w, int h, uint32_t seed, Rgb base, double weave);
// Fills the current path with the surface repeated.
void FillPattern(cairo_t* cr, cairo_surface_t* tex, double ox = 0, double oy = 0, bool preserve = false);

// Three box-blur passes over the surface (premultiplied channels).
void Blur(cairo_surface_t* s, int radius);
// Paints a soft shadow of `shape` (drawn by the callback as a filled path) offset by (dx, dy).
void Shadow(Canvas& c, const std::function<void(cairo_t*)>& shape, double dx, double dy, int radius,
            double alpha);

// Post-processing of whole canvases.
void Brighten(Canvas& c, double k);
void Greyscale(Canvas& c, double alphaScale);

// What the fourth frame of a strip shows: a greyed button or the "switched on" look.
enum class FourthFrame { Grey, Selected };
// Draws a strip of four frames (normal, hover, pressed, fourth) of fw x fh from one drawing of
// the normal look; hover is lighter with a warm glow, pressed darker and pushed down.
// The strip goes into `strip` (four frames side by side filling its width).
void ButtonStrip(Canvas& strip, const std::function<void(cairo_t*, int w, int h)>& draw, FourthFrame fourth);

} // namespace assetgen
