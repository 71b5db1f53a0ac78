// Internals shared by the widgets: where a widget finds the game's input, frame time and
// screen centre. All of them come from the one shell.
#pragma once

#include "ST/base/base.h"

namespace QOR {
class ST_INPUT;
}

namespace QOR::widget {

ST_INPUT* GameInput();
float GameDt();
ZRM::iPOINT GameMiddle();

} // namespace QOR::widget
