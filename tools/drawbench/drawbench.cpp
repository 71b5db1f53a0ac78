// Draw benchmark: N textured, rotated, alpha-blended 100 x 100 quads per frame through the
// renderer, at 1024 x 768 and 1920 x 1080, with every quad on its own texture or all on one.
// Prints the median milliseconds per frame for the whole frame (presented, no vertical sync)
// and for the CPU side alone: CPU time of the game's thread from the start of the frame until
// every draw of the scene is handed to GL (the driver's own work on that thread included),
// without waiting for the pixels. Usage: drawbench [frames]   (needs a display; DISPLAY under Xvfb works)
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

uint32_t MakeTexture(QOR::QORGFX& g, uint32_t seed)
{
    uint32_t t = g.TextureCreate(100, 100);
    uint32_t* px = g.TextureLock(t);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            uint32_t a = (x + y) % 50 < 25 ? 0xFF : 0x80;
            px[y * 100 + x] = (a << 24) | ((seed * 40 + x * 2) & 0xFF) << 16 | ((seed * 70 + y * 2) & 0xFF) << 8 | 0x80;
        }
    g.TextureUnlock(t);
    return t;
}

struct Result {
    double frame, cpu, record;
    uint64_t calls;
};

Result Run(QOR::QORGFX& g, int w, int h, int n, bool shared, int frames)
{
    std::vector<uint32_t> tex;
    for (int i = 0; i < (shared ? 1 : n); ++i) tex.push_back(MakeTexture(g, static_cast<uint32_t>(i)));
    std::vector<QOR::QOR4> quads(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        QOR::QOR4& q = quads[static_cast<size_t>(i)];
        q.V[0] = {0, 0, 0, 0};
        q.V[1] = {0, 100, 0, 1};
        q.V[2] = {100, 100, 1, 1};
        q.V[3] = {100, 0, 1, 0};
        q.Texture = tex[shared ? 0 : static_cast<size_t>(i)];
        q.Blend = QOR::JENUM::BLEND_ALPHA;
        q.Layer = 0;
        q.Color = 0xC0FFFFFFu;
    }
    std::vector<double> whole, cpu, record;
    uint64_t calls0 = 0, calls1 = 0;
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
        double cr = ThreadMs();
        g.EndFrame();
        double c1 = ThreadMs();
        // The copy of the scene waits for the scene's pixels: that is GPU time, not CPU time.
        g.BeginPostFrame();
        g.EndPostFrame();
        auto t2 = Clock::now();
        if (f >= 20) {
            cpu.push_back(c1 - c0);
            record.push_back(cr - c0);
            whole.push_back(Ms(t0, t2));
        }
    }
    calls1 = g.DrawCalls();
    for (uint32_t t : tex) g.TextureFree(t);
    return {Median(whole), Median(cpu), Median(record), (calls1 - calls0) / static_cast<uint64_t>(frames)};
}

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    // cpu: thread CPU time until the scene is handed to GL; record: our side alone, before GL.
    std::printf("%-10s %6s %-9s %10s %10s %10s %6s\n", "screen", "quads", "textures", "frame ms", "cpu ms", "record ms",
                "calls");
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
            for (bool shared : {false, true}) {
                Result r = Run(g, s[0], s[1], n, shared, frames);
                std::printf("%4dx%-5d %6d %-9s %10.2f %10.3f %10.3f %6llu\n", s[0], s[1], n,
                            shared ? "shared" : "distinct", r.frame, r.cpu, r.record,
                            static_cast<unsigned long long>(r.calls));
                std::fflush(stdout);
            }
    }
    return 0;
}
