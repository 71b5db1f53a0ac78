// Engine globals that the program entry sets once and every part reads: the shell, its
// renderer and input, and the one recursive lock shared by the main and the loader thread.
#pragma once

#include <mutex>

namespace QOR {
class ST_GAME;
class QORGFX;
class ST_INPUT;
}

extern QOR::ST_GAME* Game;
extern QOR::QORGFX* qor;
extern QOR::ST_INPUT* INPUTNAME;
extern std::recursive_mutex cs;
