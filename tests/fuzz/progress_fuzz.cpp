// Progress files as the score board reads them: every entry becomes a score board row.
#include "GAME/records/records.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<GAME::PROGRESS_ENTRY> entries;
    GAME::ParseProgress(data, size, &entries);
    for (const GAME::PROGRESS_ENTRY& e : entries) delete GAME::RegFromProgress(e);
    return 0;
}
