// The main loop: loading frames while the loader runs, then update (timer, callback, input
// ageing) and render (at most RenderRate drawn frames a second) each turn, waiting for events
// between frames; focus pauses; at the end the loader is waited for and the exit files are
// opened.
// Depends on the renderer, the window pump, the file service and the platform wait.
#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/platform/event_wait.h"
#include "ST/shell/shell.h"
#include "ST/shell/shell_local.h"
#include "ST/timer/timer.h"

namespace QOR {

namespace {

// How long a paused loop sleeps when no event arrives.
constexpr int kPausedWaitMs = 50;

// Between frames the loop waits for events until the next frame is due, instead of spinning
// through updates that change nothing: an event wakes it at once, so input is not delayed.
void WaitForFrame(ST_GAME& game)
{
    if (!game.Running || game.Paused || game.LoadingState > 0) return;
    const int ms = shell::FrameWaitMs(game.RenderAcc, game.RenderRate, ClockMs() - game.Timer.Last);
    if (ms > 0) platform::WaitForMessage(ms);
}

} // namespace

int ST_GAME::Run()
{
    shell::Say("RUN!");
    Running = 1;
    while (Running) Turn();
    // The loader may still be building objects that live in globals: let it finish first.
    JoinLoader();
    OpenExitFiles();
    return -100500;
}

void ST_GAME::Turn()
{
    Step();
    WaitForFrame(*this);
}

void ST_GAME::Step()
{
    if (!Paused) {
        if (LoadingState > 0) {
            Loading(1);
        } else {
            Update();
            Render();
        }
    } else {
        // Nothing is drawn or updated while paused: sleep until the window has news.
        platform::WaitForMessage(kPausedWaitMs);
    }
    while (App.PeekMessage(&Msg)) App.DispatchMessage(&Msg);
}

int ST_GAME::Update()
{
    Timer.Update();
    if (Upd) Upd();
    Input.Update(0);
    return 0;
}

int ST_GAME::Render()
{
    float frameDt = 0;
    if (!shell::PaceFrame(RenderAcc, fr, GetDt(), RenderRate, frameDt)) return 0;
    // Inside the render callbacks the step is the time since the last drawn frame.
    Timer.Delta = frameDt;

    int begin = Gfx.BeginFrame();
    if (begin == 2)
        PuzzleReset();
    else if (begin == -1)
        return 0;

    if (Rnd) Rnd();
    Gfx.EndFrame();
    Gfx.BeginPostFrame();
    if (PostRnd) PostRnd();
    Gfx.EndPostFrame();
    return 0;
}

int ST_GAME::Loading(int)
{
    uint32_t started = ClockMs();
    bool drew = false;
    {
        std::lock_guard<std::recursive_mutex> lock(cs);
        if (LoadingScreen) {
            drew = true;
            LoadingScreen->Update(0, 0);
            Gfx.BeginFrame();
            Gfx.EndFrame();
            if (Gfx.BeginPostFrame() == 0) {
                LoadingScreen->Render(0);
                Gfx.EndPostFrame();
            }
        }
    }
    // NOTE: the lock is not fair. Taken again at once, it would starve the loader thread, so
    // each loading frame keeps to the frame cap outside the lock, and with nothing to draw
    // the main thread only gives way.
    int rest = 1;
    if (drew && RenderRate > 0) {
        int spent = static_cast<int>(ClockMs() - started);
        rest = std::max(1, 1000 / RenderRate - spent);
    }
    // The rest is slept in steps, so the first game frame follows the loader's hand-over at once.
    for (int slept = 0; slept < rest && LoadingState > 0; ++slept) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
}

void ST_GAME::SetState(int state)
{
    if (state == JENUM::GAMESTATE_INACTIVE) {
        if (Prefs.PauseOnFocusLoss) Paused = 1;
        if (KillFocusFunc) KillFocusFunc();
    } else if (state == JENUM::GAMESTATE_ACTIVE) {
        Paused = 0;
        if (SetFocusFunc) SetFocusFunc();
    }
}

void ST_GAME::OpenExitFiles()
{
    // NOTE: the names come from a data file; only existing files inside the working folder
    // are handed to the desktop.
    for (const std::string& path : shell::ExitPaths(CurrentDirPath(), ExitOpenFiles))
        ifile.fOpenURL(path.c_str());
}

} // namespace QOR
