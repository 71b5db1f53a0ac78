// Game benchmark: the whole program in-process on a copy of the generated game data, on the
// real clock, with the player's input fed through the engine's input state.
//   launch to menu: from the program's start to the first drawn frame of the main menu,
//                   without the splash logos' fixed pauses;
//   play click:     from the OK click on the piece-count strip set to its largest count
//                   (405 pieces on the menu's 16:9 picture) to the first drawn play frame
//                   with every piece on the table;
//   paused:         CPU time the process uses over 5 s while the window has lost the focus,
//                   in per cent of one core.
// Usage: gamebench [--data DIR] [--size WxH]   (needs a display; Xvfb works)
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "GAME/app/app.h"
#include "GAME/app/loader.h"
#include "GAME/board/board.h"
#include "GAME/hub/hub.h"
#include "GAME/screens/count_strip.h"
#include "ST/base/globals.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::atomic<int> g_sleptMs{0};

double Ms(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One turn of the main loop and its wait, as the shell's own loop runs it.
void Turn()
{
    Game->Step();
}

bool TurnUntil(bool (*done)(), double seconds)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() > end) return false;
        Turn();
    }
    return true;
}

void Click(JSPRITE* s)
{
    const int x = static_cast<int>(s->Pos.x), y = static_cast<int>(s->Pos.y);
    Game->Input.EventMouseMove(x, y);
    Turn();
    Game->Input.EventMouseLkm(true);
    Turn();
    Game->Input.EventMouseLkm(false);
    Turn();
}

bool Usage()
{
    std::fprintf(stderr, "usage: gamebench [--data DIR] [--size WxH]\n");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::string data = GAMEBENCH_DATA_DIR;
    int w = 1920, h = 1080;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--data") && i + 1 < argc)
            data = argv[++i];
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &w, &h);
        else
            return Usage() ? 0 : 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char tmpl[] = "/tmp/gamebench-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    const fs::path dir = tmpl;
    std::error_code ec;
    fs::copy(data, dir, fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "cannot copy the game data of %s: %s\n", data.c_str(), ec.message().c_str());
        return 1;
    }
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(dir);
    QOR::BindEngineGlobals();
    const fs::path profile = Game->GetGameProfileDirg();
    fs::create_directories(profile);
    std::ofstream(profile / "game.xml") << "<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"" << w << "\" resY=\"" << h
                                        << "\" support1024=\"true\" FullScreen=\"false\" Log=\"false\" />\n</Config>\n";
    // The loader's only waits are the splash logos' fixed time (and a short pause at the
    // end); what it sleeps is left out of the figure.
    GAME::LoaderHooks().Sleep = [](int ms) {
        g_sleptMs += ms;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };

    const auto t0 = Clock::now();
    if (!GAME::StartProgram() || !Game->Gfx.Device) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    Game->Running = 1;
    if (!TurnUntil([] { return Game->LoadingState == 0 && puzzle != nullptr; }, 60)) return 1;
    // The first game frame lays the menu out and draws it.
    Turn();
    const double launchMs = Ms(t0, Clock::now()) - g_sleptMs.load();

    // The menu's picture (the first category's second, a 16:9 one) on the piece-count strip at
    // its largest count (15 pieces along the shorter side: 405 pieces at 16:9, 300 at 4:3), then OK.
    for (int i = 0; i < 10; ++i) Turn();
    Click(puzzle->ButtonChange);
    PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
    if (!strip) {
        std::fprintf(stderr, "the piece-count strip did not open\n");
        return 1;
    }
    for (int i = 0; i < 20 && strip->GetCount() < 15; ++i) Click(strip->CountSlider->ButtonPlus);
    for (int i = 0; i < 10; ++i) Turn();
    const int x = static_cast<int>(strip->ButtonOk->Pos.x), y = static_cast<int>(strip->ButtonOk->Pos.y);
    Game->Input.EventMouseMove(x, y);
    Turn();
    Game->Input.EventMouseLkm(true);
    Turn();
    Game->Input.EventMouseLkm(false);
    const auto c0 = Clock::now();
    // The release frame closes the strip and sets the cut; the next update cuts, the frame
    // after draws every piece.
    if (!TurnUntil([] { return puzzle->Pieces && puzzle->Pieces->State == GAME::BOARD_STATE_PLAY; }, 30)) return 1;
    Turn();
    const double playMs = Ms(c0, Clock::now());
    const int pieces = puzzle->Pieces->Cols * puzzle->Pieces->Rows;

    // Focus lost: the loop only waits for the window's news.
    Game->Paused = 1;
    const double cpu0 = CpuSeconds();
    const auto p0 = Clock::now();
    while (Ms(p0, Clock::now()) < 5000) Turn();
    const double pausedPct = 100.0 * (CpuSeconds() - cpu0) / (Ms(p0, Clock::now()) / 1000.0);
    Game->Paused = 0;

    std::printf("window %d x %d\n", w, h);
    std::printf("launch to menu (splash pauses left out): %.0f ms\n", launchMs);
    std::printf("play click to first play frame, %d pieces: %.0f ms\n", pieces, playMs);
    std::printf("paused: %.2f %% of a core\n", pausedPct);
    Game->Off();
    Game->JoinLoader();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir, ec);
    return 0;
}
