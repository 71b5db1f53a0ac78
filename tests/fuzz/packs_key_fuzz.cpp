// DATA/packs.key as the start reads it.
#include "GAME/settings/pack_passwords.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzzutil::ScratchPath("packs.key");
    if (!fuzzutil::WriteScratch(path, data, size)) return 0;
    GAME::LoadPackPasswords(path.c_str());
    return 0;
}
