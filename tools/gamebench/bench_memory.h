// The whole process's memory as the system counts it, for gamebench: the private pages
// (clean and dirty) of every mapping, the resident size, and the software GL's code library
// apart: its pages count as private only while no other process maps them, so the figure
// depends on what else runs. Also what the figure would be on a quiet machine, where only the
// display server maps that library too (from the page frames of both processes; root only),
// and the largest mappings.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

struct MEMORY {
    double PrivateMib = 0;        // Private_Clean + Private_Dirty of every mapping
    double ResidentMib = 0;
    double GlCodePrivateMib = 0;  // of it in the GL code library (libLLVM)
    double GlCodeSharedMib = 0;   // that library's resident pages other processes map too
    double QuietPrivateMib = -1;  // the private figure with only the display server sharing; -1 unknown
};

namespace memdetail {

inline bool IsGlCode(const std::string& mapsLine) { return mapsLine.find("/libLLVM") != std::string::npos; }

// Address ranges of the GL code library in /proc/<pid>/maps.
inline std::vector<std::pair<uint64_t, uint64_t>> GlCodeRanges(const std::string& pid)
{
    std::vector<std::pair<uint64_t, uint64_t>> out;
    std::ifstream in("/proc/" + pid + "/maps");
    std::string line;
    while (std::getline(in, line)) {
        if (!IsGlCode(line)) continue;
        uint64_t a = 0, b = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx", &a, &b) == 2) out.push_back({a, b});
    }
    return out;
}

// Page frames of the resident pages in the ranges; empty when the system hides them.
inline std::vector<uint64_t> Frames(const std::string& pid, const std::vector<std::pair<uint64_t, uint64_t>>& ranges)
{
    std::vector<uint64_t> out;
    const int fd = open(("/proc/" + pid + "/pagemap").c_str(), O_RDONLY);
    if (fd < 0) return out;
    const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    for (const auto& r : ranges) {
        std::vector<uint64_t> entries((r.second - r.first) / page);
        const ssize_t got = pread(fd, entries.data(), entries.size() * 8, static_cast<off_t>(r.first / page * 8));
        for (ssize_t i = 0; i < got / 8; ++i) {
            const uint64_t e = entries[static_cast<size_t>(i)];
            const uint64_t frame = e & ((uint64_t{1} << 55) - 1);
            if ((e >> 63) && frame) out.push_back(frame);
        }
    }
    close(fd);
    return out;
}

// The display server of $DISPLAY: a process named X, Xorg, Xvfb or Xwayland with that display
// among its arguments.
inline std::string DisplayServer()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] != ':') return "";
    std::string want(display);
    want = want.substr(0, want.find('.'));
    DIR* d = opendir("/proc");
    if (!d) return "";
    std::string found;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        std::ifstream in(std::string("/proc/") + e->d_name + "/cmdline");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> args;
        std::stringstream ss(all);
        for (std::string a; std::getline(ss, a, '\0');) args.push_back(a);
        if (args.empty()) continue;
        const std::string name = args[0].substr(args[0].rfind('/') + 1);
        if (name != "X" && name != "Xorg" && name != "Xvfb" && name != "Xwayland") continue;
        if (std::find(args.begin() + 1, args.end(), want) != args.end()) found = e->d_name;
    }
    closedir(d);
    return found;
}

// Resident pages of ours in the GL code library that other processes map too but the display
// server does not, in MiB; -1 when the page frames cannot be read.
inline double SharedBeyondServerMib()
{
    const std::string server = DisplayServer();
    if (server.empty()) return -1;
    const std::vector<uint64_t> ours = Frames("self", GlCodeRanges("self"));
    const std::vector<uint64_t> theirs = Frames(server, GlCodeRanges(server));
    if (ours.empty() || theirs.empty()) return -1;
    const int counts = open("/proc/kpagecount", O_RDONLY);
    if (counts < 0) return -1;
    const std::set<uint64_t> server_frames(theirs.begin(), theirs.end());
    uint64_t pages = 0;
    for (uint64_t f : std::set<uint64_t>(ours.begin(), ours.end())) {
        uint64_t mapped = 0;
        if (pread(counts, &mapped, 8, static_cast<off_t>(f * 8)) != 8) continue;
        if (mapped > 1 && !server_frames.count(f)) ++pages;
    }
    close(counts);
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace memdetail

inline MEMORY ProcessMemory()
{
    MEMORY m;
    std::ifstream in("/proc/self/smaps");
    std::string line;
    bool glCode = false;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        const bool field = colon != std::string::npos && colon + 1 < line.size() && line[colon + 1] == ' ' &&
                           line.find(' ') > colon;
        if (!field) {
            glCode = memdetail::IsGlCode(line);
            continue;
        }
        const double mib = std::atof(line.c_str() + colon + 1) / 1024.0;
        const std::string key = line.substr(0, colon);
        if (key == "Rss") m.ResidentMib += mib;
        if (key == "Private_Clean" || key == "Private_Dirty") {
            m.PrivateMib += mib;
            if (glCode) m.GlCodePrivateMib += mib;
        }
        if (glCode && (key == "Shared_Clean" || key == "Shared_Dirty")) m.GlCodeSharedMib += mib;
    }
    const double beyond = memdetail::SharedBeyondServerMib();
    if (beyond >= 0) m.QuietPrivateMib = m.PrivateMib + beyond;
    return m;
}

