// game.xml byte for byte, the desktop clamp, the profile-folder and title guards, the exit
// file check and the frame pacing arithmetic. No window needed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ST/file/file_test_util.h"
#include "ST/shell/shell_local.h"

using namespace QOR::shell;
using filetest::ReadBytes;
using filetest::TempDir;
using filetest::WriteBytes;

namespace {

const char* kBom = "\xEF\xBB\xBF";

} // namespace

TEST(GameXml, WrittenByteForByte)
{
    TempDir dir;
    const std::string path = dir / "game.xml";
    GAME_XML v;
    v.resX = 1920;
    v.resY = 1080;
    v.support1024 = true;
    v.FullScreen = false;
    v.Log = true;
    ASSERT_TRUE(WriteGameXml(path.c_str(), v));
    EXPECT_EQ(ReadBytes(path), std::string(kBom) +
                                 "<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"1920\" resY=\"1080\" "
                                 "support1024=\"true\" FullScreen=\"false\" Log=\"true\" />\n</Config>\n");

    GAME_XML back;
    ASSERT_TRUE(ReadGameXml(path.c_str(), back));
    EXPECT_EQ(back.resX, 1920);
    EXPECT_EQ(back.resY, 1080);
    EXPECT_TRUE(back.support1024);
    EXPECT_FALSE(back.FullScreen);
    EXPECT_FALSE(back.Log);   // written, never read
}

TEST(GameXml, ReadByPositionWithDefaults)
{
    TempDir dir;
    const std::string path = dir / "game.xml";
    struct Case {
        const char* text;
        int x, y;
        bool s, full;
    } cases[] = {
        // Names do not matter, only positions.
        {"<A><B resX=\"800\" resY=\"600\" support1024=\"false\" FullScreen=\"true\"/></A>", 800, 600, false, true},
        // Missing attributes read as 0 / false.
        {"<Config><Main resY=\"700\"/></Config>", 0, 700, false, false},
        // The second child is not looked at.
        {"<Config><First/><Main resX=\"1\" resY=\"2\"/></Config>", 0, 0, false, false},
        {"", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        WriteBytes(path, c.text);
        GAME_XML v;
        v.resX = 55;
        ReadGameXml(path.c_str(), v);
        EXPECT_EQ(v.resX, c.x) << c.text;
        EXPECT_EQ(v.resY, c.y) << c.text;
        EXPECT_EQ(v.support1024, c.s) << c.text;
        EXPECT_EQ(v.FullScreen, c.full) << c.text;
    }
    GAME_XML v;
    EXPECT_FALSE(ReadGameXml((dir / "missing.xml").c_str(), v));
    EXPECT_EQ(v.resX, 0);
    // A link or a FIFO in its place is not read (a FIFO would hold the start for good).
    const std::string good = dir / "good.xml";
    WriteBytes(good, "<Config><Main resX=\"800\" resY=\"600\"/></Config>");
    ASSERT_EQ(symlink(good.c_str(), (dir / "link.xml").c_str()), 0);
    ASSERT_EQ(mkfifo((dir / "fifo.xml").c_str(), 0600), 0);
    for (const char* name : {"link.xml", "fifo.xml"}) {
        EXPECT_FALSE(ReadGameXml((dir / name).c_str(), v)) << name;
        EXPECT_EQ(v.resX, 0) << name;
    }
}

TEST(GameXml, DesktopClamp)
{
    struct Case {
        int w, h, dw, dh, ew, eh;
    } cases[] = {
        {1920, 1080, 1280, 1024, 1280, 1024},
        {1024, 768, 1280, 1024, 1024, 768},
        {1280, 1080, 1280, 1024, 1280, 1024},   // only the height is too large
        {1280, 1024, 1280, 1024, 1280, 1024},
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        ClampToDesktop(w, h, ZRM::iPOINT(c.dw, c.dh));
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
    }
}

TEST(ShellNames, ProfileFolderNeverLeavesItsParent)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "Jigsaw"},       {".", "Jigsaw"},         {"..", "Jigsaw"},
        {"a/b", "Jigsaw"},    {"/etc", "Jigsaw"},      {"a\\b", "Jigsaw"},
        {"x..y", "Jigsaw"},   {"Puzzle Co", "Puzzle Co"}, {"Пазлы", "Пазлы"},
    };
    for (auto& c : cases) EXPECT_EQ(SafeFolderName(c.first), c.second) << c.first;
}

