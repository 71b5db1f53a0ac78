// The game program started in-process on a copy of the generated game data with a private
// documents folder, and a player's hands: loop turns on a clock the test steps a 60th of a
// second at a time, mouse moves, clicks, drags and keys through the engine's input state, and
// clicks and keys through the window's SDL events.
// Header-only; link the test with game_app.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "GAME/players/hub.h"
#include "GAME/screens/help_pages.h"
#include "ST/input/input.h"
#include "ST/platform/events_sdl.h"
#include "ST/timer/timer.h"
#include "ST/render/render.h"
#include "app_test_env.h"
#include "support/gl_fixture.h"

namespace game_session {

using namespace app_test;

inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;

// One turn of the main loop, a 60th of a second later on the program's clock.
inline void Turn()
{
    g_fakeMs += 16;
    Game->Step();
}

// Loop turns until done() or the limit; false at the limit.
inline bool StepUntil(const std::function<bool()>& done, int limit = 20000)
{
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Turn();
    }
    return done();
}

inline void Steps(int n)
{
    for (int i = 0; i < n; ++i) Turn();
}

inline void MoveTo(int x, int y)
{
    INPUTNAME->EventMouseMove(x, y);
    Steps(2);
}

inline void Click(int x, int y)
{
    MoveTo(x, y);
    INPUTNAME->EventMouseLkm(true);
    Steps(2);
    INPUTNAME->EventMouseLkm(false);
    Steps(2);
}

inline void Click(JSPRITE* s)
{
    Click(static_cast<int>(s->Pos.x), static_cast<int>(s->Pos.y));
}

inline void Press(int vk)
{
    INPUTNAME->EventKeyDown(vk);
    Steps(2);
    INPUTNAME->EventKeyUp(vk);
    Steps(2);
}

inline void Drag(int x, int y, int tx, int ty, int steps = 4)
{
    MoveTo(x, y);
    INPUTNAME->EventMouseLkm(true);
    Steps(2);
    for (int i = 1; i <= steps; ++i) MoveTo(x + (tx - x) * i / steps, y + (ty - y) * i / steps);
    INPUTNAME->EventMouseLkm(false);
    Steps(2);
}

// A click and a key as the player makes them: SDL events that the program's window takes in.
inline void PlayerClick(int x, int y)
{
    platform::InjectMouseMove(x, y, Game->App.hWnd);
    Steps(2);
    platform::InjectMouseButton(1, true, x, y);
    Steps(2);
    platform::InjectMouseButton(1, false, x, y);
    Steps(2);
}

inline void PlayerClick(JSPRITE* s)
{
    PlayerClick(static_cast<int>(s->Pos.x), static_cast<int>(s->Pos.y));
}

inline void PlayerKey(int vk)
{
    platform::InjectKey(vk, true);
    Steps(2);
    platform::InjectKey(vk, false);
    Steps(2);
}

// A help page that has come up is read and closed with OK (Enter), as a player would.
inline void CloseHelp()
{
    if (!puzzle->Faq) return;
    StepUntil([] { return puzzle->Faq == nullptr || puzzle->Faq->Visible; });
    if (puzzle->Faq) Press(kEnter);
}


// Screenshots go beside the test program (the folder it was started in).
inline const fs::path g_shotDir = fs::current_path();

// The next drawn frame, read back and saved as a PNG beside the test program.
inline void Screenshot(const char* name)
{
    QOR::QORGFX& g = Game->Gfx;
    std::vector<uint32_t> px(static_cast<size_t>(g.ModeW) * g.ModeH);
    g.BeginFrame();
    Renderjbxoig();
    g.EndFrame();
    g.BeginPostFrame();
    PostRndr();
    g.ReadPixels(false, 0, 0, g.ModeW, g.ModeH, px.data());
    g.EndPostFrame();
    testsupport::SaveScreenshot((g_shotDir / name).string(), g.ModeW, g.ModeH, px.data());
}

inline bool HaveGameData()
{
    return fs::exists(fs::path(JIGSAW_GAME_DATA_DIR) / "DATA" / "packs.key");
}

// Copies the game data into a new folder, makes it current with HOME inside it, starts the
// program in a 1024 x 768 window and turns the loop until the game object exists. The
// splash logos' fixed pauses are skipped.
inline bool StartGame(const char* tag)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = TempFolder(tag);
    if (dir.empty()) return false;
    g_workFolder = dir;
    std::error_code ec;
    fs::copy(JIGSAW_GAME_DATA_DIR, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(dir);
    // The test display has no window manager to go full screen with.
    QOR::BindEngineGlobals();
    const fs::path profile = Game->GetGameProfileDirg();
    fs::create_directories(profile);
    std::ofstream(profile / "game.xml") << "<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"1024\" resY=\"768\" "
                                            "support1024=\"true\" FullScreen=\"false\" Log=\"false\" />\n</Config>\n";
    GAME::LoaderHooks().Sleep = [](int) {};
    QOR::SetClockSource(FakeClock);
    if (!GAME::StartProgram() || !Game->Gfx.Device) return false;
    if (!StepUntil([] { return Game->LoadingState == 0 && puzzle != nullptr; })) return false;
    Game->Running = 1;
    return true;
}

inline void EndGame()
{
    GAME::ResetLoaderHooks();
    QOR::SetClockSource(nullptr);
    if (Game) {
        Game->Off();
        Game->JoinLoader();
    }
    LeaveWorkFolder();
}

} // namespace game_session
