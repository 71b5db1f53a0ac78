// The launcher's debug log: log.txt beside the program, open only when the debug copy of the
// settings file exists. Each line is the local time in the locale's time format followed by
// the message. The first closing message closes it for good; later messages are dropped.
#pragma once

#include <string>

namespace LAUNCHER {

extern bool LogEnabled;

// The time text put in front of each line; tests set a fixed one.
using LogClockFn = std::string (*)();
extern LogClockFn LogClock;
std::string LocaleTimeText();

// Creates log.txt anew at path and opens it; LogEnabled tells whether that worked.
void LogOpen(const std::string& path);
// One timed line: the time text followed by message. Nothing while the log is closed.
void LogLine(const std::string& message);
// A line holding one space, without the time.
void LogSpaceLine();
void LogClose();

// ": File not fund - " with text, then the log is closed for good.
void LogFileNotFound(const std::string& text);

} // namespace LAUNCHER
