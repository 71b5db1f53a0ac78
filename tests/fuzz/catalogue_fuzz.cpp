// The picture catalogue pzls.xml as the category pages read it: every category and picture
// of any text, and the rules every kept picture must meet.
#include <cstdlib>

#include "GAME/records/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const GAME::CATALOGUE_CATEGORY& c : GAME::ReadCatalogue(data, size))
        for (const GAME::CATALOGUE_PICTURE& p : c)
            if (!GAME::IsPlainEntryName(p.Thumb.c_str()) || !GAME::IsPlainEntryName(p.Image.c_str())) std::abort();
    return 0;
}
