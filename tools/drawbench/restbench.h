// What the at-rest benchmark's two sides share: its timings, and the pipe's lines.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace restbench {

using Clock = std::chrono::steady_clock;

// The game's frame cap.
inline constexpr int kRate = 90;
inline constexpr int kLoadTimeoutS = 120;
// A screen is at rest after this long without a frame drawn again over more than kStillShare of
// the target (the pointer's trail goes on sparkling); it is measured anyway after the limit
// (and marked so).
inline constexpr double kStillS = 1.0;
inline constexpr double kStillShare = 0.125;
inline constexpr double kSettleLimitS = 30.0;
// The pointer's circle: one turn in this time, radius a quarter of the shorter side.
inline constexpr double kCircleS = 2.0;
// A mouse reports its moves at a steady rate of its own, whatever the loop does; 125 a second
// is a common one. (Moved once per turn instead, each move would wake the loop at once and the
// figure would be that of a loop spinning on its own events.)
inline constexpr int kMouseReportsPerS = 125;
// The piece-count strip's largest count: 405 pieces on the menu's 16:9 picture.
inline constexpr int kMostCount = 15;

inline double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

inline void WriteLine(int fd, const std::string& text)
{
    const std::string line = text + "\n";
    if (write(fd, line.data(), line.size()) < 0) {}
}

// The game in this process, at w x h (full screen or not) with its documents in dir: walks the
// screens, names each over out once it is at rest and waits on in until it has been measured.
[[noreturn]] void GameChild(int w, int h, bool full, const std::filesystem::path& dir, int out, int in);

} // namespace restbench
