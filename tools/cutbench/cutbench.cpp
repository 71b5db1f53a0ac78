// Cutting benchmark: cuts generated pictures of 1024 x 768 and 1920 x 1080 at the smallest (3)
// and the largest (15) piece count of the piece-count strip, with full distortion and
// rotation, each picture and mask kept as the piece-count screen leaves them (on GL, and in
// memory for the cut), and prints the median milliseconds of the cut alone (with a GL device
// the cut hands every piece to GL itself), of the cut plus the first upload of every piece
// texture (a frame that draws every piece shrunk to a dot, which makes the renderer upload
// whatever is not on GL yet, and reads a pixel back), of a frame that draws every piece at
// full size once they are uploaded, and the peak memory. Each case runs in a child process of
// its own, so the peaks do not mix; each runs with a hidden window of the picture's size and
// with a small one (the cut needs no screen: the window and the driver's buffers of its size
// are what differ).
// Usage: cutbench [--runs N] [--threads N] [--window full|small|both] [--size WxH] [--count N]
// (needs a display; DISPLAY under Xvfb works; threads 0 = one per hardware thread). Without
// --size and --count the four cases above run; the old positional form
// `cutbench [runs] [threads] [window]` still works.
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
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

// The picture as the game has it when the cut starts: drawn on the piece-count screen, so it
// has its GL copy, and its pixels as decoded from the file, which the board keeps for the cut.
uint32_t MakePicture(QOR::QORGFX& g, int w, int h)
{
    const uint32_t t = g.TextureCreate(w, h);
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t r = static_cast<uint32_t>(x * 255 / w), gg = static_cast<uint32_t>(y * 255 / h);
            const uint32_t b = ((x / 32 + y / 32) & 1) ? 0xC0 : 0x40;
            px[static_cast<size_t>(y) * w + x] = 0xFF000000u | r << 16 | gg << 8 | b;
        }
    g.TextureWrite(t, px.data(), true);
    g.TextureLockRead(t);
    return t;
}

