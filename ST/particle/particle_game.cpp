// The particle system's view of the one shell. The renderer is the engine global qor, which
// the program entry points at the shell's renderer (and a test at its own).
#include "ST/base/globals.h"
#include "ST/particle/particle_local.h"
#include "ST/shell/shell.h"

namespace QOR::particle {

float GameDt() { return GetGame()->GetDt(); }
ZRM::iPOINT GameMiddle() { return GetGame()->Middle; }
ST_RANDOM* GameRandom() { return &GetGame()->Random; }
QORGFX* GameGfx() { return qor ? qor : GetGame()->GetGfx(); }

} // namespace QOR::particle
