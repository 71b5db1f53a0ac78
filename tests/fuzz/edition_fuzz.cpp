// editions.xml as the start reads it (from disk, as when its pack cannot be opened).
#include <filesystem>

#include "GAME/settings/edition.h"
#include "GAME/settings/settings_globals.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string dir = fuzzutil::ScratchPath("edition");
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    static char noPack[] = "no-such-pack";
    static char noPass[] = "";
    C_NAME_PACK_EDITION = noPack;
    C_PAS_EDITION = noPass;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzutil::WriteScratch("editions.xml", data, size)) return 0;
    gEdition = EDITION_CONF{};
    LoadEdition();
    return 0;
}
