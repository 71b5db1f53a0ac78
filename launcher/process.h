// Starting programs: always posix_spawn with an argument vector, never a shell, so no text
// from the settings file can change what runs beyond the program and its own arguments.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace LAUNCHER {

// What RunAndWait returns when the program cannot be started.
constexpr int kRunFailed = 11111;
// What RunAndWait returns when the program was still running when the wait gave up.
constexpr int kStillActive = 259;

// Splits a parameter text into words at blanks and tabs; a pair of double quotes keeps the
// blanks inside one word (the quotes themselves are dropped).
std::vector<std::string> SplitParams(const std::string& params);

// Starts program (a path) with argv[0] = program and args after it, in folder cwd (the
// current folder when empty), as the leader of a new process group. The child's id, or -1.
pid_t SpawnProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd);

// Starts program in its own session, so it outlives the launcher untouched; nothing waits for
// it. The child's id, or -1.
pid_t SpawnDetached(const std::string& program, const std::string& cwd);

// Called about every 10 ms while RunAndWait waits; returns false when the launcher is ending.
using PumpFn = bool (*)();

// Milliseconds RunAndWait waits before it gives up; tests make it short.
extern int SidekickTimeoutMs;

// Starts program with the words of params in folder cwd and waits for its end, calling pump
// in between. Returns its exit code (128 + the signal when a signal ended it), kRunFailed
// when it cannot be started, or kStillActive when pump says the launcher is ending or the
// timeout passed; on the timeout the program's process group is killed.
int RunAndWait(const std::string& program, const std::string& params, const std::string& cwd, PumpFn pump);

} // namespace LAUNCHER
