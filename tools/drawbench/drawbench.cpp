// Draw benchmark: N textured, rotated, alpha-blended 100 x 100 quads per frame through the
// renderer, at 1024 x 768 and 1920 x 1080, with every quad on a texture of its own (made one by
// one, or made together as a set, as the cut makes its pieces) or all on one texture.
// Columns, each the median over the frames:
//   frame ms   the whole frame: scene drawn, copied to the back buffer and presented (no
//              vertical sync), wall-clock time;
//   our ms     the CPU side before the driver: this thread's CPU time from the start of the
//              frame until every quad is recorded (our code only, no GL call);
//   submit ms  the driver's submit time: this thread's CPU time in EndFrame, which hands the
//              recorded scene to GL (vertex upload, state, draw calls, the driver's own work on
//              this thread, which with a software driver includes vertex shading and binning;
//              our own walk over the recorded commands and the quad indices is some tens of
//              microseconds of it), without waiting for the pixels;
//   calls      draw calls per frame, the copy of the scene included.
// Usage: drawbench [frames]   (needs a display; DISPLAY under Xvfb works)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "ST/platform/gl_device.h"
#include "ST/render/render.h"
#include "ST/window/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// CPU time of this thread: what the frame costs the game's thread, whoever else runs.
double ThreadMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Fill(QOR::QORGFX& g, uint32_t t, uint32_t seed)
{
    uint32_t* px = g.TextureLock(t);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            uint32_t a = (x + y) % 50 < 25 ? 0xFF : 0x80;
            px[y * 100 + x] = (a << 24) | ((seed * 40 + x * 2) & 0xFF) << 16 | ((seed * 70 + y * 2) & 0xFF) << 8 | 0x80;
        }
    g.TextureUnlock(t);
}

enum Kind { DISTINCT, SET, SHARED };
char const* const kKindNames[] = {"distinct", "set", "shared"};

struct Result {
    double frame, ours, submit;
    uint64_t calls;
};

Result Run(QOR::QORGFX& g, int w, int h, int n, Kind kind, int frames)
{
    std::vector<uint32_t> tex(kind == SHARED ? 1 : static_cast<size_t>(n));
    if (kind == SET) g.TextureCreateMany(100, 100, n, tex.data());
    else
        for (uint32_t& t : tex) t = g.TextureCreate(100, 100);
    for (size_t i = 0; i < tex.size(); ++i) Fill(g, tex[i], static_cast<uint32_t>(i));
    std::vector<QOR::QOR4> quads(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        QOR::QOR4& q = quads[static_cast<size_t>(i)];
        q.V[0] = {0, 0, 0, 0};
        q.V[1] = {0, 100, 0, 1};
        q.V[2] = {100, 100, 1, 1};
        q.V[3] = {100, 0, 1, 0};
        q.Texture = tex[kind == SHARED ? 0 : static_cast<size_t>(i)];
        q.Blend = QOR::JENUM::BLEND_ALPHA;
        q.Layer = 0;
        q.Color = 0xC0FFFFFFu;
    }
    std::vector<double> whole, ours, submit;
    uint64_t calls0 = 0, calls1 = 0;
    // The first frames upload the textures and warm the driver up.
    for (int f = 0; f < frames + 20; ++f) {
        if (f == 20) calls0 = g.DrawCalls();
        auto t0 = Clock::now();
        double c0 = ThreadMs();
        if (g.BeginFrame() != 0) continue;
        for (int i = 0; i < n; ++i) {
            float x = static_cast<float>((i * 37) % (w - 100) + 50);
            float y = static_cast<float>((i * 53) % (h - 100) + 50);
            g.RenderQOR4(&quads[static_cast<size_t>(i)], x, y, 1, 1, 0.001f * static_cast<float>(i + f), 50, 50);
        }
        double c1 = ThreadMs();
        g.EndFrame();
        double c2 = ThreadMs();
        // The copy of the scene waits for the scene's pixels.
        g.BeginPostFrame();
        g.EndPostFrame();
        auto t2 = Clock::now();
        if (f >= 20) {
            ours.push_back(c1 - c0);
            submit.push_back(c2 - c1);
            whole.push_back(Ms(t0, t2));
        }
    }
    calls1 = g.DrawCalls();
    for (uint32_t t : tex) g.TextureFree(t);
    return {Median(whole), Median(ours), Median(submit), (calls1 - calls0) / static_cast<uint64_t>(frames)};
}

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    std::printf("frame ms: whole frame, presented; our ms: CPU side before the driver (our code);\n"
                "submit ms: driver submit (CPU time handing the scene to GL); medians per frame\n");
    std::printf("%-10s %6s %-9s %10s %10s %10s %6s\n", "screen", "quads", "textures", "frame ms", "our ms",
                "submit ms", "calls");
    const int sizes[][2] = {{1024, 768}, {1920, 1080}};
    for (auto& s : sizes) {
        QOR::JC_APP app;
        app.Width = s[0];
        app.Height = s[1];
        app.fInit("drawbench", nullptr);
        QOR::QORGFX g;
        if (!app.hWnd || g.Init(app.hWnd) != 0) {
            std::fprintf(stderr, "no window or GL context\n");
            return 1;
        }
        platform::gl::SetSwapInterval(0);
        g.SetAdaptScreen(s[0], s[1]);
        g.ClearColor = 0xFF000000u;
        for (int n : {500, 1000, 2000})
            for (Kind kind : {DISTINCT, SET, SHARED}) {
                Result r = Run(g, s[0], s[1], n, kind, frames);
                std::printf("%4dx%-5d %6d %-9s %10.2f %10.3f %10.3f %6llu\n", s[0], s[1], n, kKindNames[kind],
                            r.frame, r.ours, r.submit, static_cast<unsigned long long>(r.calls));
                std::fflush(stdout);
            }
    }
    return 0;
}
