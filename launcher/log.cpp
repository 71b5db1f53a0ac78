// log.txt of the launcher. Lines are flushed as they are written, so a launcher that ends
// while the game starts leaves a complete log.
#include "launcher/log.h"

#include <cstdio>
#include <ctime>

namespace LAUNCHER {

bool LogEnabled = false;
LogClockFn LogClock = LocaleTimeText;

namespace {
FILE* LogFile = nullptr;

void WriteLine(const std::string& line)
{
    if (!LogEnabled || !LogFile) return;
    std::fwrite(line.data(), 1, line.size(), LogFile);
    std::fputc('\n', LogFile);
    std::fflush(LogFile);
}
} // namespace

std::string LocaleTimeText()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    size_t n = std::strftime(buf, sizeof buf, "%X", &local);
    return std::string(buf, n);
}

void LogOpen(const std::string& path)
{
    LogClose();
    LogFile = std::fopen(path.c_str(), "w");
    LogEnabled = LogFile != nullptr;
}

void LogLine(const std::string& message)
{
    if (!LogEnabled) return;
    WriteLine(LogClock() + message);
}

void LogSpaceLine() { WriteLine(" "); }

void LogClose()
{
    if (LogFile) std::fclose(LogFile);
    LogFile = nullptr;
    LogEnabled = false;
}

void LogFileNotFound(const std::string& text)
{
    if (!LogEnabled) return;
    LogLine(": File not fund - " + text);
    LogClose();
}

} // namespace LAUNCHER
