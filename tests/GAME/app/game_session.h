// The game program started in-process on a copy of the generated game data with a private
// documents folder, and a player's hands: loop turns on a clock the test steps a 60th of a
// second at a time, mouse moves, clicks, drags and keys through the engine's input state, and
// clicks and keys through the window's SDL events.
// Header-only; link the test with game_app.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GAME/hub/hub.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/settings_menu.h"
#include "GAME/screens/video_mode.h"
#include "ST/input/input.h"
#include "ST/platform/events_sdl.h"
#include "ST/render/render.h"
#include "ST/render/render_local.h"
#include "ST/timer/timer.h"
#include "ST/widget/button.h"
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

// The next drawn frame with over() drawn last, read back: ModeW x ModeH pixels, top row first.
inline std::vector<uint32_t> FramePixels(const std::function<void()>& over = {})
{
    QOR::QORGFX& g = Game->Gfx;
    std::vector<uint32_t> px(static_cast<size_t>(g.ModeW) * g.ModeH);
    g.BeginFrame();
    Renderjbxoig();
    g.EndFrame();
    g.BeginPostFrame();
    PostRndr();
    if (over) over();
    g.ReadPixels(false, 0, 0, g.ModeW, g.ModeH, px.data());
    g.EndPostFrame();
    return px;
}

// Where two frames of the current mode differ: the count of pixels and their bounding box.
inline std::string FrameDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    const int w = Game->Gfx.ModeW;
    if (a.size() != b.size() || w <= 0) return "sizes differ";
    int n = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, most = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        most = std::max(most, testsupport::ChannelDistance(a[i], b[i]));
        const int x = static_cast<int>(i % static_cast<size_t>(w)), y = static_cast<int>(i / static_cast<size_t>(w));
        ++n;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    if (n == 0) return "";
    return std::to_string(n) + " pixels in (" + std::to_string(x0) + ", " + std::to_string(y0) + ") to (" +
           std::to_string(x1) + ", " + std::to_string(y1) + "), by up to " + std::to_string(most);
}

// The next drawn frame, read back and saved as a PNG beside the test program. Frames drawn only
// where they changed must show what the frame drawn whole shows, and so must the frame after
// the window was exposed; a frame the same as the one shown is not presented.
inline void Screenshot(const char* name)
{
    QOR::QORGFX& g = Game->Gfx;
    QOR::QORGFX_LOCAL& l = *g.Local;
    const std::vector<uint32_t> kept = FramePixels();
    const uint64_t presents = l.Presents;
    EXPECT_EQ(FrameDifference(FramePixels(), kept), "") << name << ": the same frame again";
    EXPECT_EQ(l.Presents, presents) << name << ": the same frame again was presented";
    platform::InjectExpose();
    while (Game->App.PeekMessage(&Game->Msg)) Game->App.DispatchMessage(&Game->Msg);
    EXPECT_EQ(FrameDifference(FramePixels(), kept), "") << name << ": after an expose";
    EXPECT_EQ(l.Presents, presents + 1) << name << ": an exposed window was not presented";
    l.ReuseScene = l.ReusePost = false;
    EXPECT_EQ(FrameDifference(FramePixels(), kept), "") << name << ": drawn whole";
    l.ReuseScene = l.ReusePost = true;
    testsupport::SaveScreenshot((g_shotDir / name).string(), g.ModeW, g.ModeH, kept.data());
}

// The settings and in them the video-mode screen, opened with the player's clicks.
inline void OpenVideoMode(GAME::PUZZLE_SETTINGS** settings, GAME::PUZZLE_RESOLUTION** screen)
{
    PlayerClick(puzzle->ButtonOptions);
    *settings = dynamic_cast<GAME::PUZZLE_SETTINGS*>(puzzle->SettingsMenu);
    ASSERT_NE(*settings, nullptr);
    PlayerClick((*settings)->ButtonResolution);
    *screen = (*settings)->Resolution;
    ASSERT_NE(*screen, nullptr);
}

// Settings, video mode, the box, OK, the countdown's OK, the settings' OK.
inline void ChooseMode(GAME::CHEBOX_TEXT* (*box)(GAME::PUZZLE_RESOLUTION*))
{
    GAME::PUZZLE_SETTINGS* settings = nullptr;
    GAME::PUZZLE_RESOLUTION* screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenVideoMode(&settings, &screen));
    GAME::CHEBOX_TEXT* b = box(screen);
    ASSERT_NE(b, nullptr) << "the mode is not offered on this display";
    Click(b->Box);
    Click(screen->ButtonOk);
    ASSERT_NE(screen->Apply, nullptr) << "no confirmation";
    Steps(30);
    Click(screen->Apply->ButtonOk);
    ASSERT_EQ(settings->Resolution, nullptr);
    Click(settings->ButtonOk);
    ASSERT_EQ(puzzle->SettingsMenu, nullptr);
    Steps(10);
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
