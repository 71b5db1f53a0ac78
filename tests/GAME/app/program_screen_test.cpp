// What the player sees, read back from real frames of the program started in-process in a
// fixture folder: the progress view while loading (tiled background, loading picture, the
// per-cent line and a bottom line drawn verbatim), then the steady screen of the game's
// menu with the game's pointer over it. The shell's own loop turns (Step) run the program; the
// frames read back go through the same passes and callbacks. Screenshots are saved beside
// the test for a look.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "ST/input/input.h"
#include "ST/render/render.h"
#include "app_test_env.h"
#include "support/gl_fixture.h"

namespace {

using namespace app_test;

// Screenshots go beside the test program (the folder it was started in).
const fs::path g_shotDir = fs::current_path();

std::atomic<int> g_lastPercent{0};
std::atomic<bool> g_heldAt99{false};
std::atomic<bool> g_release{false};

void NotePercent(int p)
{
    g_lastPercent = p;
}

// The loader's pause after building the game object waits here until the test has looked.
void HoldAt99(int ms)
{
    if (g_lastPercent.load() == 99) {
        g_heldAt99 = true;
        while (!g_release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Turns of the main loop until done() or about 60 seconds.
template <class F>
bool StepUntil(F done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Game->Step();
    }
    return true;
}

struct Shot {
    int W = 0, H = 0;
    std::vector<uint32_t> Px;
    uint32_t At(int x, int y) const { return Px[static_cast<size_t>(y) * W + x]; }
};

// One frame through the renderer's passes with the given drawing, read back before it is shown.
template <class Scene, class Post>
Shot Frame(Scene scene, Post post)
{
    Shot s;
    QOR::QORGFX& g = Game->Gfx;
    s.W = g.ModeW;
    s.H = g.ModeH;
    s.Px.assign(static_cast<size_t>(s.W) * s.H, 0);
    g.BeginFrame();
    scene();
    g.EndFrame();
    g.BeginPostFrame();
    post();
    EXPECT_TRUE(g.ReadPixels(false, 0, 0, s.W, s.H, s.Px.data()));
    g.EndPostFrame();
    return s;
}

bool IsLinoleum(uint32_t c)
{
    return testsupport::ColorNear(c, kLinoleumA, 3) || testsupport::ColorNear(c, kLinoleumB, 3);
}

// Runs of white pixels along row y between x0 and x1.
int WhiteRuns(const Shot& s, int y, int x0, int x1)
{
    int runs = 0;
    bool in = false;
    for (int x = x0; x < x1; ++x) {
        bool white = testsupport::ColorNear(s.At(x, y), 0xFFFFFFFFu, 8);
        if (white && !in) ++runs;
        in = white;
    }
    return runs;
}

class ProgramScreenTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        g_release = true;
        GAME::ResetLoaderHooks();
        if (Game) {
            Game->Off();
            Game->JoinLoader();
        }
        LeaveWorkFolder();
    }
};

TEST_F(ProgramScreenTest, ProgressViewThenBackgroundAndPointer)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = TempFolder("screen");
    ASSERT_FALSE(dir.empty());
    g_workFolder = dir;
    ASSERT_TRUE(MakeWorkFolder(dir));
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(dir);
    // A bottom line with per-cent signs: shown as they are, two glyphs, not as a format.
    SaveDefaultStrings();
    {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file("strings.xml"));
        pugi::xml_node line = doc.first_child().append_child("copyright_title");
        line.append_attribute("var") = "%%";
        line.append_attribute("x") = 0;
        line.append_attribute("y") = -40;
        ASSERT_TRUE(doc.save_file("strings.xml"));
    }
    // The loading font's default spacing overlaps the fixture font's narrow glyphs; spread them.
    SaveDefaultResource();
    {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file("resource.xml"));
        pugi::xml_attribute space = doc.first_child().child("fonts").child("font_loading").attribute("space");
        ASSERT_TRUE(space);
        space = 2;
        ASSERT_TRUE(doc.save_file("resource.xml", "", pugi::format_write_bom));
    }

    // A 1024 x 768 window: the display of the tests has no window manager to go full screen with.
    QOR::BindEngineGlobals();
    const fs::path profile = Game->GetGameProfileDirg();
    fs::create_directories(profile);
    std::ofstream(profile / "game.xml") << "<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"1024\" resY=\"768\" "
                                            "support1024=\"true\" FullScreen=\"false\" Log=\"false\" />\n</Config>\n";

    GAME::LoaderHooks().Sleep = HoldAt99;
    GAME::LoaderHooks().Progress = NotePercent;
    ASSERT_TRUE(GAME::StartProgram());
    ASSERT_NE(Game->Gfx.Device, nullptr) << "no display";
    const int cx = Game->Middle.x, cy = Game->Middle.y;
    ASSERT_EQ(cx, 512);
    ASSERT_EQ(cy, 384);

    // The progress view at 99 per cent.
    ASSERT_TRUE(StepUntil([] { return g_heldAt99.load(); }));
    Shot loadingShot;
    {
        std::lock_guard<std::recursive_mutex> lock(cs);
        ASSERT_NE(Game->LoadingScreen, nullptr);
        loadingShot = Frame([] {}, [] { Game->LoadingScreen->Render(0); });
    }
    testsupport::SaveScreenshot((g_shotDir / "program_loading.png").string(), loadingShot.W, loadingShot.H, loadingShot.Px.data());
    EXPECT_TRUE(IsLinoleum(loadingShot.At(8, 8))) << std::hex << loadingShot.At(8, 8);
    EXPECT_TRUE(testsupport::ColorNear(loadingShot.At(cx, cy), kLoadPicture, 3)) << std::hex << loadingShot.At(cx, cy);
    // "99%": the fixture font has only the per-cent glyph of it, centred near (cx - 10, cy + 130).
    EXPECT_EQ(WhiteRuns(loadingShot, cy + 130, cx - 60, cx + 40), 1);
    // "%%" drawn verbatim is two glyphs; as a format it would be one.
    EXPECT_EQ(WhiteRuns(loadingShot, 2 * cy - 40, cx - 40, cx + 40), 2);

    // Let the loader finish; the game frames start.
    g_release = true;
    ASSERT_TRUE(StepUntil([] { return Game->LoadingState == 0 && puzzle != nullptr; }));
    INPUTNAME->EventMouseMove(300, 200);
    for (int i = 0; i < 5; ++i) Game->Step();
    Shot game = Frame(Renderjbxoig, PostRndr);
    testsupport::SaveScreenshot((g_shotDir / "program_steady.png").string(), game.W, game.H, game.Px.data());

    // The game object's menu is up (the fixture has no menu pictures, so they draw plain).
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
    // The pointer hangs from its top-left corner at the mouse position.
    EXPECT_TRUE(testsupport::ColorNear(game.At(304, 204), kCursor, 3)) << std::hex << game.At(304, 204);
    EXPECT_TRUE(testsupport::ColorNear(game.At(300 + kCursorSize - 2, 200 + kCursorSize - 2), kCursor, 3));
    EXPECT_FALSE(testsupport::ColorNear(game.At(296, 196), kCursor, 3));
}

} // namespace
