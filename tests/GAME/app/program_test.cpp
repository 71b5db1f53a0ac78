// The game program as a whole, run as a child process under the test display with the
// dummy audio driver in a temporary working folder (the generated game data when it has
// been made, else the tests' own fixture): it reaches the loaded state and ends with status
// 0, opening the edition's URL file; closing during the logos ends it cleanly with status
// 0; without the pack key file it does not start.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "game_process.h"

namespace {

using namespace app_test;

// Time limits are generous: the sanitizer build under software GL is slow.
constexpr int kStartMs = 60000;
constexpr int kEndMs = 20000;

class ProgramTest : public ::testing::Test {
protected:
    fs::path Dir;

    void SetUp() override { Dir = TempFolder("program"); }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(Dir, ec);
    }

    // The generated game data when present (a full copy), otherwise the fixture.
    bool MakeData(const Options& o, bool preferGenerated)
    {
        const fs::path generated = JIGSAW_GAME_DATA_DIR;
        if (preferGenerated && fs::exists(generated / "DATA" / "packs.key")) {
            std::error_code ec;
            fs::copy(generated, Dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
            if (ec) return false;
            std::printf("using the generated data of %s\n", generated.c_str());
            return true;
        }
        return MakeWorkFolder(Dir, o);
    }

    // A stand-in for xdg-open that notes what it was asked to open.
    std::string StubPath()
    {
        const fs::path bin = Dir / "stub-bin";
        fs::create_directories(bin);
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" >> \"" << (Dir / "opened.txt").string() << "\"\n";
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        return "PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin");
    }

    bool Start(GAME_PROCESS& p)
    {
        return p.Start(JIGSAW_PROGRAM, Dir.string(),
                       {"SDL_AUDIODRIVER=dummy", "HOME=" + Dir.string(), "XDG_CONFIG_HOME=" + (Dir / ".config").string(),
                        StubPath()},
                       (Dir / "stderr.txt").string());
    }