TEST(ShellNames, TitleCutAtCharacterBoundary)
{
    char buf[kGameNameMax + 1];
    CopyGameName(buf, "Short");
    EXPECT_STREQ(buf, "Short");
    CopyGameName(buf, nullptr);
    EXPECT_STREQ(buf, "");

    std::string exact(59, 'a');
    CopyGameName(buf, exact.c_str());
    EXPECT_EQ(std::string(buf), exact);

    // 58 ASCII bytes and a two-byte letter: the letter would straddle byte 59.
    std::string straddle = std::string(58, 'a') + "Ж" + "tail";
    CopyGameName(buf, straddle.c_str());
    EXPECT_EQ(std::string(buf), std::string(58, 'a'));

    // 30 two-byte letters (60 bytes): 29 whole letters fit.
    std::string cyr;
    for (int i = 0; i < 30; ++i) cyr += "Я";
    CopyGameName(buf, cyr.c_str());
    EXPECT_EQ(std::string(buf), cyr.substr(0, 58));

    // A three-byte character ending exactly at byte 59 stays.
    std::string euro = std::string(56, 'a') + "€" + "b";
    CopyGameName(buf, euro.c_str());
    EXPECT_EQ(std::string(buf), std::string(56, 'a') + "€");
}

TEST(ShellNames, ExitFilesMustStayInTheWorkingFolder)
{
    const std::pair<const char*, bool> cases[] = {
        {"site.url", true},       {"bin/tool", true},     {"a..b.url", true},
        {"", false},              {"/usr/bin/x", false},  {"../x", false},
        {"a/../../x", false},     {"..", false},          {"a\\..\\x", false},
        {"\\server\\x", false},      {".", false},
    };
    for (auto& c : cases) EXPECT_EQ(IsWorkFolderFile(c.first), c.second) << c.first;
}

TEST(ShellNames, ExitPathsKeepOnlyExistingWorkFolderFiles)
{
    TempDir dir;
    WriteBytes(dir / "site.url", "x");
    const std::vector<std::string> names = {"", "site.url", "missing.url", "../site.url", "/bin/true", "site.url"};
    const std::string site = dir / "site.url";
    EXPECT_EQ(ExitPaths(dir.path, names), (std::vector<std::string>{site, site}));

    // Only regular files really inside: no folder, no link leading out, nothing without a
    // working folder's path (never a name joined to "/").
    std::filesystem::create_directory(dir / "sub");
    WriteBytes(dir / "sub/in.url", "x");
    std::filesystem::create_symlink("/etc/hostname", dir / "out.url");
    std::filesystem::create_symlink(dir / "site.url", dir / "link.url");
    const std::vector<std::string> more = {".", "sub", "sub/", "out.url", "sub\\in.url", "link.url"};
    EXPECT_EQ(ExitPaths(dir.path, more), (std::vector<std::string>{dir / "sub/in.url", dir / "link.url"}));
    EXPECT_TRUE(ExitPaths("", {"etc/hostname"}).empty());
}

TEST(FramePacing, FiveMillisecondIterations)
{
    float acc = 0, since = 0, frameDt = 0;
    std::vector<int> drawn;
    std::vector<float> dts;
    for (int it = 1; it <= 12; ++it) {
        if (PaceFrame(acc, since, 0.005f, 90, frameDt)) {
            drawn.push_back(it);
            dts.push_back(frameDt);
        }
    }
    EXPECT_EQ(drawn, (std::vector<int>{3, 5, 7, 9, 12}));
    const float want[] = {0.015f, 0.010f, 0.010f, 0.010f, 0.015f};
    for (size_t i = 0; i < dts.size(); ++i) EXPECT_NEAR(dts[i], want[i], 1e-6f);
}

TEST(FramePacing, StallOwesAFewFramesAtMost)
{
    float acc = 0, since = 0, frameDt = 0;
    ASSERT_TRUE(PaceFrame(acc, since, 0.18f, 90, frameDt));
    EXPECT_NEAR(frameDt, 0.18f, 1e-6f);
    EXPECT_NEAR(acc, kMaxOwedFrames - 1, 1e-4f);
    int consecutive = 1;
    while (PaceFrame(acc, since, 0.0f, 90, frameDt)) ++consecutive;
    EXPECT_EQ(consecutive, 3);
    EXPECT_LT(acc, 1.0f);
}

TEST(FramePacing, SlowerRefreshDrawsEveryTurnWithoutABacklog)
{
    // A 60 Hz display holding every swap: each turn adds 1.5 frames and draws one.
    float acc = 0, since = 0, frameDt = 0;
    int drawn = 0;
    for (int it = 0; it < 6000; ++it) {
        if (PaceFrame(acc, since, 1.0f / 60, 90, frameDt)) ++drawn;
        ASSERT_LE(acc, kMaxOwedFrames);
    }
    EXPECT_EQ(drawn, 6000);
}

TEST(FramePacing, WaitLastsUntilTheNextFrameIsDue)
{
    struct Case {
        float acc;
        uint32_t sinceUpdateMs;
        int want;
    } cases[] = {
        {0.0f, 0, 12},   // 11.1 ms, rounded up
        {0.5f, 0, 6},    // 5.6 ms
        {0.5f, 4, 2},
        {0.5f, 9, 0},    // the update was long ago: due now
        {0.99f, 0, 1},
        {1.0f, 0, 0},    // a frame is owed: no wait
        {2.5f, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameWaitMs(c.acc, 90, c.sinceUpdateMs), c.want) << c.acc << " " << c.sinceUpdateMs;
    EXPECT_EQ(FrameWaitMs(0.0f, 0, 0), 0);
}
