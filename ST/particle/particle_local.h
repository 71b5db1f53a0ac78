// Internals of the particle system: the game's frame time, screen centre, random generator
// and renderer, all from the one shell.
#pragma once

#include "ST/base/base.h"

namespace QOR {
class QORGFX;
class ST_RANDOM;
}

namespace QOR::particle {

float GameDt();
ZRM::iPOINT GameMiddle();
ST_RANDOM* GameRandom();
QORGFX* GameGfx();

} // namespace QOR::particle