    std::string Stderr()
    {
        std::ifstream in(Dir / "stderr.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Each text appears in the output, in this order.
void ExpectInOrder(const std::string& out, const std::vector<std::string>& lines)
{
    size_t pos = 0;
    for (const std::string& line : lines) {
        size_t at = out.find(line, pos);
        EXPECT_NE(at, std::string::npos) << "missing or out of order: [" << line << "]\n" << out;
        if (at != std::string::npos) pos = at + line.size();
    }
}

TEST_F(ProgramTest, LoadsStaysUpAndEndsWithStatusZero)
{
    ASSERT_FALSE(Dir.empty());
    Options o;
    o.urlFile = "readme.url";
    ASSERT_TRUE(MakeData(o, true));
    // The exit file must exist to be opened; the generated data may name its own.
    std::ofstream(Dir / "readme.url") << "[InternetShortcut]\nURL=http://localhost/\n";

    GAME_PROCESS p;
    ASSERT_TRUE(Start(p));
    ASSERT_TRUE(p.WaitFor("Init Complete\n", kStartMs)) << p.Output << Stderr();
    ASSERT_TRUE(p.WaitFor(" ms since start; loader work ", 5000)) << p.Output;
    // Still running a moment later: the game frames run on the stand-in.
    EXPECT_FALSE(p.WaitEnd(500)) << p.Output << Stderr();
    ASSERT_TRUE(p.Stop(SIGTERM, kEndMs)) << p.Output << Stderr();
    EXPECT_EQ(p.Status, 0) << p.Output << Stderr();

    ExpectInOrder(p.Output, {"LoadEdition...", "RESOURCE LOADING...", "RESOURCE LOADING   OK\n", "Programm starting \n",
                             "Programm starting init...\n", "Execution dir is ", "Config loaded\n", "RUN!\n"});
    // The loader starts at the end of Init and runs beside the main loop: its lines follow
    // Init's, but may come before or after "RUN!".
    ExpectInOrder(p.Output, {"Config loaded\n", "Initialising game\n", "Init Complete\n"});
    EXPECT_EQ(p.Output.find("not load\n"), std::string::npos) << "a sound failed:\n" << p.Output;
    // No pack password reaches the console.
    std::ifstream keys(Dir / "DATA" / "packs.key");
    for (std::string line; std::getline(keys, line);) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq + 1 == line.size()) continue;
        EXPECT_EQ(p.Output.find(line.substr(eq + 1)), std::string::npos) << "a pack password was printed";
    }

    // The fixture's edition names readme.url; generated data may name another file.
    if (!fs::exists(fs::path(JIGSAW_GAME_DATA_DIR) / "DATA" / "packs.key")) {
        std::ifstream in(Dir / "opened.txt");
        std::string opened((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(opened.find("/readme.url"), std::string::npos) << "the edition's URL file was not opened";
    }
}

TEST_F(ProgramTest, ClosingDuringLoadingEndsCleanly)
{
    ASSERT_FALSE(Dir.empty());
    Options o;
    o.logo1 = o.logo2 = true;
    ASSERT_TRUE(MakeData(o, false));

    GAME_PROCESS p;
    ASSERT_TRUE(Start(p));
    // The logos keep the loader waiting for 4 seconds; close the window meanwhile.
    ASSERT_TRUE(p.WaitFor("JGAMENAME->SetLoadingScreen(loading);\n", kStartMs)) << p.Output << Stderr();
    ASSERT_TRUE(p.Stop(SIGTERM, kEndMs)) << p.Output << Stderr();
    EXPECT_EQ(p.Status, 0) << p.Output << Stderr();
    EXPECT_EQ(p.Output.find("Init Complete"), std::string::npos) << p.Output;
}

TEST_F(ProgramTest, MissingKeyFileStopsTheStart)
{
    ASSERT_FALSE(Dir.empty());
    Options o;
    o.keyFile = false;
    ASSERT_TRUE(MakeData(o, false));

    GAME_PROCESS p;
    ASSERT_TRUE(Start(p));
    ASSERT_TRUE(p.WaitEnd(kEndMs)) << p.Output;
    EXPECT_NE(p.Status, 0);
    EXPECT_NE(p.Output.find("DATA/packs.key not found"), std::string::npos) << p.Output;
    EXPECT_NE(Stderr().find("pack key file DATA/packs.key is missing"), std::string::npos) << Stderr();
    EXPECT_EQ(p.Output.find("RUN!"), std::string::npos);
}

// A key file that is there but gives no usable passwords stops the start the same way.
TEST_F(ProgramTest, UnusableKeyFileStopsTheStart)
{
    ASSERT_FALSE(Dir.empty());
    Options o;
    o.keyFile = false;
    ASSERT_TRUE(MakeData(o, false));
    const fs::path key = Dir / "DATA" / "packs.key";
    std::string allButOne;
    for (const GAME::PackPasswordSlot& slot : GAME::PackPasswordSlots())
        if (std::string(slot.global) != "C_PAS_GUI") allButOne += std::string(slot.global) + "=" + kPassword + "\n";
    struct Case { const char* what; std::string bytes; bool folder; };
    const Case cases[] = {{"folder", "", true}, {"empty", "", false}, {"one missing", allButOne, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(key);
        if (c.folder) fs::create_directory(key);
        else std::ofstream(key, std::ios::binary) << c.bytes;
        GAME_PROCESS p;
        ASSERT_TRUE(Start(p));
        ASSERT_TRUE(p.WaitEnd(kEndMs)) << p.Output;
        EXPECT_NE(p.Status, 0);
        EXPECT_NE(Stderr().find("pack key file DATA/packs.key cannot be read or lacks a password"), std::string::npos)
            << Stderr();
        EXPECT_EQ(p.Output.find("RUN!"), std::string::npos);
    }
}

// A pack the menu is drawn from stops the start with a plain message; the others are named
// and the game goes on. The child has no display for the message box, so the box gives way at
// once instead of waiting for its OK.
TEST_F(ProgramTest, MissingPacksAreTold)
{
    ASSERT_FALSE(Dir.empty());
    ASSERT_TRUE(MakeData(Options(), false));
    const fs::path data = Dir / "DATA";
    const struct {
        const char* pack;
        bool damaged;
        bool stops;
    } cases[] = {{"menu", false, true}, {"fonts", true, true}, {"gui", false, true}, {"book", true, true},
                 {"music", false, false}, {"loading", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        const fs::path pack = data / c.pack;
        std::string bytes;
        {
            std::ifstream in(pack, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        if (c.damaged) std::ofstream(pack, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
        else fs::remove(pack);
        GAME_PROCESS p;
        std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "HOME=" + Dir.string(),
                                        "XDG_CONFIG_HOME=" + (Dir / ".config").string(), StubPath()};
        if (c.stops) env.push_back("DISPLAY=");
        ASSERT_TRUE(p.Start(JIGSAW_PROGRAM, Dir.string(), env, (Dir / "stderr.txt").string()));
        const std::string line = std::string("DATA/") + c.pack;
        if (c.stops) {
            ASSERT_TRUE(p.WaitEnd(kEndMs)) << p.Output;
            EXPECT_NE(p.Status, 0);
            EXPECT_NE(Stderr().find("Cannot start: the pack " + line + " is missing from the working folder or damaged."),
                      std::string::npos)
                << Stderr();
            EXPECT_EQ(p.Output.find("RUN!"), std::string::npos);
        } else {
            EXPECT_TRUE(p.WaitFor("Init Complete", kStartMs)) << p.Output << Stderr();
            EXPECT_NE(p.Output.find("Pack " + line + " is missing or damaged; the game goes on without what it holds"),
                      std::string::npos)
                << p.Output;
            EXPECT_TRUE(p.Stop(SIGTERM, kEndMs));
        }
        std::ofstream(pack, std::ios::binary | std::ios::trunc) << bytes;
    }
}

} // namespace
