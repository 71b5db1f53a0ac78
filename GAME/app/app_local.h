// Small helpers shared by the program's sources: the game's current-pack bracket and console
// lines under the program's own namespace.
#pragma once

#include <cstdio>

#include "GAME/settings/pack_bracket.h"

namespace GAME::app {

using GAME::ClearPack;
using GAME::Say;
using GAME::SetPack;

} // namespace GAME::app
