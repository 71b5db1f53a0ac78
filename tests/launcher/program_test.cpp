// The launcher program itself, copied into a folder of the test's own: it finds its folder
// from its own file, asks the sidekick, starts the game and logs in the locale's time format.
#include <gtest/gtest.h>

#include "launcher/process.h"
#include "launcher_fixture.h"

#include <signal.h>

#include <cstdlib>
#include <regex>

using namespace launchertest;

namespace {

int RunProgram(const LauncherDir& d, const std::vector<std::string>& args)
{
    const std::string program = d.app + "launcher";
    fs::copy_file(LAUNCHER_PROGRAM, program, fs::copy_options::overwrite_existing);
    const pid_t pid = LAUNCHER::SpawnProgram(program, args, "/");
    if (pid < 0) return -1;
    int status = 0;
    // A launcher that shows its window instead would wait for the player for ever.
    for (int i = 0; i < 2000; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

} // namespace

TEST(LauncherProgram, StartsTheGameBesideItself)
{
    setenv("LC_ALL", "C", 1);
    struct Case {
        const char* sidekick;
        std::vector<std::string> args;
        const char* first_line;
    };
    const Case cases[] = {
        {"exit 13", {}, "Found HP in Def Browser"},
        {nullptr, {"first", "more"}, "First Run - No checking"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_line);
        LauncherDir d;
        d.Game();
        d.Settings(GoodLines());
        if (c.sidekick) d.Sidekick(c.sidekick);
        EXPECT_EQ(RunProgram(d, c.args), 0);
        EXPECT_EQ(d.GameRun(), "0||" + d.dir.path);
        const std::regex log(std::string("\\d\\d:\\d\\d:\\d\\d: ") + c.first_line + "\n\\d\\d:\\d\\d:\\d\\d: Run game\\.sh\n");
        EXPECT_TRUE(std::regex_match(d.Log(), log)) << d.Log();
    }
}
