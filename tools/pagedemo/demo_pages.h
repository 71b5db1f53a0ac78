// The player dialog as the page demo shows it (filled with a few names).
#pragma once

namespace pagedemo {

struct PLAYERS;

PLAYERS* OpenPlayers();
int UpdatePlayers(PLAYERS* p);
void RenderPlayers(PLAYERS* p);

} // namespace pagedemo
