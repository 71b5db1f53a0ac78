// The at-rest benchmark's game side: the game in this process walks through the screens as a
// player does, with mouse and key events pushed into the window's event queue, and names each
// screen to the measuring parent once it has come to rest.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GAME/app/app.h"
#include "GAME/app/loader.h"
#include "GAME/board/board.h"
#include "GAME/hub/hub.h"
#include "GAME/players/profile.h"
#include "GAME/players/profile_manager.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/settings_menu.h"
#include "ST/base/globals.h"
#include "ST/platform/events_sdl.h"
#include "ST/platform/gl_device.h"
#include "ST/platform/window_sdl.h"
#include "ST/render/render_local.h"
#include "ST/shell/shell.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "tools/drawbench/restbench.h"

#ifndef RESTBENCH_DATA_DIR
#define RESTBENCH_DATA_DIR "game"
#endif

namespace fs = std::filesystem;

namespace restbench {

namespace {

struct CHILD {
    int Out = -1, In = -1;
    Clock::time_point CircleStart = Clock::now();
    bool Circling = false;
    std::atomic<bool> Moving{false};
    std::thread Mouse;
};
CHILD child;

// Logical pixel to window pixel, as the letterbox puts it.
void ToWindow(int x, int y, int* wx, int* wy)
{
    const QOR::QORGFX& g = Game->Gfx;
    *wx = g.AdaptOffX + static_cast<int>(std::lround(x * g.AdaptScaleX));
    *wy = g.AdaptOffY + static_cast<int>(std::lround(y * g.AdaptScaleY));
}

void MoveTo(int x, int y)
{
    int wx = 0, wy = 0;
    ToWindow(x, y, &wx, &wy);
    platform::InjectMouseMove(wx, wy, Game->App.hWnd);
}

// One turn of the shell's loop.
void Turn() { Game->Turn(); }

// The pointer goes round a circle, moved by a mouse of its own on another thread (the events
// go into the window's queue, which takes them from any thread).
void StartCircling()
{
    child.Circling = true;
    child.CircleStart = Clock::now();
    child.Moving = true;
    // Where the circle lies in the window, read here, on the game's thread.
    const QOR::QORGFX& g = Game->Gfx;
    const int w = Game->GetScreenWidth(), h = Game->GetScreenHeight();
    const double r = std::min(w, h) / 4, sx = g.AdaptScaleX, sy = g.AdaptScaleY;
    const double cx = g.AdaptOffX + w / 2 * sx, cy = g.AdaptOffY + h / 2 * sy;
    void* window = Game->App.hWnd;
    child.Mouse = std::thread([=] {
        const auto step = std::chrono::microseconds(1000000 / kMouseReportsPerS);
        auto next = Clock::now();
        while (child.Moving) {
            const double a = 2 * M_PI * Since(child.CircleStart) / kCircleS;
            platform::InjectMouseMove(static_cast<int>(std::lround(cx + r * std::cos(a) * sx)),
                                      static_cast<int>(std::lround(cy + r * std::sin(a) * sy)), window);
            next += step;
            std::this_thread::sleep_until(next);
        }
    });
}

void StopCircling()
{
    child.Moving = false;
    if (child.Mouse.joinable()) child.Mouse.join();
    child.Circling = false;
}

void Turns(int n)
{
    for (int i = 0; i < n; ++i) Turn();
}

bool TurnUntil(const std::function<bool()>& done, double seconds)
{
    const auto t0 = Clock::now();
    while (!done()) {
        if (Since(t0) > seconds) return false;
        Turn();
    }
    return true;
}

void Click(JSPRITE* s)
{
    const int x = static_cast<int>(s->Pos.x), y = static_cast<int>(s->Pos.y);
    int wx = 0, wy = 0;
    ToWindow(x, y, &wx, &wy);
    MoveTo(x, y);
    Turns(3);
    platform::InjectMouseButton(1, true, wx, wy);
    Turns(3);
    platform::InjectMouseButton(1, false, wx, wy);
    Turns(3);
}

// Clicks until done, a few times at most (a dialog may still be coming up): done's answer.
bool ClickUntil(JSPRITE* s, const std::function<bool()>& done)
{
    for (int i = 0; i < 3 && !done(); ++i) {
        Click(s);
        TurnUntil(done, 1.0);
    }
    return done();
}

void Key(int vk)
{
    platform::InjectKey(vk, true);
    Turns(3);
    platform::InjectKey(vk, false);
    Turns(3);
}

// A help page that came up is closed with Enter, as a player reads and closes it.
void CloseHelp()
{
    if (puzzle->Faq && puzzle->Faq->Visible) Key(13);
}

// The pointer where it hovers over nothing.
void Park() { MoveTo(4, 4); }

[[noreturn]] void Fail(const char* why)
{
    WriteLine(child.Out, std::string("fail ") + why);
    _exit(1);
}

uint64_t Presents() { return Game->Gfx.Local->Presents; }
uint64_t PresentedPixels() { return Game->Gfx.Local->PresentedPixels; }
double TargetPixels() { return static_cast<double>(Game->Gfx.ModeW) * static_cast<double>(Game->Gfx.ModeH); }

// Turns the loop until the screen is at rest, names it to the parent and turns on until the
// parent has measured it; then reports the frames presented meanwhile.
void Measure(const std::string& name)
{
    const auto t0 = Clock::now();
    auto still = Clock::now();
    uint64_t drawn = PresentedPixels();
    bool rest = false;
    // A circling pointer never comes to rest: it is given the same time to settle.
    while (Since(t0) < (child.Circling ? 2 * kStillS : kSettleLimitS)) {
        Turn();
        if (puzzle->Pieces) CloseHelp();
        if (static_cast<double>(PresentedPixels() - drawn) > kStillShare * TargetPixels()) still = Clock::now();
        drawn = PresentedPixels();
        if (!child.Circling && Since(still) >= kStillS) {
            rest = true;
            break;
        }
    }
    const QOR::QORGFX& g = Game->Gfx;
    std::ostringstream line;
    line << "ready " << g.ModeW << " " << g.ModeH << " " << (g.ModeFull ? 1 : 0) << " " << g.AdaptW << " "
         << g.AdaptH << " " << (rest || child.Circling ? 1 : 0) << " " << name;
    WriteLine(child.Out, line.str());
    std::printf("restbench: %s\n", line.str().c_str());
    std::fflush(stdout);
    const uint64_t before = Presents(), pixels = PresentedPixels();
    const auto m0 = Clock::now();
    for (;;) {
        pollfd p{child.In, POLLIN, 0};
        if (poll(&p, 1, 0) > 0) break;
        Turn();
    }
    char c = 0;
    if (read(child.In, &c, 1) != 1) _exit(0);
    std::ostringstream done;
    const double frames = static_cast<double>(Presents() - before);
    done << "done " << frames / Since(m0) << " "
         << (frames > 0 ? 100.0 * static_cast<double>(PresentedPixels() - pixels) / frames / TargetPixels() : 0.0);
    WriteLine(child.Out, done.str());
}

void Walk()
{
    Turns(10);
    // A first start opens the player dialog at once.
    if (!puzzle->Profile->Manager) ClickUntil(puzzle->TopPanel, [] { return puzzle->Profile->Manager != nullptr; });
    if (puzzle->Profile->Manager) {
        Park();
        Measure("player dialog");
        ClickUntil(puzzle->Profile->Manager->OkButton, [] { return puzzle->Profile->Manager == nullptr; });
        if (puzzle->Profile->Manager) Key(27);
    }
    if (puzzle->Profile->Manager) Fail("the player dialog did not close");
    Park();
    Measure("menu");
    StartCircling();
    Measure("menu, pointer circling");
    StopCircling();

    ClickUntil(puzzle->ButtonOptions, [] { return puzzle->SettingsMenu != nullptr; });
    auto* settings = dynamic_cast<GAME::PUZZLE_SETTINGS*>(puzzle->SettingsMenu);
    if (!settings) Fail("the settings did not open");
    Park();
    Measure("settings dialog");
    ClickUntil(settings->ButtonOk, [] { return puzzle->SettingsMenu == nullptr; });
    if (puzzle->SettingsMenu) Fail("the settings did not close");

    ClickUntil(puzzle->ButtonChange, [] { return puzzle->PieceCountScreen != nullptr; });
    PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
    if (!strip) Fail("the piece-count strip did not open");
    for (int i = 0; i < 20 && strip->GetCount() < kMostCount; ++i) Click(strip->CountSlider->ButtonPlus);
    Park();
    Measure("piece-count strip");
    ClickUntil(strip->ButtonOk, [] { return puzzle->Screen == static_cast<int>(PuzzleScreen::Play); });
    if (!TurnUntil(
            [] {
                if (puzzle->Faq) CloseHelp();
                return puzzle->Pieces && puzzle->Pieces->State == GAME::BOARD_STATE_PLAY;
            },
            60))
        Fail("play did not start");
    Park();
    Measure("play, " + std::to_string(puzzle->Pieces->Cols * puzzle->Pieces->Rows) + " pieces");
}

} // namespace

[[noreturn]] void GameChild(int w, int h, bool full, const fs::path& dir, int out, int in)
{
    child.Out = out;
    child.In = in;
    const std::string log = (dir / "console.log").string();
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code ec;
    fs::copy(RESTBENCH_DATA_DIR, dir / "game", fs::copy_options::recursive, ec);
    if (ec) Fail("cannot copy the game data");
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(dir / "game");
    QOR::BindEngineGlobals();
    const fs::path profile = Game->GetGameProfileDirg();
    fs::create_directories(profile);
    std::ofstream(profile / "game.xml") << "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"" << w
                                        << "\" resY=\"" << h << "\" support1024=\"true\" FullScreen=\""
                                        << (full ? "true" : "false") << "\" Log=\"false\" />\n</Config>\n";
    // The splash logos' fixed pauses are skipped.
    GAME::LoaderHooks().Sleep = [](int) {};
    if (!GAME::StartProgram() || !Game->Gfx.Device) Fail("no display");
    Game->Running = 1;
    if (!TurnUntil([] { return Game->LoadingState == 0 && puzzle != nullptr; }, kLoadTimeoutS))
        Fail("loading did not end");
    Walk();
    WriteLine(child.Out, "end");
    std::fflush(stdout);
    _exit(0);
}


} // namespace restbench
