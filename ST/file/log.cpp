// The text log. The game never opens it, so every call returns 1 without writing; once
// LogInit has run, lines go to name + ".log" in the given folder or the working folder.
#include "ST/file/file.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace QOR {

static char* Copy(const std::string& s)
{
    char* out = new char[s.size() + 1];
    std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

static std::string LogPath(const iFile& f)
{
    std::string folder = f.LogFolder ? f.LogFolder : "";
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder + (f.LogName ? f.LogName : "");
}

int iFile::LogInit(char const* name, char const* folder)
{
    if (!name) return 1;
    delete[] LogName;
    delete[] LogFolder;
    LogName = Copy(std::string(name) + ".log");
    LogFolder = Copy(folder ? folder : GetCurrentDir());
    std::string path = LogPath(*this);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) std::fclose(f);
    LogOpen = true;
    return WriteInFileBack(path.c_str(), "Init");
}

int iFile::Log(char const* text)
{
    if (!LogOpen) return 1;
    return WriteInFileBack(LogPath(*this).c_str(), text ? text : "");
}

int iFile::Log(int value)
{
    if (!LogOpen) return 1;
    return Log(std::to_string(value).c_str());
}

int iFile::Log(float value)
{
    if (!LogOpen) return 1;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", (double)value);
    return Log(buf);
}

int iFile::Log(char const* label, char const* value)
{
    if (!LogOpen) return 1;
    std::string line = std::string(label ? label : "") + '\t' + (value ? value : "");
    return Log(line.c_str());
}

iFile& iFile::operator<<(char const* text)
{
    if (LogOpen) WriteInFileFirst(LogPath(*this).c_str(), text ? text : "");
    return *this;
}

iFile& iFile::operator>>(char const* text)
{
    if (LogOpen) WriteInFileBack(LogPath(*this).c_str(), text ? text : "");
    return *this;
}

} // namespace QOR
