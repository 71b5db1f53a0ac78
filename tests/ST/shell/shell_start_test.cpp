// Start-up on a fresh profile (folders, default game.xml byte for byte, console lines, window
// and device at the desktop size), game.xml written and read by the shell, the desktop clamp,
// resolution changes with the letterbox, and input arriving through the window procedure.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ST/file/file.h"
#include "ST/file/file_test_util.h"
#include "ST/platform/events_sdl.h"
#include "shell_fixture.h"

namespace {

using filetest::ReadBytes;

std::string GameXml(int w, int h, bool s1024, bool full, bool log)
{
    auto b = [](bool v) { return v ? "true" : "false"; };
    return "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"" + std::to_string(w) + "\" resY=\"" +
           std::to_string(h) + "\" support1024=\"" + b(s1024) + "\" FullScreen=\"" + b(full) + "\" Log=\"" +
           b(log) + "\" />\n</Config>\n";
}

std::string ProfileDir() { return shelltest::TheWorld().Home + "/Documents/TestCo/TestGame/"; }

class ShellStart : public testing::Test {
protected:
    void SetUp() override { shelltest::StartShell(); }
};

} // namespace

TEST_F(ShellStart, FreshProfileGetsDefaultsAndOpensAtTheDesktopSize)
{
    const shelltest::World& w = shelltest::TheWorld();
    ZRM::iPOINT desk = Game->SystemRes;
    ASSERT_GT(desk.x, 0);

    EXPECT_EQ(std::string(Game->GetProfileDirg()), w.Home + "/Documents/TestCo/");
    EXPECT_EQ(std::string(Game->GetGameProfileDirg()), ProfileDir());

    std::vector<ZRM::iPOINT> modes;
    Game->Gfx.fGetAvailableResolution(modes);
    bool s1024 = false;
    for (auto& m : modes) s1024 = s1024 || (m.x == 1024 && m.y == 768);
    int rx = s1024 ? desk.x : 1024, ry = s1024 ? desk.y : 768;
    EXPECT_EQ(ReadBytes(ProfileDir() + "game.xml"), GameXml(rx, ry, s1024, true, false));

    // Console lines in order.
    const std::string sizes = std::to_string(desk.x) + " " + std::to_string(desk.y);
    const std::string lines[] = {
        "Execution dir is ", "support resolutions\n", "Config created\n",
        " LOAD GAME CONF: " + ProfileDir() + "game.xml\n", "System reset" + sizes + "\n",
        "change middle screen OK\nSystem reset complete\n", "Config loaded\n",
    };
    size_t at = 0;
    for (const std::string& l : lines) {
        size_t found = w.InitOutput.find(l, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << l << "\n" << w.InitOutput;
        at = found + l.size();
    }

    // Full screen: the window, the back buffer and the logical screen are the desktop.
    EXPECT_TRUE(Game->App.FullScreen);
    EXPECT_EQ(Game->Gfx.ModeW, desk.x);
    EXPECT_EQ(Game->Gfx.ModeH, desk.y);
    EXPECT_EQ(Game->pMiddle, &Game->Middle);
    EXPECT_EQ(Game->Middle.x, desk.x / 2);
    EXPECT_EQ(Game->Middle.y, desk.y / 2);
    EXPECT_EQ(Game->LoadingState, 0);
    EXPECT_STREQ(Game->GameName, "Shell test");
}

// Without a documents folder the profile lives in the working folder, whatever the length of
// its path: never at the file system's root.
TEST_F(ShellStart, ProfileFallbackKeepsALongWorkingFolder)
{
    const std::string home = std::getenv("HOME");
    const std::string before = QOR::CurrentDirPath();
    std::string deep = shelltest::TheWorld().Home;
    while (deep.size() < 400) {
        deep += "/" + std::string(60, 'w');
        std::filesystem::create_directory(deep);
    }
    ASSERT_EQ(chdir(deep.c_str()), 0);
    unsetenv("HOME");
    const std::string profile = Game->GetGameProfileDirg();
    setenv("HOME", home.c_str(), 1);
    ASSERT_EQ(chdir(before.c_str()), 0);
    EXPECT_EQ(profile, deep + "/TestCo/TestGame/");
}

TEST_F(ShellStart, ConfigWrittenAndReadBack)
{
    testing::internal::CaptureStdout();
    Game->CreateConfig(1920, 1080, false, true);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Config created\n");
    EXPECT_EQ(ReadBytes(ProfileDir() + "game.xml"), GameXml(1920, 1080, Game->support1024, false, true));
    EXPECT_EQ(Game->ResPixels, 1920 * 1080);

    // A 1280 x 1024 desktop cannot hold 1920 x 1080: both sides become the desktop's.
    ZRM::iPOINT real = Game->SystemRes;
    Game->SystemRes = ZRM::iPOINT(1280, 1024);
    testing::internal::CaptureStdout();
    Game->ReadGameConfig();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Game->resX, 1280);
    EXPECT_EQ(Game->resY, 1024);
    EXPECT_EQ(Game->ResPixels, 1280 * 1024);
    EXPECT_FALSE(Game->FullScreen);

    // A lost game.xml reads as a 1024 x 768 window instead of 0 x 0.
    std::remove((ProfileDir() + "game.xml").c_str());
    testing::internal::CaptureStdout();
    Game->ReadGameConfig();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Game->resX, 1024);
    EXPECT_EQ(Game->resY, 768);
    EXPECT_FALSE(Game->FullScreen);
    Game->SystemRes = real;
}

