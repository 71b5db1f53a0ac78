// The working folder and display settings of one benchmark start, shared by gamebench (the
// game in-process) and launchbench (the real program): a fresh copy of the game data, and a
// game.xml that asks for the window size and mode.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

// A new folder under /tmp named after prefix holding a copy of data; empty (after a line on
// stderr) when it cannot be made.
inline std::filesystem::path CopyGameData(const std::string& data, const char* prefix)
{
    std::string name = std::string("/tmp/") + prefix + "-XXXXXX";
    if (!mkdtemp(name.data())) return {};
    std::error_code ec;
    std::filesystem::copy(data, name, std::filesystem::copy_options::recursive, ec);
    if (!ec) return name;
    std::fprintf(stderr, "cannot copy the game data of %s: %s\n", data.c_str(), ec.message().c_str());
    std::filesystem::remove_all(name, ec);
    return {};
}

// game.xml in the profile folder: a w x h window, or full screen already.
inline void WriteGameXml(const std::filesystem::path& profile, int w, int h, bool full)
{
    std::filesystem::create_directories(profile);
    std::ofstream(profile / "game.xml") << "<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"" << w << "\" resY=\"" << h
                                        << "\" support1024=\"true\" FullScreen=\"" << (full ? "true" : "false")
                                        << "\" Log=\"false\" />\n</Config>\n";
}

} // namespace bench
