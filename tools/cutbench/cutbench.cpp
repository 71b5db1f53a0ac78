// Cutting benchmark: cuts generated pictures of 1024 x 768 and 1920 x 1080 at the smallest (3)
// and the largest (15) piece count of the piece-count strip, with full distortion and
// rotation, and prints the median milliseconds of the cut alone and of the cut plus the first
// upload of every piece texture (one frame that draws every piece once and reads a pixel
// back), and the peak memory of the process that ran that case. Each case runs in a child
// process of its own, so the peaks do not mix.
// Usage: cutbench [runs] [threads]   (needs a display; DISPLAY under Xvfb works; threads 0 =
// one per hardware thread)
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "GAME/board/board.h"
#include "ST/base/globals.h"
#include "ST/platform/gl_device.h"
#include "ST/render/render.h"
#include "ST/sprite/sprite.h"
#include "ST/window/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

uint32_t MakePicture(QOR::QORGFX& g, int w, int h)
{
    const uint32_t t = g.TextureCreate(w, h);
    uint32_t* px = g.TextureLock(t);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t r = static_cast<uint32_t>(x * 255 / w), gg = static_cast<uint32_t>(y * 255 / h);
            const uint32_t b = ((x / 32 + y / 32) & 1) ? 0xC0 : 0x40;
            px[static_cast<size_t>(y) * w + x] = 0xFF000000u | r << 16 | gg << 8 | b;
        }
    g.TextureUnlock(t);
    return t;
}

struct Times {
    double cut, cutUpload;
    int pieces;
};

// One case in this process: runs + 1 cuts (the first warms up), each on a fresh board.
Times RunCase(QOR::QORGFX& g, int w, int h, int count, int runs)
{
    std::vector<double> cut, both;
    int pieces = 0;
    for (int run = 0; run <= runs; ++run) {
        GAME::PUZZLE_PIECES_SYSTEM* board = new GAME::PUZZLE_PIECES_SYSTEM();
        board->SetOptions(count, 1.0f, true, 0);
        board->SetClip(w, h);
        board->Picture = new JSPRITE(MakePicture(g, w, h));
        board->GridMask = new JSPRITE(g.TextureCreate(w, h));
        const auto t0 = Clock::now();
        board->Narezator();
        const auto t1 = Clock::now();
        bool drawn = false;
        if (g.BeginFrame() == 0) {
            for (GAME::PUZZLE_PIECES* p : board->ZOrder) p->Render();
            g.EndFrame();
            uint32_t pixel = 0;
            drawn = g.ReadPixels(true, 0, 0, 1, 1, &pixel);
        }
        const auto t2 = Clock::now();
        if (drawn && g.BeginPostFrame() == 0) g.EndPostFrame();
        pieces = static_cast<int>(board->Grid.size());
        if (run > 0) {
            cut.push_back(Ms(t0, t1));
            if (drawn) both.push_back(Ms(t0, t2));
        }
        delete board;
    }
    return {Median(cut), Median(both), pieces};
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int threads = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
    std::printf("%-10s %6s %6s %10s %14s %12s\n", "picture", "count", "pieces", "cut ms", "cut+upload ms", "peak MB");
    std::fflush(stdout);
    const int cases[][3] = {{1024, 768, 3}, {1024, 768, 15}, {1920, 1080, 3}, {1920, 1080, 15}};
    int status = 0;
    for (auto& c : cases) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The engine's console lines go nowhere; the table goes to the saved stdout.
            std::fflush(stdout);
            const int out = dup(1);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 1);
            FILE* table = fdopen(out, "w");
            QOR::JC_APP app;
            app.Hidden = true;
            app.Width = c[0];
            app.Height = c[1];
            app.fInit("cutbench", nullptr);
            QOR::QORGFX* g = new QOR::QORGFX();
            std::fflush(stdout);
            if (!app.hWnd || g->Init(app.hWnd) != 0) {
                std::fprintf(stderr, "no window or GL context\n");
                _exit(1);
            }
            platform::gl::SetSwapInterval(0);
            g->SetAdaptScreen(c[0], c[1]);
            qor = g;
            GAME::SetCutThreads(threads);
            const Times t = RunCase(*g, c[0], c[1], c[2], runs);
            rusage ru{};
            getrusage(RUSAGE_SELF, &ru);
            std::fprintf(table, "%4dx%-5d %6d %6d %10.2f %14.2f %12.1f\n", c[0], c[1], c[2], t.pieces, t.cut,
                         t.cutUpload, ru.ru_maxrss / 1024.0);
            std::fflush(table);
            _exit(0);
        }
        int st = 0;
        if (pid < 0 || waitpid(pid, &st, 0) < 0 || !WIFEXITED(st) || WEXITSTATUS(st) != 0) status = 1;
    }
    return status;
}