TEST_F(ShellStart, FullScreenLetterboxesAndTheMouseFollows)
{
    ZRM::iPOINT desk = Game->SystemRes;
    testing::internal::CaptureStdout();
    Game->ChangeResolution(1024, 768, true);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("System reset1024 768\n"), std::string::npos);
    EXPECT_EQ(Game->Gfx.ModeW, desk.x);
    EXPECT_EQ(Game->Gfx.ModeH, desk.y);
    EXPECT_EQ(Game->GetScreenWidth(), 1024);
    EXPECT_EQ(Game->GetScreenHeight(), 768);
    EXPECT_EQ(Game->Middle.x, 512);
    EXPECT_EQ(Game->Middle.y, 384);

    // The centre of the scaled logical screen is the logical centre.
    const QOR::QORGFX& g = Game->Gfx;
    int px = g.AdaptOffX + g.ScaledW / 2, py = g.AdaptOffY + g.ScaledH / 2;
    QOR::JWndProc(Game->GetWindow(), QOR::JMSG_MOUSEMOVE, 0, px | (py << 16));
    EXPECT_NEAR(Game->Input.Pos.x, 512, 1);
    EXPECT_NEAR(Game->Input.Pos.y, 384, 1);
    if (desk.x == 1920 && desk.y == 1080) {
        EXPECT_EQ(g.AdaptOffX, 240);
        EXPECT_EQ(g.AdaptOffY, 0);
        QOR::JWndProc(Game->GetWindow(), QOR::JMSG_MOUSEMOVE, 0, 960 | (540 << 16));
        EXPECT_EQ(Game->Input.Pos.x, 512);
        EXPECT_EQ(Game->Input.Pos.y, 384);
    }

    // Back to a window: the position passes through.
    testing::internal::CaptureStdout();
    Game->ChangeResolution(800, 600, false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Game->Gfx.ModeW, 800);
    EXPECT_FALSE(Game->App.FullScreen);
    QOR::JWndProc(Game->GetWindow(), QOR::JMSG_MOUSEMOVE, 0, 640 | (512 << 16));
    EXPECT_EQ(Game->Input.Pos.x, 640);
    EXPECT_EQ(Game->Input.Pos.y, 512);
}

