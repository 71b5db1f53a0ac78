// The player dialog as the page demo shows it (filled with a few names), in its list or with
// its name entry open.
#pragma once

namespace pagedemo {

struct PLAYERS;

PLAYERS* OpenPlayers(bool nameEntry);
int UpdatePlayers(PLAYERS* p);
void RenderPlayers(PLAYERS* p);

} // namespace pagedemo