// Resident memory now, from /proc.
double ResidentMb()
{
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

struct Times {
    double cut, cutUpload, redraw;
    int pieces;
};

// One frame of draw; returns the milliseconds until its drawing is done (a pixel read back
// waits for it), or -1 when the frame could not start.
template <typename DRAW>
double TimedFrame(QOR::QORGFX& g, DRAW draw)
{
    const auto t0 = Clock::now();
    if (g.BeginFrame() != 0) return -1;
    draw();
    g.EndFrame();
    uint32_t pixel = 0;
    const bool ok = g.ReadPixels(true, 0, 0, 1, 1, &pixel);
    const double ms = Ms(t0, Clock::now());
    if (g.BeginPostFrame() == 0) g.EndPostFrame();
    return ok ? ms : -1;
}

// A frame that draws every piece once (shrunk to a dot when `dots`, which uploads every
// texture while costing almost no drawing).
double DrawPieces(QOR::QORGFX& g, GAME::PUZZLE_PIECES_SYSTEM* board, bool dots = false)
{
    return TimedFrame(g, [&] {
        if (board)
            for (GAME::PUZZLE_PIECES* p : board->ZOrder) {
                if (dots) p->Sprite->RenderMe(p->Sprite->Pos.x, p->Sprite->Pos.y, 0.001f, 0.001f, 0, 0, 0);
                else p->Render();
            }
    });
}

// A frame with the picture and the mask on GL, as the piece-count screen leaves them.
void ShowPreview(QOR::QORGFX& g, GAME::PUZZLE_PIECES_SYSTEM* board)
{
    TimedFrame(g, [&] {
        for (JSPRITE* s : {board->Picture, board->GridMask}) s->RenderMe(0, 0, 0.001f, 0.001f, 0, 0, 0);
    });
}

// One case in this process: runs + 1 cuts (the first warms up), each on a fresh board.
Times RunCase(QOR::QORGFX& g, int w, int h, int count, int runs)
{
    std::vector<double> cut, both, redraw;
    int pieces = 0;
    for (int run = 0; run <= runs; ++run) {
        GAME::PUZZLE_PIECES_SYSTEM* board = new GAME::PUZZLE_PIECES_SYSTEM();
        board->SetOptions(count, 1.0f, true, 0);
        board->SetClip(w, h);
        board->Picture = new JSPRITE(MakePicture(g, w, h));
        board->GridMask = new JSPRITE(g.TextureCreate(w, h));
        // The piece-count screen draws its grid into the mask and shows both.
        board->DrawGrid(0xFFFFFFFFu, 1, 0);
        ShowPreview(g, board);
        const auto t0 = Clock::now();
        board->Narezator();
        const double cutMs = Ms(t0, Clock::now());
        const double first = DrawPieces(g, board, true);
        const double again = DrawPieces(g, board);
        pieces = static_cast<int>(board->Grid.size());
        if (run > 0) {
            cut.push_back(cutMs);
            if (first >= 0) both.push_back(cutMs + first);
            if (again >= 0) redraw.push_back(again);
        }
        delete board;
        // The GL copies of the freed textures go with the next frame, outside the timing.
        DrawPieces(g, nullptr);
    }
    return {Median(cut), Median(both), Median(redraw), pieces};
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 9, threads = 0, w = 0, h = 0, count = 0;
    std::string windows = "both";
    for (int i = 1, positional = 0; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--runs") && more) runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--threads") && more) threads = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--window") && more) windows = argv[++i];
        else if (!std::strcmp(argv[i], "--size") && more) std::sscanf(argv[++i], "%dx%d", &w, &h);
        else if (!std::strcmp(argv[i], "--count") && more) count = std::max(2, std::atoi(argv[++i]));
        else if (argv[i][0] != '-' && positional == 0 && ++positional) runs = std::max(1, std::atoi(argv[i]));
        else if (argv[i][0] != '-' && positional == 1 && ++positional) threads = std::max(0, std::atoi(argv[i]));
        else if (argv[i][0] != '-' && positional == 2 && ++positional) windows = argv[i];
        else {
            std::fprintf(stderr,
                         "usage: cutbench [--runs N] [--threads N] [--window full|small|both] [--size WxH] [--count N]\n");
            return 2;
        }
    }
    // redraw: a frame drawing every piece at full size, the textures already uploaded.
    // peak MB: the whole process at its peak; cut MB: that peak less what the process held
    // before its first cut (window, GL driver, renderer).
    // The machine is shared: the load beside the figures says how much they can be trusted.
    double load[3] = {0, 0, 0};
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = load[1] = load[2] = 0;
        std::fclose(f);
    }
    std::printf("threads %d (%u hardware threads), load average %.2f %.2f %.2f\n", threads,
                std::thread::hardware_concurrency(), load[0], load[1], load[2]);
    std::printf("%-10s %6s %6s %-9s %10s %14s %10s %10s %10s\n", "picture", "count", "pieces", "window", "cut ms",
                "cut+upload ms", "redraw ms", "peak MB", "cut MB");
    std::fflush(stdout);
    std::vector<std::array<int, 3>> cases = {{1024, 768, 3}, {1024, 768, 15}, {1920, 1080, 3}, {1920, 1080, 15}};
    if (w > 0 && h > 0) cases = {{w, h, count ? count : 15}};
    else if (count) cases = {{1024, 768, count}, {1920, 1080, count}};
    std::vector<bool> smalls;
    if (windows != "small") smalls.push_back(false);
    if (windows != "full") smalls.push_back(true);
    int status = 0;
    for (bool small : smalls)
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
            app.Width = small ? 64 : c[0];
            app.Height = small ? 64 : c[1];
            app.fInit("cutbench", nullptr);
            QOR::QORGFX* g = new QOR::QORGFX();
            std::fflush(stdout);
            if (!app.hWnd || g->Init(app.hWnd) != 0) {
                std::fprintf(stderr, "no window or GL context\n");
                _exit(1);
            }
            platform::gl::SetSwapInterval(0);
            g->SetAdaptScreen(c[0], c[1]);
            // What the process holds before any cut: the window, the GL driver, the renderer.
            DrawPieces(*g, nullptr);
            const double before = ResidentMb();
            qor = g;
            GAME::SetCutThreads(threads);
            const Times t = RunCase(*g, c[0], c[1], c[2], runs);
            rusage ru{};
            getrusage(RUSAGE_SELF, &ru);
            const double peak = ru.ru_maxrss / 1024.0;
            char window[16];
            std::snprintf(window, sizeof window, "%dx%d", app.Width, app.Height);
            std::fprintf(table, "%4dx%-5d %6d %6d %-9s %10.2f %14.2f %10.2f %10.1f %10.1f\n", c[0], c[1], c[2],
                         t.pieces, window, t.cut, t.cutUpload, t.redraw, peak, peak - before);
            std::fflush(table);
            _exit(0);
        }
        int st = 0;
        if (pid < 0 || waitpid(pid, &st, 0) < 0 || !WIFEXITED(st) || WEXITSTATUS(st) != 0) status = 1;
    }
    return status;
}
