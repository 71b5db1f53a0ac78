// Launch benchmark of the real program: starts the game binary as a child process on a copy
// of the generated game data, under a fresh player's home, and times from the start of the
// process to its line that the first game frame (the main menu) has been shown, less the
// fixed waits the game reports on that line (the splash logos' time, the loader's last pause).
// Also prints the game's own figure, counted from its entry, and the parts of it the game
// reports on its next line. Each run is a new process with a
// new home, so nothing is cached by the game between runs (the system's file cache is).
// Usage: launchbench [--runs N] [--size WxH] [--full] [--data DIR] [--game PATH]   (needs a display)
// As gamebench: a first start from a window, or with --full a later one, full screen already.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/gamebench/bench_home.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The parts the game reports on its start-up parts line, in its order.
constexpr int kParts = 7;
const char* const kPartNames[kParts] = {"shell and settings", "window and device", "first objects", "sounds",
                                        "fonts",    "game object",       "first frame"};

struct RUN {
    double Wall = -1;    // process start to the line, fixed waits left out
    double Own = -1;     // the game's figure from its entry, fixed waits left out
    double Parts[kParts] = {-1, -1, -1, -1, -1, -1, -1};
};

// The figures of "Start-up parts: shell and settings N ms, window and device N ms, ...".
bool ReadParts(const char* line, double* parts)
{
    const char* at = std::strstr(line, "Start-up parts: ");
    if (!at) return false;
    for (int i = 0; i < kParts; ++i) {
        at = std::strstr(at, kPartNames[i]);
        if (!at) return false;
        at += std::strlen(kPartNames[i]);
        long long v = 0;
        if (std::sscanf(at, " %lld ms", &v) != 1) return false;
        parts[i] = static_cast<double>(v);
    }
    return true;
}

// One start of the game in dir; -1 figures when it did not get there within a minute.
RUN StartOnce(const std::string& game, const fs::path& dir)
{
    RUN r;
    int out[2];
    if (pipe(out) != 0) return r;
    const auto t0 = Clock::now();
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        // A game left running after this program was stopped would skew what is measured next.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(1);
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("HOME", dir.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[4096];
    const char* key = "First game frame shown by ";
    while (in && std::fgets(line, sizeof line, in)) {
        const char* at = std::strstr(line, key);
        if (!at) continue;
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        long long since = 0, fixed = 0;
        if (std::sscanf(at + std::strlen(key), "%lld ms since start; fixed waits %lld ms", &since, &fixed) == 2) {
            r.Wall = wall - static_cast<double>(fixed);
            r.Own = static_cast<double>(since - fixed);
        }
        // The parts follow on the next line; a game that does not print them is not waited for long.
        fcntl(out[0], F_SETFL, fcntl(out[0], F_GETFL) | O_NONBLOCK);
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (Clock::now() < until) {
            if (std::fgets(line, sizeof line, in)) {
                if (ReadParts(line, r.Parts)) break;
                continue;
            }
            clearerr(in);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        break;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (in) std::fclose(in);
    return r;
}

double Median(std::vector<double> v)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    std::string data = LAUNCHBENCH_DATA_DIR, game = LAUNCHBENCH_GAME;
    int runs = 5, w = 1920, h = 1080;
    bool full = false;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--runs") && more) runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--size") && more) std::sscanf(argv[++i], "%dx%d", &w, &h);
        else if (!std::strcmp(argv[i], "--full")) full = true;
        else if (!std::strcmp(argv[i], "--data") && more) data = argv[++i];
        else if (!std::strcmp(argv[i], "--game") && more) game = argv[++i];
        else {
            std::fprintf(stderr, "usage: launchbench [--runs N] [--size WxH] [--full] [--data DIR] [--game PATH]\n");
            return 2;
        }
    }
    std::vector<double> wall, own, parts[kParts];
    for (int run = 0; run < runs; ++run) {
        const fs::path dir = bench::CopyGameData(data, "launchbench");
        if (dir.empty()) return 1;
        // The game's profile folder under the documents folder of this home.
        bench::WriteGameXml(dir / "Documents" / "Jigsaw" / "Jigsaw", w, h, full);
        const RUN r = StartOnce(game, dir);
        std::error_code ec;
        fs::remove_all(dir, ec);
        if (r.Wall < 0) {
            std::fprintf(stderr, "run %d: the game did not show its first frame\n", run + 1);
            return 1;
        }
        wall.push_back(r.Wall);
        own.push_back(r.Own);
        for (int i = 0; i < kParts; ++i) parts[i].push_back(r.Parts[i]);
        std::printf("run %d: %.0f ms (the game's own count from its entry: %.0f ms)\n", run + 1, r.Wall, r.Own);
        std::fflush(stdout);
    }
    std::printf("window %d x %d, %s\n", w, h, full ? "started full screen" : "started as a window, then full screen");
    std::printf("process start to the first menu frame shown (fixed waits left out), median of %d: %.0f ms\n", runs,
                Median(wall));
    std::printf("the game's own count from its entry, median: %.0f ms\n", Median(own));
    if (Median(parts[0]) < 0) {
        std::printf("  the game reports no parts of it\n");
        return 0;
    }
    // Before the entry: the system starting the process and linking its libraries.
    std::printf("  of it (medians):");
    double counted = 0;
    for (int i = 0; i < kParts; ++i) {
        const double m = Median(parts[i]);
        counted += m;
        std::printf("%s %s %.0f", i ? "," : "", kPartNames[i], m);
    }
    std::printf(", waits for the lock and the loop %.0f ms; before the entry %.0f ms\n", Median(own) - counted,
                Median(wall) - Median(own));
    return 0;
}
