// Game benchmark: the whole program in-process on a copy of the generated game data, on the
// real clock, with the player's input fed through the engine's input state.
//   launch to menu: from the program's start to the first drawn frame of the main menu,
//                   without the splash logos' fixed pauses;
//   play click:     from the OK click on the piece-count strip set to its largest count
//                   (405 pieces on the menu's 16:9 picture) to the first frame after the cut,
//                   drawn before the pieces fly to their places, and to the first frame with
//                   every piece landed on its scatter point;
//   paused:         CPU time the process uses over 5 s while the window has lost the focus,
//                   in per cent of one core;
//   memory:         private memory (clean and dirty) of the whole process, as the system
//                   counts it (/proc/self/smaps: with software GL the textures are in it), on
//                   the main menu, with every piece landed and on the menu again after the
//                   game, with the share of the GL code library (private only while no other
//                   process maps it: the processes that do are named) and the figure on a
//                   quiet machine, and the peak resident size of the run; at each point also
//                   what the C library's allocator holds in use and free. --maps N lists the
//                   private memory by kind of mapping and the N largest mappings.
// Usage: gamebench [--data DIR] [--size WxH] [--maps N] [--full]   (needs a display; Xvfb works)
// The game starts as on a player's first start, from a window (game.xml says so) that the new
// player's settings turn full screen; --full starts as a later start does, full screen already.
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GAME/app/app.h"
#include "GAME/app/loader.h"
#include "GAME/board/board.h"
#include "GAME/board/piece.h"
#include "GAME/hub/hub.h"
#include "GAME/screens/count_strip.h"
#include "GAME/settings/game_codes.h"
#include "ST/base/globals.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "tools/gamebench/bench_home.h"
#include "tools/gamebench/bench_memory.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::atomic<double> g_sleptMs{0};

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

// A second and a half of the shell's own loop with its waits, before memory is read: the
// frames are drawn at the loop's pace, so what a screen gave up is really let go (unpaced
// turns may draw no frame at all, GL copies of freed textures go only when one is drawn, and
// the renderer gives the driver's scene memory back a second after busy frames stop), and the
// screen is read as a player sees it at rest.
void Settle()
{
    for (int i = 0; i < 135; ++i) Game->Turn();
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
    std::fprintf(stderr, "usage: gamebench [--data DIR] [--size WxH] [--maps N] [--full]\n");
    return false;
}

