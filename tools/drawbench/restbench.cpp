// At-rest benchmark: what the game costs on a screen where nothing moves, and with only the
// pointer moving. Each size is one start of the game in a child process of its own (own
// documents folder, own console log, the shell's own loop turns); the child walks through the
// screens as a player does, with mouse and key events pushed into the window's event queue,
// waits on each until it has come to rest (a second without a presented frame, or a time
// limit) and then names it to this program over a pipe. Only then is its CPU time (every
// thread, the GL driver's included) read from /proc over the measuring time: cores used =
// CPU seconds / wall seconds. Beside it, in the same run and mode, a bare program that only
// clears the window and presents it at the game's frame rate is measured the same way, before
// and after the game; the ratio game / bare is what the game costs against presenting frames.
// Usage: restbench [seconds]   (needs a display; Xvfb works; uses this build's game data)
#include "tools/drawbench/restbench.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ST/platform/events_sdl.h"
#include "ST/platform/gl_device.h"
#include "ST/platform/window_sdl.h"

namespace fs = std::filesystem;
using namespace restbench;

namespace {

// A child that outlived this program (killed, or out of time) would go on drawing and skew
// whatever is measured next on the machine: it goes with it.
pid_t ForkChild()
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(1);
    }
    return pid;
}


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
    double wall = Since(t0);
    if (c0 < 0 || c1 < 0) return -1;
    return (c1 - c0) / wall;
}

std::string LoadAverage()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

