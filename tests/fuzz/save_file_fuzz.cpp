// Saved puzzle files as the loader reads them: parse and check, then the checks against a few
// cut grids; a file that passes must write back to text that reads as the same document.
#include "GAME/board/save_file.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GAME::PZL_DOC doc;
    std::string why;
    if (GAME::ParseSave(data, size, &doc, &why) != GAME::SAVE_OK) return 0;
    static const int grids[][2] = {{4, 3}, {3, 3}, {20, 15}, {1, 1}};
    for (const auto& g : grids) GAME::CheckSaveFitsCut(doc, g[0], g[1], &why);
    const std::string text = GAME::FormatSave(doc);
    GAME::PZL_DOC again;
    if (GAME::ParseSave(text.data(), text.size(), &again, &why) != GAME::SAVE_OK) std::abort();
    if (GAME::FormatSave(again) != text) std::abort();
    return 0;
}