bool AllLanded()
{
    GAME::PUZZLE_PIECES_SYSTEM* board = puzzle->Pieces;
    if (!board || board->Grid.empty()) return false;
    for (const GAME::PUZZLE_PIECES* p : board->Grid)
        if (std::abs(p->Dest.x - static_cast<int>(p->Sprite->Pos.x)) > 5 ||
            std::abs(p->Dest.y - static_cast<int>(p->Sprite->Pos.y)) > 5)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string data = GAMEBENCH_DATA_DIR;
    int w = 1920, h = 1080, maps = 0;
    bool full = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--data") && i + 1 < argc)
            data = argv[++i];
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &w, &h);
        else if (!std::strcmp(argv[i], "--full"))
            full = true;
        else if (!std::strcmp(argv[i], "--maps") && i + 1 < argc)
            maps = std::atoi(argv[++i]);
        else
            return Usage() ? 0 : 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path dir = bench::CopyGameData(data, "gamebench");
    if (dir.empty()) return 1;
    std::error_code ec;
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(dir);
    // The game's profile folder under the documents folder of this home; the shell itself is
    // made by the start, inside the figure.
    bench::WriteGameXml(dir / "Documents" / "Jigsaw" / "Jigsaw", w, h, full);
    // The loader's only waits are the splash logos' fixed time (and a short pause at the
    // end); the time it sleeps, as the clock runs, is left out of the figure.
    GAME::LoaderHooks().Sleep = [](int ms) {
        const auto s0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        g_sleptMs += Ms(s0, Clock::now());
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
    GAME::START_PARTS parts = GAME::StartParts;
    parts.FirstFrame = GAME::SteadyMs() - GAME::HandedOverMs;

    // The menu settled: its textures made and drawn.
    Settle();
    const bench::MEMORY menuMemory = bench::ProcessMemory();
    rusage menuRu{};
    getrusage(RUSAGE_SELF, &menuRu);
    bench::PrintMaps("main menu", maps);
    bench::PrintHeap("main menu");

    // The menu's picture (the first category's second, a 16:9 one) on the piece-count strip at
    // its largest count (15 pieces along the shorter side: 405 pieces at 16:9, 300 at 4:3), then OK.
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
    // after draws every piece at its start point, off the screen or coming in.
    if (!TurnUntil([] { return puzzle->Pieces && puzzle->Pieces->State == GAME::BOARD_STATE_PLAY; }, 30)) return 1;
    Turn();
    const double cutMs = Ms(c0, Clock::now());
    const int pieces = puzzle->Pieces->Cols * puzzle->Pieces->Rows;
    // The update that finds every piece landed draws it in the same turn.
    if (!TurnUntil(AllLanded, 30)) {
        std::fprintf(stderr, "the pieces did not land\n");
        return 1;
    }
    Turn();
    const double landedMs = Ms(c0, Clock::now());
    Settle();
    const bench::MEMORY playMemory = bench::ProcessMemory();
    bench::PrintMaps("405 pieces on the table", maps);
    bench::PrintHeap("405 pieces on the table");

    // Focus lost: the loop only waits for the window's news.
    Game->Paused = 1;
    const double cpu0 = CpuSeconds();
    const auto p0 = Clock::now();
    while (Ms(p0, Clock::now()) < 5000) Turn();
    const double pausedPct = 100.0 * (CpuSeconds() - cpu0) / (Ms(p0, Clock::now()) / 1000.0);
    Game->Paused = 0;

    // Out of the game (no join made: no save question) and back on the main menu; the help
    // page of a first game is closed first.
    std::vector<int> keys = {27, 13};
    if (puzzle->Faq) keys.insert(keys.begin(), 13);
    for (int vk : keys) {
        Game->Input.EventKeyDown(vk);
        Turn();
        Turn();
        Game->Input.EventKeyUp(vk);
        Turn();
        Turn();
    }
    if (!TurnUntil([] { return puzzle->Screen == static_cast<int>(PuzzleScreen::Menu); }, 10)) {
        std::fprintf(stderr, "the game did not go back to the menu\n");
        return 1;
    }
    Settle();
    const bench::MEMORY againMemory = bench::ProcessMemory();
    bench::PrintMaps("main menu after the game", maps);
    bench::PrintHeap("main menu after the game");

    std::printf("window %d x %d, %s\n", w, h, full ? "started full screen" : "started as a window, then full screen");
    std::printf("launch to menu (splash pauses left out): %.0f ms\n", launchMs);
    const int64_t counted = parts.Settings + parts.Window + parts.FirstObjects + parts.Sounds + parts.Fonts +
                            parts.GameObject + parts.FirstFrame;
    std::printf("  of it: shell and settings %lld, window and device %lld, first objects %lld, sounds %lld, fonts %lld, "
                "game object %lld, hand-over to the first menu frame %lld, waits for the lock and the loop %.0f ms\n",
                static_cast<long long>(parts.Settings), static_cast<long long>(parts.Window),
                static_cast<long long>(parts.FirstObjects), static_cast<long long>(parts.Sounds),
                static_cast<long long>(parts.Fonts), static_cast<long long>(parts.GameObject),
                static_cast<long long>(parts.FirstFrame), launchMs - static_cast<double>(counted));
    std::printf("play click to the first frame after the cut (pieces not yet flown in), %d pieces: %.0f ms\n",
                pieces, cutMs);
    std::printf("play click to the frame with every piece landed, %d pieces: %.0f ms\n", pieces, landedMs);
    std::printf("paused: %.2f %% of a core\n", pausedPct);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("private memory of the process: main menu %.1f MiB, %d pieces on the table %.1f MiB\n",
                menuMemory.PrivateMib, pieces, playMemory.PrivateMib);
    bench::PrintMemory("main menu", menuMemory);
    bench::PrintMemory((std::to_string(pieces) + " pieces on the table").c_str(), playMemory);
    bench::PrintMemory("main menu after the game", againMemory);
    std::printf("other processes mapping libLLVM: %s\n", bench::GlCodeMappers().c_str());
    std::printf("peak resident size: %.1f MiB (up to the main menu: %.1f MiB)\n", ru.ru_maxrss / 1024.0,
                menuRu.ru_maxrss / 1024.0);
    Game->Off();
    Game->JoinLoader();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir, ec);
    return 0;
}