// The other processes that map the GL code library, by name: "Xvfb x5, restbench x2".
inline std::string GlCodeMappers()
{
    std::map<std::string, int> names;
    DIR* d = opendir("/proc");
    if (!d) return "?";
    const std::string self = std::to_string(getpid());
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9' || self == e->d_name) continue;
        std::ifstream maps(std::string("/proc/") + e->d_name + "/maps");
        std::string line;
        bool maps_it = false;
        while (!maps_it && std::getline(maps, line)) maps_it = memdetail::IsGlCode(line);
        if (!maps_it) continue;
        std::ifstream comm(std::string("/proc/") + e->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        names[name] += 1;
    }
    closedir(d);
    std::string out;
    for (const auto& [name, n] : names) out += (out.empty() ? "" : ", ") + name + " x" + std::to_string(n);
    return out.empty() ? "none" : out;
}

inline void PrintMemory(const char* where, const MEMORY& m)
{
    std::printf("memory, %s: private %.1f MiB (%.1f of it in libLLVM, which has %.1f MiB more resident that "
                "other processes map too), resident %.1f MiB\n",
                where, m.PrivateMib, m.GlCodePrivateMib, m.GlCodeSharedMib, m.ResidentMib);
    if (m.QuietPrivateMib >= 0)
        std::printf("  on a quiet machine (only the display server mapping libLLVM too): private %.1f MiB\n",
                    m.QuietPrivateMib);
    else
        std::printf("  on a quiet machine: not known (the page frames need root)\n");
}

// What the C library's allocator holds: in use, free inside its heaps, and mapped on its own.
inline void PrintHeap(const char* where)
{
    const struct mallinfo2 i = mallinfo2();
    const double mib = 1024.0 * 1024.0;
    std::printf("allocator, %s: in use %.1f MiB (%.1f of it in %zu own maps), free in its heaps %.1f MiB "
                "(%.1f at the top of the main heap), heaps %.1f MiB\n",
                where, static_cast<double>(i.uordblks + i.hblkhd) / mib, static_cast<double>(i.hblkhd) / mib,
                i.hblks, static_cast<double>(i.fordblks) / mib, static_cast<double>(i.keepcost) / mib,
                static_cast<double>(i.arena) / mib);
}

// The n mappings holding the most private memory, largest first.
inline void PrintMaps(const char* where, int n)
{
    if (n <= 0) return;
    struct MAP {
        std::string Name;
        double Kb = 0;
    };
    std::vector<MAP> maps;
    std::ifstream in("/proc/self/smaps");
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        const bool field = colon != std::string::npos && colon + 1 < line.size() && line[colon + 1] == ' ' &&
                           line.find(' ') > colon;
        if (!field) {
            // A mapping's first line: range, rights, offset, device, inode, name.
            MAP m;
            size_t at = 0;
            for (int f = 0; f < 5 && at != std::string::npos; ++f) at = line.find_first_not_of(' ', line.find(' ', at));
            m.Name = at == std::string::npos ? "[anonymous]" : line.substr(at);
            m.Name += " " + line.substr(0, line.find(' '));
            maps.push_back(m);
        } else if (!maps.empty() && (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0)) {
            maps.back().Kb += std::atof(line.c_str() + colon + 1);
        }
    }
    // By kind: the C library's main heap, the other anonymous maps (thread heaps, large
    // buffers, stacks, the driver's own), the GL code library, the GL driver, other files.
    std::map<std::string, double> kinds;
    for (const MAP& m : maps) {
        const std::string& n = m.Name;
        const char* kind = n.rfind("[heap]", 0) == 0                  ? "main heap"
                           : n.rfind("[anonymous]", 0) == 0 || n[0] == '[' ? "anonymous"
                           : memdetail::IsGlCode(n)                   ? "libLLVM"
                           : n.find("_dri.so") != std::string::npos   ? "GL driver"
                                                                      : "other files";
        kinds[kind] += m.Kb / 1024.0;
    }
    std::printf("private memory by kind, %s:", where);
    for (const auto& [kind, mib] : kinds) std::printf(" %s %.1f,", kind.c_str(), mib);
    std::printf(" MiB\n");
    std::sort(maps.begin(), maps.end(), [](const MAP& a, const MAP& b) { return a.Kb > b.Kb; });
    std::printf("largest private mappings, %s:\n", where);
    for (int i = 0; i < n && i < static_cast<int>(maps.size()); ++i)
        std::printf("  %8.1f MiB  %s\n", maps[i].Kb / 1024.0, maps[i].Name.c_str());
}

} // namespace bench
