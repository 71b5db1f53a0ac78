// The widgets' view of the one shell.
#include "ST/shell/shell.h"
#include "ST/widget/widget_local.h"

namespace QOR::widget {

ST_INPUT* GameInput() { return GetGame()->GetInput(); }
float GameDt() { return GetGame()->GetDt(); }
ZRM::iPOINT GameMiddle() { return GetGame()->Middle; }

} // namespace QOR::widget
