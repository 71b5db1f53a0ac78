// At-rest benchmark: what the game costs while nothing moves. The game program is started with
// a fresh profile whose game.xml asks for the screen under test, left to load, and then its
// CPU time (all threads, the GL driver's included) is read from /proc over the measuring
// time: cores used = CPU seconds / wall seconds. Beside it, in the same run, a bare program
// that only clears the window and presents it at the game's frame rate (90 a second, or the
// display's refresh where vertical sync holds the swap) is measured the same way. The ratio
// game / bare is what the engine adds to the cost of presenting frames at all.
// Usage: restbench [seconds]   (needs a display; DISPLAY under Xvfb works; the game's working
// folder and program are those of this build)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ST/platform/events_sdl.h"
#include "ST/platform/gl_device.h"
#include "ST/platform/window_sdl.h"

#ifndef RESTBENCH_GAME
#define RESTBENCH_GAME "jigsaw"
#endif
#ifndef RESTBENCH_GAME_DIR
#define RESTBENCH_GAME_DIR "."
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The game's frame cap.
constexpr int kRate = 90;
// Time allowed for loading, and the settling time before measuring.
constexpr int kLoadTimeoutS = 90;
constexpr int kSettleMs = 2000;

struct Screen {
    int w, h;
    bool full;   // full screen on the desktop, the logical screen letterboxed into it
    char const* name;
};

// CPU seconds (user + system, every thread) the process has used so far; -1 when it is gone.
double CpuSeconds(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(f, stat)) return -1;
    // The command name may hold blanks: fields are counted after its closing parenthesis.
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream in(stat.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Fields 3..13 come before utime (14) and stime (15).
    for (int i = 3; i <= 13 && in >> field; ++i) {}
    in >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Cores the process uses over the given time.
double Cores(pid_t pid, int seconds)
{
    double c0 = CpuSeconds(pid);
    auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    double c1 = CpuSeconds(pid);
    double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    if (c0 < 0 || c1 < 0) return -1;
    return (c1 - c0) / wall;
}

void Stop(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// The bare program: a window of the same size, cleared and presented kRate times a second.
[[noreturn]] void BareLoop(const Screen& s)
{
    int w = s.w, h = s.h;
    if (s.full) platform::DesktopSize(&w, &h);
    void* window = platform::WindowCreate("restbench", w, h, true);
    if (s.full) platform::WindowSetFullScreen(window);
    if (!window || !platform::gl::CreateContext(window)) _exit(1);
    platform::gl::SetSwapInterval(1);
    auto next = Clock::now();
    const auto step = std::chrono::nanoseconds(1000000000 / kRate);
    for (;;) {
        platform::Message m;
        while (platform::PollMessage(&m)) {}
        platform::gl::BindTarget(window, 0, w, h);
        platform::gl::Clear(0xFF000000u);
        platform::gl::Present(window);
        next += step;
        auto now = Clock::now();
        if (next < now) next = now;
        std::this_thread::sleep_until(next);
    }
}

pid_t StartBare(const Screen& s)
{
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) BareLoop(s);
    return pid;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
    return static_cast<bool>(f);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string GameXml(const Screen& s)
{
    return std::string("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"") + std::to_string(s.w) +
           "\" resY=\"" + std::to_string(s.h) + "\" support1024=\"true\" FullScreen=\"" + (s.full ? "true" : "false") +
           "\" Log=\"false\" />\n</Config>\n";
}

// The game with its own HOME, its console going to log; 0 on failure.
pid_t StartGame(const std::string& home, const std::string& log)
{
    // What this program has printed must not be printed again by the child.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid != 0) return pid;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    if (chdir(RESTBENCH_GAME_DIR) != 0) _exit(1);
    execl(RESTBENCH_GAME, RESTBENCH_GAME, static_cast<char*>(nullptr));
    _exit(1);
}

// Waits for the game's line that loading is over; false on timeout or when it ended.
bool WaitLoaded(pid_t pid, const std::string& log)
{
    auto until = Clock::now() + std::chrono::seconds(kLoadTimeoutS);
    while (Clock::now() < until) {
        if (ReadFile(log).find("Loading done") != std::string::npos) return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The game's profile folder: where it said it reads game.xml from.
std::string ProfileXmlPath(const std::string& log)
{
    std::string text = ReadFile(log);
    const std::string key = "LOAD GAME CONF: ";
    size_t at = text.find(key);
    if (at == std::string::npos) return "";
    size_t end = text.find('\n', at);
    return text.substr(at + key.size(), end - at - key.size());
}

// Cores the game uses at rest on this screen; -1 when it did not start.
double GameCores(const Screen& s, int seconds)
{
    char tmpl[] = "/tmp/restbench-XXXXXX";
    if (!mkdtemp(tmpl)) return -1;
    const std::string home = tmpl, log = home + "/game.log";
    // The profile folder is named by the game's settings: a first start makes it and says
    // where it is; game.xml is then written there and the game started again.
    std::string xml;
    for (int attempt = 0; attempt < 2; ++attempt) {
        pid_t pid = StartGame(home, log);
        if (pid <= 0) return -1;
        bool loaded = WaitLoaded(pid, log);
        std::string said = ProfileXmlPath(log);
        if (loaded && !xml.empty() && said == xml) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
            double cores = Cores(pid, seconds);
            Stop(pid);
            std::string cmd = "rm -rf '" + home + "'";
            if (std::system(cmd.c_str()) != 0) {}
            return cores;
        }
        Stop(pid);
        if (said.empty()) break;
        xml = said;
        WriteFile(xml, GameXml(s));
    }
    std::fprintf(stderr, "the game did not start; its console is in %s\n", log.c_str());
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const Screen screens[] = {
        {1024, 768, false, "1024x768 window"},
        {1920, 1080, false, "1920x1080 window"},
        // A fresh profile on a display without a 1024x768 mode (Xvfb) starts this way.
        {1024, 768, true, "1024x768 full screen"},
    };
    std::printf("cores used over %d s at rest (CPU seconds of every thread / wall seconds)\n", seconds);
    std::printf("%-22s %10s %10s %8s\n", "screen", "game", "bare", "ratio");
    for (const Screen& s : screens) {
        double game = GameCores(s, seconds);
        pid_t bare = StartBare(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
        double b = Cores(bare, seconds);
        Stop(bare);
        std::printf("%-22s %10.2f %10.2f %8.1f\n", s.name, game, b, b > 0 ? game / b : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
