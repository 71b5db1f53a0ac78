// What the engine's dialog and list widgets draw with: the names of their pictures and the
// texts of the new-player window, the main text colour, the two game fonts and the click
// sound. The game sets them from its settings and shared objects; until then names are
// null, fonts and the sound absent, and the colour 0.
#pragma once

namespace QOR {
class JFONT;
class ST_A;
} // namespace QOR

// Pictures and texts (from the game's settings files).
extern char* chBUTTON_OK;
extern char* chBUTTON_CANCEL;
extern char* chBUTTONPLUS;
extern char* chBUTTONMINUS;
extern char* chPTNS_GM_SLIDER;
extern char* chWINDOWMINI;
extern char* chPLAYERSSTROKE;
extern char* chPLAYERSBACK;
extern char* chTEXT_NEW_PLAYER_HEADER;
extern char* chTEXT_NEW_PLAYER_PLEASE;
extern int C_FONT_MAIN_COLOR;

// The game's fonts and click sound (from its shared objects).
extern QOR::JFONT* comix;
extern QOR::JFONT* big;
extern QOR::ST_A* eButton;
