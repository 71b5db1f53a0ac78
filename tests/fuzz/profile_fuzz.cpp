// A player's files as the game reads them: set.bin from a file (any size, any bytes) and the
// name that LC.pzl holds. Whatever loads is a sound record that stores and loads again as it is.
#include <cstdlib>
#include <cstring>

#include "GAME/records/profile_record.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = fuzzutil::ScratchPath("set.bin");
    if (!fuzzutil::WriteScratch(path, data, size)) return 0;
    GAME::PUZZLE_PLAYER_PROFILE r;
    if (GAME::LoadProfileRecord(path.c_str(), r, 0, false) == GAME::PROFILE_RECORD_MISSING) std::abort();
    uint8_t image[76], again[76];
    r.ToImage(image);
    GAME::PUZZLE_PLAYER_PROFILE back;
    if (!back.FromImage(image, sizeof image, 0, false).empty()) std::abort();
    back.ToImage(again);
    if (std::memcmp(image, again, sizeof image) != 0) std::abort();

    GAME::IsPlainPlayerName(reinterpret_cast<const char*>(data), size);
    return 0;
}