TEST_F(ShellStart, InjectedEventsBecomeInputCounters)
{
    shelltest::Pump();
    QOR::ST_INPUT& in = Game->Input;
    auto fresh = [&] { in = QOR::ST_INPUT(); };

    // A letter: pressed, a character event, then held after ageing.
    fresh();
    platform::InjectKey('A', true);
    platform::InjectText("a");
    shelltest::Pump();
    EXPECT_EQ(in.Key('A'), 1);
    EXPECT_TRUE(in.Event());
    EXPECT_EQ(in.Text[0], L'a');
    in.Update(0);
    EXPECT_EQ(in.Key('A'), 2);
    platform::InjectKey('A', false);
    shelltest::Pump();
    EXPECT_EQ(in.Key('A'), 255);

    // Down and up within one batch: pressed in this frame, released in the next.
    fresh();
    platform::InjectKey('B', true);
    platform::InjectKey('B', false);
    shelltest::Pump();
    EXPECT_EQ(in.Key('B'), 1);
    in.Update(0);
    EXPECT_EQ(in.Key('B'), 255);
    in.Update(0);
    EXPECT_EQ(in.Key('B'), 0);

    // Text is what the keyboard layout gives: a Cyrillic letter, a shifted sign; text with no
    // key before it (an input method) starts anew.
    fresh();
    platform::InjectKey('A', true);
    platform::InjectText("ф");
    shelltest::Pump();
    EXPECT_TRUE(in.Event());
    EXPECT_EQ(std::wstring(in.Text), L"ф");
    in.Update(0);
    platform::InjectKey(QOR::JVK_SHIFT, true);
    platform::InjectKey('1', true);
    platform::InjectText("!");
    shelltest::Pump();
    // Shift is read first, the key it changes in the next frame.
    EXPECT_EQ(in.Key(QOR::JVK_SHIFT), 1);
    EXPECT_FALSE(in.Event());
    in.Update(0);
    EXPECT_EQ(std::wstring(in.Text), L"!");
    in.Update(0);
    platform::InjectKey(QOR::JVK_SHIFT, false);
    platform::InjectText("Жё");
    shelltest::Pump();
    EXPECT_EQ(std::wstring(in.Text), L"Жё");
    platform::InjectKey(QOR::JVK_ADD, true);
    platform::InjectText("+");
    in.Update(0);
    shelltest::Pump();
    EXPECT_FALSE(in.Event());

    // A key without a character raises no character event.
    fresh();
    platform::InjectKey(QOR::JVK_F1, true);
    shelltest::Pump();
    EXPECT_EQ(in.Key(QOR::JVK_F1), 1);
    EXPECT_FALSE(in.Event());

    // Buttons: press, release, and a release and press in one batch, each seen in turn.
    struct Btn {
        int button;
        const int QOR::ST_INPUT::*counter;
    } buttons[] = {{1, &QOR::ST_INPUT::LkmCount}, {3, &QOR::ST_INPUT::RkmCount}, {2, &QOR::ST_INPUT::MkmCount}};
    for (const Btn& b : buttons) {
        fresh();
        platform::InjectMouseButton(b.button, true, 10, 10);
        shelltest::Pump();
        EXPECT_EQ(in.*b.counter, 1) << b.button;
        in.Update(0);
        platform::InjectMouseButton(b.button, false, 10, 10);
        shelltest::Pump();
        EXPECT_EQ(in.*b.counter, -1) << b.button;
        in.Update(0);
        EXPECT_EQ(in.*b.counter, 0) << b.button;
        platform::InjectMouseButton(b.button, true, 10, 10);
        shelltest::Pump();
        in.Update(0);
        EXPECT_EQ(in.*b.counter, 2) << b.button;
        platform::InjectMouseButton(b.button, false, 10, 10);
        platform::InjectMouseButton(b.button, true, 10, 10);
        shelltest::Pump();
        EXPECT_EQ(in.*b.counter, -1) << b.button;
        in.Update(0);
        EXPECT_EQ(in.*b.counter, 1) << b.button;
    }

    // The mouse in a window (logical screen = back buffer) keeps its pixel position.
    testing::internal::CaptureStdout();
    Game->ChangeResolution(800, 600, false);
    testing::internal::GetCapturedStdout();
    fresh();
    platform::InjectMouseMove(100, 50);
    platform::InjectMouseMove(130, 40);
    shelltest::Pump();
    EXPECT_EQ(in.Pos.x, 130);
    EXPECT_EQ(in.Pos.y, 40);
    EXPECT_EQ(in.Offset.x, 30);
    EXPECT_EQ(in.Offset.y, -10);
}
