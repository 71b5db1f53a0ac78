// Board benchmark: the board's own frames at 1920 x 1080 with 405 pieces (a generated 16:9
// picture cut 27 x 15), driven through the engine's input like a player:
//   (a) every piece resting, nothing under the cursor;
//   (b) all 405 pieces selected with a rubber band and dragged together;
//   (c) one piece dragged while the other 404 rest;
//   (d) from the click that starts the cut (board state 3) to the first drawn play frame
//       with every piece on the table (after one frame of the preview with the cut grid, as
//       the piece-count screen shows it).
// For (a)-(c): the median and 95th percentile of the whole frame (update, drawing, the
// driver and the present, no vertical sync) and of the game-side CPU time (this thread's CPU
// time in the board's update and in its draw calls, before the renderer hands the frame to
// GL). Then the process's private memory (Private_Clean + Private_Dirty of
// /proc/self/smaps_rollup) with the pieces on the table minus the same with the empty window,
// and how much of that difference is pages of mapped files.
// For comparison, (a) once more with the renderer's trimming of transparent margins off.
// Usage: boardbench [--data DIR] [--frames N]   (needs a display; Xvfb works)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/particle/particle.h"
#include "ST/platform/gl_device.h"
#include "ST/render/render_local.h"
#include "ST/platform/image_sdl.h"
#include "ST/shell/shell.h"
#include "tools/boardplay/board_session.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double ThreadMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double Pct(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

long PrivateKb()
{
    std::ifstream in("/proc/self/smaps_rollup");
    std::string key;
    long value = 0, sum = 0;
    std::string unit;
    while (in >> key) {
        if (key == "Private_Clean:" || key == "Private_Dirty:") {
            in >> value >> unit;
            sum += value;
        } else {
            std::getline(in, unit);
        }
    }
    return sum;
}

// The part of the private memory that is pages of mapped files (libraries' code and data:
// the shader compiler's code counts once the driver has compiled with it).
long PrivateFileKb()
{
    std::ifstream in("/proc/self/smaps");
    std::string line;
    bool file = false;
    long sum = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const size_t colon = line.find(':');
        const bool header = colon == std::string::npos || line.find(' ') < colon;
        if (header) {
            // address perms offset dev inode [path]: a file when the inode is not 0.
            char addr[64], perms[8], offset[32], dev[16];
            long inode = 0;
            file = std::sscanf(line.c_str(), "%63s %7s %31s %15s %ld", addr, perms, offset, dev, &inode) == 5 && inode != 0;
        } else if (file && (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0)) {
            sum += std::atol(line.c_str() + 14);
        }
    }
    return sum;
}

struct FRAME {
    double Wall, Game;
    int Scene;   // the scene pass: 0 the same as shown, 1 drawn on some tiles, 2 drawn whole
};

GAME::PUZZLE_PIECES_SYSTEM* board = nullptr;

// One frame as the shell runs it, with the game side timed apart.
FRAME Frame()
{
    QOR::ST_GAME* g = Game;
    const QOR::QORGFX_LOCAL& l = *g->Gfx.Local;
    const uint64_t skipped = l.ScenePassesSkipped, cut = l.ScenePassesCut;
    const auto t0 = Clock::now();
    g->Timer.Update();
    const double c0 = ThreadMs();
    if (partHelp) partHelp->Update(0, 0.0f);
    if (partGlue) partGlue->Update(0, 0.0f);
    if (ePartBullet) ePartBullet->Update(0, 0.0f);
    board->Update(0, 0);
    double game = ThreadMs() - c0;
    int r = g->Gfx.BeginFrame();
    if (r == 2) r = g->Gfx.BeginFrame();
    if (r == 0) {
        const double c1 = ThreadMs();
        board->Render(0);
        game += ThreadMs() - c1;
        g->Gfx.EndFrame();
        g->Gfx.BeginPostFrame();
        const double c2 = ThreadMs();
        board->PostRender();
        game += ThreadMs() - c2;
        g->Gfx.EndPostFrame();
    }
    g->Input.Update(0);
    const int scene = l.ScenePassesSkipped != skipped ? 0 : l.ScenePassesCut != cut ? 1 : 2;
    return {Ms(t0, Clock::now()), game, scene};
}

void Report(const char* name, const std::vector<FRAME>& frames)
{
    std::vector<double> wall, game;
    int scenes[3] = {0, 0, 0};
    for (const FRAME& f : frames) {
        wall.push_back(f.Wall);
        game.push_back(f.Game);
        scenes[f.Scene] += 1;
    }
    std::printf("%-34s frame median %6.2f ms  p95 %6.2f ms   game-side median %5.3f ms  p95 %5.3f ms"
                "   scene kept/cut/whole %d/%d/%d\n",
                name, Pct(wall, 0.5), Pct(wall, 0.95), Pct(game, 0.5), Pct(game, 0.95), scenes[0], scenes[1], scenes[2]);
}

std::string WritePicture()
{
    const std::string path = (std::filesystem::temp_directory_path() / ("boardbench-" + std::to_string(getpid()) + ".png")).string();
    const int w = 1920, h = 1080;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] =
                0xFF000000u | static_cast<uint32_t>((x * 255 / w) << 16 | (y * 255 / h) << 8 | (((x / 7) ^ (y / 5)) & 0xFF));
    platform::SavePng(path.c_str(), w, h, px.data());
    return path;
}

