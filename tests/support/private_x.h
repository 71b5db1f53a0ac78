// A private Xvfb on a free display for tests that send X events (XTest) or change the keyboard
// layout, so no other test's display is touched. Stopped with the object, or with the test
// process when that dies first. -noreset keeps the server's state when its clients leave.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testsupport {

struct PrivateX {
    pid_t pid = -1;
    std::string display;
    // size is Xvfb's screen argument, e.g. "640x480x24".
    bool Start(const char* size = "640x480x24")
    {
        for (int n = 200 + getpid() % 300; n < 800; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (access(lock.c_str(), F_OK) == 0) continue;
            display = ":" + std::to_string(n);
            pid = fork();
            if (pid == 0) {
                // NOTE: a server left behind by a crashed test would keep the test runner's
                // output pipe open, and the runner would wait for it for ever.
                prctl(PR_SET_PDEATHSIG, SIGTERM);
                const int quiet = open("/dev/null", O_WRONLY);
                if (quiet >= 0) {
                    dup2(quiet, STDOUT_FILENO);
                    dup2(quiet, STDERR_FILENO);
                    close(quiet);
                }
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", size, "-nolisten", "tcp", "-noreset",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            // A loaded machine can take seconds to start a server; one that ends has lost the
            // display to another and the next is tried.
            bool ended = false;
            for (int i = 0; i < 400 && !ended && access(socket.c_str(), F_OK) != 0; ++i) {
                usleep(50000);
                ended = waitpid(pid, nullptr, WNOHANG) == pid;
            }
            if (!ended && access(socket.c_str(), F_OK) == 0) return true;
            if (ended) pid = -1;
            Stop();
        }
        return false;
    }
    void Stop()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    ~PrivateX() { Stop(); }
};

} // namespace testsupport
