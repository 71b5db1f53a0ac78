// The launcher's parameter words, waits for a program and the path and link checks.
#include <gtest/gtest.h>

#include "launcher/paths.h"
#include "launcher/process.h"
#include "launcher_fixture.h"

#include <signal.h>

#include <cstdlib>

using namespace LAUNCHER;
using namespace launchertest;

TEST(LauncherProcess, ParameterWords)
{
    struct Case {
        const char* params;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"  a\tb  ", {"a", "b"}},
        {"-p \"two words\" test", {"-p", "two words", "test"}},
        {"\"\" x", {"", "x"}},
        {"a;rm -rf $(id) `x`", {"a;rm", "-rf", "$(id)", "`x`"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(SplitParams(c.params), c.words);
    }
}

TEST(LauncherProcess, RunAndWaitReturnsTheExitCode)
{
    filetest::TempDir dir;
    Script(dir / "p", "[ \"$1\" = go ] || exit 2\nexit $2\n");
    SidekickTimeoutMs = 10000;
    EXPECT_EQ(RunAndWait(dir / "p", "go 13", dir.path, nullptr), 13);
    EXPECT_EQ(RunAndWait(dir / "p", "go 0", dir.path, nullptr), 0);
    EXPECT_EQ(RunAndWait(dir / "p", "stop 13", dir.path, nullptr), 2);
    EXPECT_EQ(RunAndWait(dir / "missing", "", dir.path, nullptr), kRunFailed);
    WriteBytes(dir / "plain", "exit 13\n");
    EXPECT_EQ(RunAndWait(dir / "plain", "", dir.path, nullptr), kRunFailed) << "not a program";

    // The wait keeps pumping and ends when the launcher is closing.
    Script(dir / "slow", "echo $$ > '" + dir.path + "/pid'\nsleep 30\n");
    static int pumps = 0;
    pumps = 0;
    const int code = RunAndWait(dir / "slow", "", dir.path, [] { return ++pumps < 5; });
    EXPECT_EQ(code, kStillActive);
    EXPECT_EQ(pumps, 5);
    // Left running, as the launcher leaves a sidekick it stops waiting for.
    const pid_t pid = std::atoi(WaitFor(dir / "pid").c_str());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(kill(-pid, SIGKILL), 0);
    waitpid(pid, nullptr, 0);
}

TEST(LauncherPaths, InsideTheFolderOnly)
{
    struct Case {
        const char* path;
        const char* rel;
    };
    const Case cases[] = {
        {"game", "game"},
        {"bin\\game", "bin/game"},
        {".\\bin/./game", "./bin/./game"},
        {"", ""},
        {".", ""},
        {"/usr/bin/game", ""},
        {"\\usr\\bin\\game", ""},
        {"C:\\game.exe", ""},
        {"..", ""},
        {"bin/../../game", ""},
        {"bin\\..\\game", ""},
        {"..game", "..game"},
        {"a..b/c", "a..b/c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RelativeInside(c.path), c.rel);
    }
}

TEST(LauncherPaths, WebLinksOnly)
{
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"http://example.org", true},
        {"https://example.org/a?b=1&c=$(id)", true},
        {"HtTpS://example.org", true},
        {"https://", false},
        {"https:example.org", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"", false},
        {" https://example.org", false},
        {"https://example.org/\x01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsWebLink(c.url), c.ok);
    }
}
