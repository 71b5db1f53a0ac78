// Storage of the engine globals; the program entry fills them.
#include "ST/base/globals.h"

QOR::ST_GAME* Game = nullptr;
QOR::QORGFX* qor = nullptr;
QOR::ST_INPUT* INPUTNAME = nullptr;
std::recursive_mutex cs;
