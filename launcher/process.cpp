// Programs the launcher starts: the sidekick (waited for, with a timeout) and the game (not
// waited for). posix_spawn with an argument vector and the inherited environment.
#include "launcher/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace LAUNCHER {

int SidekickTimeoutMs = 10000;

std::vector<std::string> SplitParams(const std::string& params)
{
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool quoted = false;
    for (char c : params) {
        if (c == '"') {
            quoted = !quoted;
            in_word = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (in_word) words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(word);
    return words;
}

namespace {

pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::string& cwd, short flags)
{
    std::vector<std::string> words;
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    // The child starts with default signal handling and no blocked signals.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, flags | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    if (flags & POSIX_SPAWN_SETPGROUP) posix_spawnattr_setpgroup(&attr, 0);

    pid_t pid = -1;
    int err = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return err == 0 ? pid : -1;
}

} // namespace

pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd)
{
    return Spawn(program, args, cwd, POSIX_SPAWN_SETPGROUP);
}

pid_t SpawnDetached(const std::string& program, const std::string& cwd)
{
    return Spawn(program, {}, cwd, POSIX_SPAWN_SETSID);
}

int RunAndWait(const std::string& program, const std::string& params, const std::string& cwd, PumpFn pump)
{
    pid_t pid = SpawnProgram(program, SplitParams(params), cwd);
    if (pid < 0) return kRunFailed;
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(SidekickTimeoutMs);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
        } else if (r < 0 && errno != EINTR) {
            return kRunFailed;
        }
        if (pump && !pump()) return kStillActive;
        if (clock::now() >= deadline) {
            // A helper that hangs is not left running behind the launcher.
            kill(-pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return kStillActive;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace LAUNCHER
