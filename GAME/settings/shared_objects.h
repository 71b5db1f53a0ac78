// Objects shared by the whole game that the loader thread creates once and nothing frees:
// the four fonts, the shared sprites, the game's mouse pointer and the 27 sounds.
// All are null until the loader has made them; a sound that failed to load stays null
// and every user skips it.
#pragma once

// Also the two fonts and the click sound the engine widgets draw and play with.
#include "ST/widget/widget_look.h"

class JSPRITE;
class JMOUSEB;
class PARTIC_CIRCLE;
namespace QOR {
class JFONT;
class ST_A;
class PARTIC;
}

// ---- fonts --------------------------------------------------------------------------------
extern QOR::JFONT* loadingFont;
extern QOR::JFONT* expenseFont;

// Paper under the texts in the main (dark blue) colour that lie over pictures and the table:
// the texture of sprInfoBack (the frames' badges) and the fill of the tooltips. On the
// half-black of old that ink could not be read.
inline constexpr unsigned kLabelPaperColor = 0xF0FFF8E6u;

// ---- sprites ------------------------------------------------------------------------------
extern JSPRITE* shadowSplain;
extern JSPRITE* whiteSplain;
extern JSPRITE* sprRotPzl;
extern JSPRITE* sprNotRotPzl;
extern JSPRITE* sprInfoBack;
// The dimming layer drawn under modal windows.
extern JSPRITE* blackTranslucent;

// ---- the game's mouse pointer ------------------------------------------------------------
extern JMOUSEB* Mouse;

// ---- the board's particle systems: it creates and deletes them; null while none exists ----
extern PARTIC_CIRCLE* partHelp;
extern PARTIC_CIRCLE* partGlue;
extern QOR::PARTIC* ePartBullet;

// ---- sounds, in load order (eBack1 and eBack2 are the music tracks, eButton the click) ----
extern QOR::ST_A* eBack1;
extern QOR::ST_A* eButtonDisabled;
extern QOR::ST_A* eButtonOver;
extern QOR::ST_A* eButtonPlay;
extern QOR::ST_A* eClosePocket;
extern QOR::ST_A* eElArrive;
extern QOR::ST_A* eConHi;
extern QOR::ST_A* eConMi;
extern QOR::ST_A* eConLo;
extern QOR::ST_A* eElPickUp;
extern QOR::ST_A* eElPut;
extern QOR::ST_A* eElRotation;
extern QOR::ST_A* eElRotationWrong;
extern QOR::ST_A* eBack2;
extern QOR::ST_A* eGroupsArrive;
extern QOR::ST_A* eGuiClick;
extern QOR::ST_A* eLevelWin;
extern QOR::ST_A* ePuzzleOver;
extern QOR::ST_A* ePuzzleSelection;
extern QOR::ST_A* eToolHint;
extern QOR::ST_A* eToolSort;
extern QOR::ST_A* eUsePocket;
extern QOR::ST_A* eWindowClose;
extern QOR::ST_A* eWindowOpen;
extern QOR::ST_A* eToolOn;
extern QOR::ST_A* eToolOff;
