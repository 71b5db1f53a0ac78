// The launcher program in a folder of the test's own: the sidekick's answer decides between
// starting the game at once and the window; the log lines byte for byte; the set-home-page
// call only when the player leaves the box ticked; the debug copy of the settings; links and
// game paths that are refused. The window is a stand-in that plays the player's part.
#include <gtest/gtest.h>

#include "launcher/launcher.h"
#include "launcher_fixture.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>

using namespace LAUNCHER;
using namespace launchertest;

namespace {

int form_runs = 0;
// What the player does in the window; nothing means the window is closed at once.
std::function<void(TForm1&)> player;
FakeHost host;

void FakeRunForm(TForm1& form, const TOpt& opt, const std::string& app_dir)
{
    ++form_runs;
    form.Host = &host;
    form.FormCreate(opt, app_dir + "addons/");
    if (player) player(form);
    form.FormClose();
}

void PressPlay(TForm1& form)
{
    form.MouseMove(200, 220);
    form.Click(200, 220);
}

struct LauncherRun : testing::Test {
    void SetUp() override
    {
        form_runs = 0;
        player = nullptr;
        SidekickTimeoutMs = 10000;
    }
    static void Run(const LauncherDir& d, const std::vector<std::string>& args = {})
    {
        std::vector<std::string> words{"launcher"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        LAUNCHER_UI ui;
        ui.RunForm = FakeRunForm;
        EXPECT_EQ(LauncherMain(static_cast<int>(words.size()), argv.data(), d.app, ui), 0);
    }
};

} // namespace

TEST_F(LauncherRun, SidekickAnswerDecidesBetweenGameAndWindow)
{
    struct Case {
        const char* name;
        const char* sidekick;  // script tail; nullptr: no sidekick
        bool first;
        bool window;
        const char* log;
    };
    const Case cases[] = {
        {"found", "exit 13", false, false, "12:00:00: Found HP in Def Browser\n12:00:00: Run game.sh\n"},
        {"found and first", "exit 13", true, false, "12:00:00: First Run - No checking\n12:00:00: Run game.sh\n"},
        {"not found, first", "exit 0", true, false, "12:00:00: First Run - No checking\n12:00:00: Run game.sh\n"},
        {"missing, first", nullptr, true, false, "12:00:00: First Run - No checking\n12:00:00: Run game.sh\n"},
        {"not found", "exit 0", false, true, "12:00:00: Close.\n"},
        {"other code", "exit 14", false, true, "12:00:00: Close.\n"},
        {"killed", "kill -9 $$", false, true, "12:00:00: Close.\n"},
        {"missing", nullptr, false, true, "12:00:00: Close.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LauncherDir d;
        d.Game();
        d.Settings(GoodLines());
        if (c.sidekick) d.Sidekick(c.sidekick);
        form_runs = 0;
        Run(d, c.first ? std::vector<std::string>{"first"} : std::vector<std::string>{"other"});
        EXPECT_EQ(form_runs, c.window ? 1 : 0);
        if (c.window) {
            EXPECT_FALSE(d.GameStarted());
        } else {
            EXPECT_EQ(d.GameRun(), "0||" + d.dir.path);
        }
        EXPECT_EQ(d.Log(), c.log);
        // The test call runs even with "first", with the prefix split into words.
        if (c.sidekick) {
            const std::string call = d.SidekickCalls();
            EXPECT_EQ(call.substr(0, call.rfind('|')), "-p two words test_hp_in_defbrw|" + d.dir.path + "/addons");
        }
    }
}

TEST_F(LauncherRun, HangingSidekickIsGivenUpAndKilled)
{
    LauncherDir d;
    d.Game();
    d.Settings(GoodLines());
    d.Sidekick("sleep 30");
    SidekickTimeoutMs = 300;
    auto start = std::chrono::steady_clock::now();
    Run(d);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_EQ(form_runs, 1) << "a sidekick that does not answer counts as not found";
    const std::string call = d.SidekickCalls();
    const pid_t pid = std::atoi(call.substr(call.rfind('|') + 1).c_str());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(LauncherRun, PlayWritesTheSpaceLineAndRunThenNothing)
{
    LauncherDir d;
    d.Game();
    d.Settings(GoodLines());
    player = PressPlay;
    Run(d);
    EXPECT_EQ(d.GameRun(), "0||" + d.dir.path);
    EXPECT_EQ(d.Log(), " \n12:00:00: Run game.sh\n");
    EXPECT_GE(host.messages, 1) << "the busy look is shown before the game starts";
}

TEST_F(LauncherRun, HomePageIsSetOnlyWhenTheTickedBoxIsKept)
{
    struct Case {
        const char* chk1;
        bool toggle;
        bool set;
    };
    const Case cases[] = {
        {"1,1", false, true},
        {"1,1", true, false},
        {"1,0", false, false},
        {"1,0", true, true},
        {"0,1", false, false},
        {"0,1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chk1) + (c.toggle ? " toggled" : ""));
        LauncherDir d;
        d.Game();
        std::vector<std::string> lines = GoodLines();
        lines[7] = c.chk1;
        d.Settings(lines);
        d.Sidekick("exit 0");
        const bool toggle = c.toggle;
        player = [toggle](TForm1& form) {
            if (toggle) form.Click(25, 175);
            PressPlay(form);
        };
        Run(d);
        EXPECT_EQ(d.GameRun(), "0||" + d.dir.path);
        const std::string calls = d.SidekickCalls();
        EXPECT_EQ(calls.find("set_in_defbrw") != std::string::npos, c.set) << calls;
        if (c.set) {
            EXPECT_NE(calls.find("\n-p two words set_in_defbrw|" + d.dir.path + "/addons|"), std::string::npos);
        }
    }
}

TEST_F(LauncherRun, DebugCopyShadowsThePlainFile)
{
    LauncherDir d;
    d.Game();
    d.Game("other.sh", "other.out");
    std::vector<std::string> plain = GoodLines();
    plain[0] = "other.sh";
    d.Settings(plain, false, "\n");
    d.Settings(GoodLines(), true, "\n");
    Run(d, {"first"});
    EXPECT_EQ(d.GameRun(), "0||" + d.dir.path);
    EXPECT_FALSE(fs::exists(d.app + "other.out"));
    EXPECT_EQ(d.Log(), "12:00:00: First Run - No checking\n12:00:00: Run game.sh\n");

    // Without the debug copy the plain file is read and no log is made.
    LauncherDir quiet;
    quiet.Game("other.sh", "other.out");
    quiet.Settings(plain, false);
    Run(quiet, {"first"});
    EXPECT_EQ(WaitFor(quiet.app + "other.out"), "0||" + quiet.dir.path);
    EXPECT_FALSE(fs::exists(quiet.app + "log.txt"));
}

TEST_F(LauncherRun, BadSettingsAndGamePaths)
{
    LauncherDir d;
    d.Game();
    struct Case {
        const char* name;
        int lines;          // lines of the debug copy; -1: no settings file at all
        const char* game;   // line 0
        bool started;
        std::string log;
    };
    const std::string app = d.app;
    const std::string config_error = "12:00:00: File not fund - Config file Error\n";
    const Case cases[] = {
        {"no settings", -1, "", false, ""},
        {"empty file", 0, "", false, config_error},
        {"short file, game named", 5, "game.sh", true, config_error},
        {"missing game", 29, "nogame.sh", false, "12:00:00: File not fund - " + app + "nogame.sh\n"},
        {"parent folder", 29, "../game.sh", false, "12:00:00: File not fund - " + app + "../game.sh\n"},
        {"absolute", 29, "/bin/true", false, "12:00:00: File not fund - " + app + "/bin/true\n"},
        {"a folder", 29, "addons", false, "12:00:00: File not fund - " + app + "addons\n"},
        {"backslashes", 29, ".\\game.sh", true, "12:00:00: First Run - No checking\n12:00:00: Run .\\game.sh\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(app + "game.out");
        fs::remove(app + "log.txt");
        fs::remove(app + "addons/toolbar.ini1");
        if (c.lines >= 0) {
            std::vector<std::string> lines = GoodLines();
            lines[0] = c.game;
            lines.resize(c.lines);
            d.Settings(lines);
        }
        Run(d, {"first"});
        EXPECT_EQ(d.GameStarted(), c.started);
        EXPECT_EQ(d.Log(), c.log);
        EXPECT_EQ(form_runs, 0);
    }
}

TEST_F(LauncherRun, LinksOnlyForWebAddresses)
{
    LauncherDir d;
    d.Game();
    const std::string bin = d.app + "bin";
    fs::create_directory(bin);
    Script(bin + "/xdg-open", "printf '%s\\n' \"$1\" >> '" + d.app + "opened'\n");
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);

    std::vector<std::string> lines = GoodLines();
    lines[14] = "file:///etc/passwd";
    lines[16] = "HTTPS://example.org/eula?a=1&b=$(id)";
    d.Settings(lines);
    player = [](TForm1& form) {
        form.Click(20, 270);   // eula
        form.Click(300, 270);  // privacy
    };
    Run(d);
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(WaitFor(d.app + "opened"), "HTTPS://example.org/eula?a=1&b=$(id)\n");
    EXPECT_EQ(d.Log(), "12:00:00: Link refused - file:///etc/passwd\n12:00:00: Close.\n");
}