// At least this many frames and this long: flights, lifts and fades take their time by the
// clock, however fast the frames come.
void Settle(int frames, double ms)
{
    const auto t0 = Clock::now();
    for (int i = 0; i < frames || Ms(t0, Clock::now()) < ms; ++i) Frame();
}

// A press, then the cursor going round a circle while the button is held.
std::vector<FRAME> DragCircle(int x, int y, int frames)
{
    QOR::ST_INPUT& in = Game->Input;
    in.EventMouseMove(x, y);
    in.EventMouseLkm(true);
    Frame();
    std::vector<FRAME> out;
    for (int i = 0; i < frames; ++i) {
        const double a = i * 0.15;
        in.EventMouseMove(x + static_cast<int>(60 * std::cos(a)) - 60, y + static_cast<int>(60 * std::sin(a)));
        out.push_back(Frame());
    }
    in.EventMouseLkm(false);
    Frame();
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    boardtool::OPTIONS o;
    o.Data = boardtool::DefaultDataDir(argv[0]);
    int frames = 200;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data") o.Data = argv[++i];
        else if (a == "--frames") frames = std::max(20, std::atoi(argv[++i]));
    }
    o.Width = 1920;
    o.Height = 1080;
    o.Count = 15;
    o.Distortion = 0.5f;
    o.Sounds = false;
    const std::string picture = WritePicture();
    o.Picture = picture;
    o.PictureFile = true;
    if (!boardtool::OpenSession(o)) return 1;
    platform::gl::SetSwapInterval(0);

    // The empty window's memory, after a few drawn frames.
    for (int i = 0; i < 5; ++i) {
        Game->Gfx.BeginFrame();
        Game->Gfx.EndFrame();
        Game->Gfx.BeginPostFrame();
        Game->Gfx.EndPostFrame();
    }
    const long emptyKb = PrivateKb();
    const long emptyFileKb = PrivateFileKb();

    board = boardtool::NewBoard(o);
    std::filesystem::remove(picture);
    // The piece-count screen shows the picture with the cut grid first, as in the game.
    board->State = GAME::BOARD_STATE_PREVIEW;
    Game->Gfx.BeginFrame();
    board->Render(0);
    Game->Gfx.EndFrame();
    Game->Gfx.BeginPostFrame();
    Game->Gfx.EndPostFrame();
    // (d): the hub sets state 3 on the click; the next update cuts and the frame after draws.
    board->State = GAME::BOARD_STATE_CUT;
    Game->Input.EventMouseMove(1915, 1075);
    Game->Timer.Update();
    const auto d0 = Clock::now();
    Frame();
    Frame();
    const double cutMs = Ms(d0, Clock::now());
    std::printf("pieces %d (%d x %d)\n", board->Cols * board->Rows, board->Cols, board->Rows);

    // Let every piece fly in and settle.
    Settle(240, 3000);

    std::vector<FRAME> resting;
    for (int i = 0; i < frames; ++i) resting.push_back(Frame());

    // (b): a band from the free bottom-right corner over the whole table, then a drag.
    QOR::ST_INPUT& in = Game->Input;
    in.EventMouseMove(1915, 1075);
    in.EventMouseLkm(true);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        in.EventMouseMove(1915 - 191 * i, 1075 - 107 * i);
        Frame();
    }
    in.EventMouseLkm(false);
    Frame();
    int selected = 0;
    for (GAME::PUZZLE_PIECES* p : board->ZOrder) selected += p->Selected;
    GAME::PUZZLE_PIECES* top = board->ZOrder[0];
    std::vector<FRAME> all = DragCircle(top->GetPosX(), top->GetPosY(), frames);
    Settle(60, 1500);

    // (c): a click on the free corner clears the selection; then the top piece alone.
    in.EventMouseMove(1915, 1075);
    in.EventMouseLkm(true);
    Frame();
    in.EventMouseLkm(false);
    Frame();
    Settle(60, 1500);
    top = board->ZOrder[0];
    std::vector<FRAME> one = DragCircle(top->GetPosX(), top->GetPosY(), frames);
    const long boardKb = PrivateKb();
    const long boardFileKb = PrivateFileKb();

    // The same resting table with quads drawn whole, transparent margins included: what
    // cutting them down to their ink saves.
    Settle(60, 1500);
    Game->Gfx.Local->TrimTransparent = false;
    std::vector<FRAME> untrimmed;
    for (int i = 0; i < frames; ++i) untrimmed.push_back(Frame());
    Game->Gfx.Local->TrimTransparent = true;

    std::printf("1920 x 1080, %d frames each, Mesa %s\n", frames, std::getenv("LIBGL_ALWAYS_SOFTWARE") ? "software" : "");
    Report("(a) all resting", resting);
    char name[64];
    std::snprintf(name, sizeof name, "(b) dragging all (%d selected)", selected);
    Report(name, all);
    Report("(c) dragging one, the rest resting", one);
    Report("(a) again, quads not trimmed", untrimmed);
    std::printf("(d) click to first drawn play frame: %.1f ms\n", cutMs);
    std::printf("private memory: empty window %.1f MB, with the board %.1f MB, the board's own %.1f MB\n",
                emptyKb / 1024.0, boardKb / 1024.0, (boardKb - emptyKb) / 1024.0);
    std::printf("  of the board's own, pages of mapped files (libraries' code and data) %.1f MB, the rest %.1f MB\n",
                (boardFileKb - emptyFileKb) / 1024.0, (boardKb - boardFileKb - (emptyKb - emptyFileKb)) / 1024.0);
    delete board;
    return 0;
}
