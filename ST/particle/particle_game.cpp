// The particle system's view of the one shell.
#include "ST/particle/particle_local.h"
#include "ST/shell/shell.h"

namespace QOR::particle {

float GameDt() { return GetGame()->GetDt(); }
ZRM::iPOINT GameMiddle() { return GetGame()->Middle; }
ST_RANDOM* GameRandom() { return &GetGame()->Random; }
QORGFX* GameGfx() { return GetGame()->GetGfx(); }

} // namespace QOR::particle