void Stop(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// A line over the pipe, or "" after the timeout or at its end.
std::string ReadLine(int fd, double timeoutS)
{
    std::string line;
    const auto t0 = Clock::now();
    for (;;) {
        const double left = timeoutS - Since(t0);
        if (left <= 0) return "";
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
        char c = 0;
        if (read(fd, &c, 1) != 1) return "";
        if (c == '\n') return line;
        line += c;
    }
}

// ---- the desktop, the bare loop ----

// The desktop's size, from a child that opens the display (this process never does: its
// children fork from it).
bool DesktopSize(int* w, int* h)
{
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(stdout);
    pid_t pid = ForkChild();
    if (pid == 0) {
        close(fds[0]);
        int dw = 0, dh = 0;
        platform::DesktopSize(&dw, &dh);
        WriteLine(fds[1], std::to_string(dw) + " " + std::to_string(dh));
        _exit(0);
    }
    close(fds[1]);
    std::istringstream in(ReadLine(fds[0], 30));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return static_cast<bool>(in >> *w >> *h) && *w > 0 && *h > 0;
}

// The bare program: a window of the size (or full screen), cleared and presented kRate times a
// second.
[[noreturn]] void BareLoop(int w, int h, bool full)
{
    if (full) platform::DesktopSize(&w, &h);
    void* window = platform::WindowCreate("restbench", w, h, true);
    if (full) platform::WindowSetFullScreen(window);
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

double BareCores(int w, int h, bool full, int seconds)
{
    std::fflush(stdout);
    pid_t pid = ForkChild();
    if (pid == 0) BareLoop(w, h, full);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    double cores = Cores(pid, seconds);
    Stop(pid);
    return cores;
}

// ---- the parent ----

struct ROW {
    std::string Screen;
    double Cores = -1, Fps = 0, Share = 0;
    bool Rest = true;
    std::string Load;   // the machine's load right after the measurement
};

struct CASE {
    int W, H;
    bool Full;
};

// What a started game said its mode is.
std::string ModeName(int mw, int mh, bool full, int aw, int ah)
{
    std::ostringstream s;
    s << aw << "x" << ah;
    if (!full) s << " window";
    else if (aw == mw && ah == mh) s << " full screen";
    else s << " full screen, letterboxed into " << mw << "x" << mh;
    return s.str();
}

// The game's screens at this size, each measured as the child reports it at rest.
std::vector<ROW> GameRows(const CASE& c, int seconds, std::string* mode, int* modeW, int* modeH, bool* modeFull)
{
    std::vector<ROW> rows;
    char tmpl[] = "/tmp/restbench-XXXXXX";
    if (!mkdtemp(tmpl)) return rows;
    const fs::path dir = tmpl;
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return rows;
    std::fflush(stdout);
    pid_t pid = ForkChild();
    if (pid == 0) {
        close(up[0]);
        close(down[1]);
        GameChild(c.W, c.H, c.Full, dir, up[1], down[0]);
    }
    close(up[1]);
    close(down[0]);
    bool failed = false;
    for (;;) {
        const std::string line = ReadLine(up[0], kLoadTimeoutS + 4 * kSettleLimitS);
        if (line.rfind("ready ", 0) != 0) {
            if (line != "end") {
                failed = true;
                std::fprintf(stderr, "the game stopped (%s); its console is in %s/console.log\n",
                             line.empty() ? "no answer" : line.c_str(), dir.c_str());
            }
            break;
        }
        std::istringstream in(line.substr(6));
        int mw = 0, mh = 0, full = 0, aw = 0, ah = 0, rest = 0;
        in >> mw >> mh >> full >> aw >> ah >> rest;
        ROW r;
        std::getline(in >> std::ws, r.Screen);
        r.Rest = rest != 0;
        *mode = ModeName(mw, mh, full != 0, aw, ah);
        *modeW = mw;
        *modeH = mh;
        *modeFull = full != 0;
        // For a profiler to attach to the screen being measured.
        std::fprintf(stderr, "measuring %s in process %d\n", r.Screen.c_str(), static_cast<int>(pid));
        r.Cores = Cores(pid, seconds);
        r.Load = LoadAverage();
        WriteLine(down[1], "");
        const std::string done = ReadLine(up[0], 30);
        std::istringstream d(done);
        std::string word;
        d >> word >> r.Fps >> r.Share;
        rows.push_back(r);
    }
    close(up[0]);
    close(down[1]);
    Stop(pid);
    if (!failed) fs::remove_all(dir);
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    int dw = 0, dh = 0;
    if (!DesktopSize(&dw, &dh)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    std::vector<CASE> cases = {{1024, 768, false}, {1024, 768, true}};
    // 1920x1080 on a desktop of that size is full screen; only a larger one holds a window.
    if (dw > 1920 && dh > 1080) cases.push_back({1920, 1080, false});
    else if (dw == 1920 && dh == 1080) cases.push_back({1920, 1080, true});
    else std::printf("(the desktop %dx%d is smaller than 1920x1080: that size is left out)\n", dw, dh);

    std::printf("cores used over %d s (CPU seconds of every thread / wall seconds); desktop %dx%d, %d cores\n",
                seconds, dw, dh, static_cast<int>(std::thread::hardware_concurrency()));
    std::printf("bare: a clear and a present %d times a second in the same mode, before and after the game\n",
                kRate);
    std::printf("frames: presented a second; drawn: share of the window drawn again in each of them\n");
    std::printf("%-48s %-24s %7s %7s %6s %7s %7s  %s\n", "mode", "screen", "game", "frames", "drawn", "bare", "ratio",
                "load (1, 5, 15 min)");
    int status = 0;
    for (const CASE& c : cases) {
        std::string mode;
        int mw = c.W, mh = c.H;
        bool full = c.Full;
        const std::string load0 = LoadAverage();
        const double bare0 = BareCores(c.W, c.H, c.Full, seconds);
        const std::vector<ROW> rows = GameRows(c, seconds, &mode, &mw, &mh, &full);
        const double bare1 = BareCores(mw, mh, full, seconds);
        const double bare = (bare0 + bare1) / 2;
        if (rows.empty()) status = 1;
        for (const ROW& r : rows) {
            std::printf("%-48s %-24s %7.3f %7.1f %5.1f%% %7.3f %7.2f  %s%s\n", mode.c_str(), r.Screen.c_str(),
                        r.Cores, r.Fps, r.Share, bare, bare > 0 ? r.Cores / bare : 0.0, r.Load.c_str(),
                        r.Rest ? "" : "  (never at rest)");
        }
        std::printf("%-48s %-24s %7s %7s %6s %7.3f/%.3f  load before %s\n", mode.c_str(), "(bare before/after)", "",
                    "", "", bare0, bare1, load0.c_str());
        std::fflush(stdout);
    }
    return status;
}
