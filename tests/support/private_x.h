// A private Xvfb on a free display for tests that send X events (XTest) or change the keyboard
// layout, so no other test's display is touched. Stopped with the object. -noreset keeps the
// server's state when its clients leave.
#pragma once

#include <signal.h>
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
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", size, "-nolisten", "tcp", "-noreset",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) usleep(50000);
            if (access(socket.c_str(), F_OK) == 0) return true;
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
