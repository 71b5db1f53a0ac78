// packgen: packs files into an encrypted zip pack for the game.
//   packgen PACK PASSWORD_FILE ROOT [NAME...]
// Each NAME is a path below ROOT and becomes the entry of that name; without names every
// file below ROOT is packed, in sorted order. The password is read from PASSWORD_FILE
// (its first line) so that it never shows in a process list.
#include "tools/packgen/pack_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static bool ReadFile(const fs::path& p, std::vector<uint8_t>& out)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: packgen PACK PASSWORD_FILE ROOT [NAME...]\n");
        return 2;
    }
    std::string password;
    {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in || !std::getline(in, password)) {
            std::fprintf(stderr, "packgen: cannot read the password file %s\n", argv[2]);
            return 1;
        }
        if (!password.empty() && password.back() == '\r') password.pop_back();
    }
    fs::path root = argv[3];
    std::vector<std::string> names(argv + 4, argv + argc);
    if (names.empty()) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file()) names.push_back(fs::relative(it->path(), root).generic_string());
        if (ec) {
            std::fprintf(stderr, "packgen: cannot list %s\n", root.c_str());
            return 1;
        }
        std::sort(names.begin(), names.end());
    }
    std::vector<packgen::PackEntry> entries;
    for (const std::string& name : names) {
        packgen::PackEntry e;
        e.name = name;
        if (!ReadFile(root / name, e.data)) {
            std::fprintf(stderr, "packgen: cannot read %s\n", (root / name).c_str());
            return 1;
        }
        entries.push_back(std::move(e));
    }
    std::string error;
    if (!packgen::WritePack(argv[1], entries, password, &error)) {
        std::fprintf(stderr, "packgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
