// The settings files as the game reads them at start: the first byte picks resource.xml,
// config.xml or strings.xml, the rest is that file; the other two are the defaults the
// reader wrote on its first run. Texts read are kept for the life of the process, so long
// runs go in several jobs (-jobs/-runs) rather than one process.
#include <filesystem>
#include <string>

#include "GAME/settings/settings.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string dir = fuzzutil::ScratchPath("settings");
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const files[] = {"resource.xml", "config.xml", "strings.xml"};
    if (size == 0) return 0;
    const char* file = files[data[0] % 3];
    if (!fuzzutil::WriteScratch(file, data + 1, size - 1)) return 0;
    LoadConfig();
    // A damaged file is kept beside under another name: one name is enough for the next run.
    std::error_code ec;
    std::filesystem::remove(std::string(file) + ".unreadable", ec);
    return 0;
}
