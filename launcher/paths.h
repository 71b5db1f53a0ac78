// Path and link checks of the launcher: its own folder, files the settings may name, and the
// addresses it may hand to the desktop. Pure apart from reading /proc/self/exe and stat.
#pragma once

#include <string>

namespace LAUNCHER {

// The folder of the running program (from /proc/self/exe) with a trailing '/'; empty when it
// cannot be read.
std::string ExeFolder();

// The settings name files relative to the launcher's folder, with '\' or '/' between parts.
// The same path with '/' only, or empty when it is empty, absolute (or has a drive letter) or
// has a ".." part, so that nothing named outside the folder is reached.
std::string RelativeInside(const std::string& path);

// A regular file (or a link to one) at folder + the relative path; folder ends with '/'.
// Empty when the path is not inside or there is no such file.
std::string FileInside(const std::string& folder, const std::string& path);

// True for an address that starts with http:// or https:// (the scheme in any case) and
// holds no control characters.
bool IsWebLink(const std::string& url);

} // namespace LAUNCHER
