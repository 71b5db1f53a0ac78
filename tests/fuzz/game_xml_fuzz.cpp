// game.xml as the shell reads it at start.
#include "ST/shell/shell_local.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzzutil::ScratchPath("game.xml");
    if (!fuzzutil::WriteScratch(path, data, size)) return 0;
    QOR::shell::GAME_XML v;
    QOR::shell::ReadGameXml(path.c_str(), v);
    QOR::shell::ClampToDesktop(v.resX, v.resY, ZRM::iPOINT(1920, 1080));
    return 0;
}
