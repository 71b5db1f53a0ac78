// Full screen on a real display: the shell starts full screen on a fresh profile, the window
// covers the whole desktop (also where no window manager places it), a smaller logical
// screen is letterboxed with black bars and the mouse maps back to logical pixels, and
// switching between windowed and full screen works again and again. Checked by reading back
// the frames the renderer draws. The request for full screen goes to a window manager only
// where one runs (a stand-in manager on the root window hears it). The window is visible, so
// this runs alone (see CMakeLists).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ST/base/globals.h"
#include "ST/platform/events_sdl.h"
#include "ST/platform/gl_device.h"
#include "ST/platform/window_sdl.h"
#include "ST/shell/shell.h"
#include "ST/window/stand_in_manager.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kBlack = 0xFF000000u;

void Pump()
{
    while (Game->App.PeekMessage(&Game->Msg)) Game->App.DispatchMessage(&Game->Msg);
}

// Waits (bounded) until the window stands where the mode puts it.
bool Placed(int x, int y, int w, int h)
{
    for (int i = 0; i < 200; ++i) {
        Pump();
        int px, py, pw, ph;
        platform::WindowPosition(Game->App.hWnd, &px, &py);
        platform::WindowClientSize(Game->App.hWnd, &pw, &ph);
        if (px == x && py == y && pw == w && ph == h) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

QOR::QOR4 Quad(float w, float h, uint32_t colour)
{
    QOR::QOR4 q{};
    q.V[0] = {0, 0, 0, 0};
    q.V[1] = {0, h, 0, 1};
    q.V[2] = {w, h, 1, 1};
    q.V[3] = {w, 0, 1, 0};
    q.Texture = Game->Gfx.DefaultTexture;
    q.Blend = QOR::JENUM::BLEND_ALPHA;
    q.Color = colour;
    return q;
}

// Draws the logical screen white in the scene pass and a red 10 x 10 square at its
// bottom-right corner in the post pass; returns the back buffer as presented.
std::vector<uint32_t> DrawFrame()
{
    QOR::QORGFX& g = Game->Gfx;
    const float lw = static_cast<float>(g.GetBackWidth()), lh = static_cast<float>(g.GetBackHeight());
    QOR::QOR4 screen = Quad(lw, lh, kWhite), mark = Quad(10, 10, kRed);
    std::vector<uint32_t> back(static_cast<size_t>(g.ModeW) * g.ModeH);
    // The first frame after a mode change only reports the reset.
    for (int frame = 0; frame < 3; ++frame) {
        if (g.BeginFrame() != 0) continue;
        g.RenderQOR4(&screen, 0, 0, 1, 1, 0, 0, 0);
        g.EndFrame();
        if (g.BeginPostFrame() != 0) continue;
        g.RenderQOR4(&mark, lw - 10, lh - 10, 1, 1, 0, 0, 0);
        if (!g.ReadPixels(false, 0, 0, g.ModeW, g.ModeH, back.data())) back.clear();
        g.EndPostFrame();
    }
    return back;
}

// The logical point the window procedure makes of a move to back-buffer pixel (px, py).
ZRM::iPOINT MouseAt(int px, int py)
{
    platform::InjectMouseMove(px, py, Game->App.hWnd);
    Pump();
    return Game->Input.Pos;
}

class FullScreen : public ::testing::Test {
protected:
    static std::string home;

    static void SetUpTestSuite()
    {
        if (!std::getenv("DISPLAY")) return;
        char tmpl[] = "/tmp/jigsaw-fullscreen-XXXXXX";
        if (!mkdtemp(tmpl)) return;
        home = tmpl;
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        QOR::BindEngineGlobals();
        Game->SetGameName("Full screen test");
        Game->SetClearColor(static_cast<int>(kBlack));
        // A fresh profile starts full screen.
        testing::internal::CaptureStdout();
        Game->Init("TestCo", "TestGame");
        testing::internal::GetCapturedStdout();
        // Tests never wait for a vertical retrace.
        platform::gl::SetSwapInterval(0);
    }

    static void TearDownTestSuite()
    {
        if (!home.empty()) std::filesystem::remove_all(home);
    }

    void SetUp() override
    {
        if (!Game || !Game->App.hWnd) GTEST_SKIP() << "no display";
    }
};

std::string FullScreen::home;

// What a mode must look like: window placement, back buffer, bars, mouse.
void CheckMode(int lw, int lh, bool full)
{
    QOR::QORGFX& g = Game->Gfx;
    const ZRM::iPOINT desk = Game->SystemRes;
    const int bw = full ? desk.x : lw, bh = full ? desk.y : lh;
    SCOPED_TRACE(std::to_string(lw) + " x " + std::to_string(lh) + (full ? " full screen" : " windowed"));
    EXPECT_EQ(Game->App.FullScreen, full);
    EXPECT_EQ(g.ModeFull, full);
    ASSERT_EQ(g.ModeW, bw);
    ASSERT_EQ(g.ModeH, bh);
    EXPECT_EQ(Game->GetScreenWidth(), lw);
    EXPECT_EQ(Game->GetScreenHeight(), lh);
    ASSERT_TRUE(full ? Placed(0, 0, desk.x, desk.y) : Placed((desk.x - lw) / 2, (desk.y - lh) / 2, lw, lh));

    std::vector<uint32_t> back = DrawFrame();
    ASSERT_EQ(back.size(), static_cast<size_t>(bw) * bh);
    auto at = [&](int x, int y) { return back[static_cast<size_t>(y) * bw + x]; };
    // The logical screen: scaled by s and centred, bars around it.
    const int x0 = g.AdaptOffX, y0 = g.AdaptOffY, x1 = x0 + g.ScaledW, y1 = y0 + g.ScaledH;
    EXPECT_EQ(at((x0 + x1) / 2, (y0 + y1) / 2), kWhite);
    EXPECT_EQ(at(x0 + 1, y0 + 1), kWhite);
    EXPECT_EQ(at(x1 - 20, y1 - 20), kWhite);
    // The red square at logical (lw - 10, lh - 10) reaches the far corner of the fit.
    EXPECT_EQ(at(x1 - 3, y1 - 3), kRed);
    EXPECT_EQ(at(x1 - static_cast<int>(12 * g.AdaptScaleX), y1 - 3), kWhite);
    if (x0 > 0) {
        EXPECT_EQ(at(x0 - 1, bh / 2), kBlack);
        EXPECT_EQ(at(x1, bh / 2), kBlack);
        EXPECT_EQ(at(0, bh / 2), kBlack);
        EXPECT_EQ(at(bw - 1, bh / 2), kBlack);
    }
    if (y0 > 0) {
        EXPECT_EQ(at(bw / 2, y0 - 1), kBlack);
        EXPECT_EQ(at(bw / 2, y1), kBlack);
    }

    // Mouse: the centre of the fit is the logical centre, its corner logical (0, 0).
    ZRM::iPOINT c = MouseAt((x0 + x1) / 2, (y0 + y1) / 2);
    EXPECT_NEAR(c.x, lw / 2, 1);
    EXPECT_NEAR(c.y, lh / 2, 1);
    ZRM::iPOINT o = MouseAt(x0, y0);
    EXPECT_EQ(o.x, 0);
    EXPECT_EQ(o.y, 0);
    ZRM::iPOINT e = MouseAt(x1 - 1, y1 - 1);
    EXPECT_NEAR(e.x, lw - 1, 1);
    EXPECT_NEAR(e.y, lh - 1, 1);
}

TEST_F(FullScreen, StartCoversTheDesktopAndModesToggleRepeatedly)
{
    const ZRM::iPOINT desk = Game->SystemRes;
    ASSERT_GT(desk.x, 1024);
    ASSERT_GT(desk.y, 768);
    EXPECT_TRUE(Game->FullScreen);
    CheckMode(desk.x, desk.y, true);

    struct Mode {
        int w, h;
        bool full;
    };
    const Mode modes[] = {
        {1024, 768, true}, {800, 600, false}, {1024, 768, true}, {1280, 720, false},
        {1024, 768, false}, {800, 600, true}, {desk.x, desk.y, true}, {1024, 768, true},
    };
    for (const Mode& m : modes) {
        Game->ChangeResolution(m.w, m.h, m.full);
        CheckMode(m.w, m.h, m.full);
    }
}

TEST_F(FullScreen, LetterboxedMouseMapsBackToLogicalPixels)
{
    Game->ChangeResolution(1024, 768, true);
    QOR::QORGFX& g = Game->Gfx;
    ASSERT_TRUE(Placed(0, 0, Game->SystemRes.x, Game->SystemRes.y));
    // A move in a bar lies outside the logical screen; one on its edge is the edge.
    if (g.AdaptOffX > 0) {
        EXPECT_LT(MouseAt(g.AdaptOffX - 5, 100).x, 0);
        EXPECT_GE(MouseAt(g.AdaptOffX + g.ScaledW + 5, 100).x, 1024);
    }
    for (int px : {0, 100, 333, 719}) {
        // Back-buffer pixel of logical x = px: offset + s * px.
        int bx = g.AdaptOffX + static_cast<int>(px * g.AdaptScaleX + 0.5f);
        int by = g.AdaptOffY + static_cast<int>(px * g.AdaptScaleY + 0.5f);
        ZRM::iPOINT p = MouseAt(bx, by);
        EXPECT_NEAR(p.x, px, 1) << px;
        EXPECT_NEAR(p.y, px, 1) << px;
    }
}

TEST_F(FullScreen, RequestGoesToAWindowManagerOnlyWhereOneRuns)
{
    const struct {
        const char* what;
        STAND_IN_MANAGER::KIND kind;
        bool asked;
    } cases[] = {
        {"no manager", STAND_IN_MANAGER::LISTENS_ONLY, false},
        {"a manager that quit", STAND_IN_MANAGER::QUIT, false},
        {"a running manager", STAND_IN_MANAGER::RUNS, true},
    };
    const ZRM::iPOINT desk = Game->SystemRes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game->ChangeResolution(1024, 768, false);
        ASSERT_TRUE(Placed((desk.x - 1024) / 2, (desk.y - 768) / 2, 1024, 768));
        STAND_IN_MANAGER wm(c.kind);
        ASSERT_TRUE(wm.Open());
        Game->ChangeResolution(1024, 768, true);
        // Laid over the desktop either way: the stand-in grants nothing itself.
        ASSERT_TRUE(Placed(0, 0, desk.x, desk.y));
        EXPECT_EQ(wm.StateRequests() > 0, c.asked);
    }
    Game->ChangeResolution(1024, 768, false);
}

} // namespace
