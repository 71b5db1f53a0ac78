// Runs the game program as a child process in a given working folder, reads its standard
// output as it comes, signals it and collects its exit status, each with a time limit.
// Header-only; POSIX only.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace app_test {

class GAME_PROCESS {
public:
    pid_t Pid = -1;
    int Out = -1;
    std::string Output;   // everything read so far
    int Status = -1;      // exit status once ended; -2 when killed by a signal

    GAME_PROCESS() = default;
    GAME_PROCESS(const GAME_PROCESS&) = delete;
    GAME_PROCESS& operator=(const GAME_PROCESS&) = delete;
    ~GAME_PROCESS()
    {
        if (Pid > 0 && Status == -1) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
        if (Out >= 0) close(Out);
    }

    // Starts program in dir with extra "NAME=value" settings added to the environment;
    // standard error goes to errFile.
    bool Start(const std::string& program, const std::string& dir, const std::vector<std::string>& env,
               const std::string& errFile)
    {
        int fds[2];
        if (pipe(fds) != 0) return false;
        Pid = fork();
        if (Pid < 0) return false;
        if (Pid == 0) {
            dup2(fds[1], 1);
            int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, 2);
            close(fds[0]);
            close(fds[1]);
            if (chdir(dir.c_str()) != 0) _exit(126);
            for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        Out = fds[0];
        return true;
    }

    // Reads output until text has appeared (true) or the time is up or the output ends.
    bool WaitFor(const std::string& text, int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Output.find(text) == std::string::npos) {
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
            if (left <= 0 || !ReadSome(left)) return Output.find(text) != std::string::npos;
        }
        return true;
    }

    // Sends sig, then waits for the end; false when it does not end in time.
    bool Stop(int sig, int timeoutMs)
    {
        kill(Pid, sig);
        return WaitEnd(timeoutMs);
    }

    bool WaitEnd(int timeoutMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            ReadSome(20);
            int st = 0;
            pid_t r = waitpid(Pid, &st, WNOHANG);
            if (r == Pid) {
                while (ReadSome(50)) {
                }
                Status = WIFEXITED(st) ? WEXITSTATUS(st) : -2;
                return true;
            }
        }
        return false;
    }

private:
    // One read of whatever is there within ms; false at the end of the output or on time-out.
    bool ReadSome(int ms)
    {
        pollfd p{Out, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        char buf[4096];
        ssize_t n = read(Out, buf, sizeof buf);
        if (n <= 0) return false;
        Output.append(buf, static_cast<size_t>(n));
        return true;
    }
};

} // namespace app_test
