// Storage of what the engine's dialog and list widgets draw with; the game fills it.
#include "ST/widget/widget_look.h"

char* chBUTTON_OK = nullptr;
char* chBUTTON_CANCEL = nullptr;
char* chBUTTONPLUS = nullptr;
char* chBUTTONMINUS = nullptr;
char* chPTNS_GM_SLIDER = nullptr;
char* chWINDOWMINI = nullptr;
char* chPLAYERSSTROKE = nullptr;
char* chPLAYERSBACK = nullptr;
char* chTEXT_NEW_PLAYER_HEADER = nullptr;
char* chTEXT_NEW_PLAYER_PLEASE = nullptr;
int C_FONT_MAIN_COLOR = 0;

QOR::JFONT* comix = nullptr;
QOR::JFONT* big = nullptr;
QOR::ST_A* eButton = nullptr;
