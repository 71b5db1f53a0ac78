// The player dialog in the page demo: not built yet.
#include "tools/pagedemo/demo_pages.h"

namespace pagedemo {

struct PLAYERS {};

PLAYERS* OpenPlayers()
{
    return nullptr;
}

int UpdatePlayers(PLAYERS*)
{
    return 0;
}

void RenderPlayers(PLAYERS*) {}

} // namespace pagedemo
