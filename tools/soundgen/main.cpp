// soundgen OUTDIR: writes the game's 27 sounds as Ogg Vorbis files into OUTDIR and prints one
// level line per sound.
#include <cstdio>

#include "tools/soundgen/soundgen.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTDIR\n");
        return 2;
    }
    std::vector<std::string> report;
    bool ok = soundgen::WriteAll(argv[1], &report);
    for (const std::string& line : report) std::printf("%s\n", line.c_str());
    if (!ok) std::fprintf(stderr, "soundgen: could not write every sound into %s\n", argv[1]);
    return ok ? 0 : 1;
}
