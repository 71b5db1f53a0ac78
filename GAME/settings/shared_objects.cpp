// Storage of the shared objects; the loader thread fills them.
#include "GAME/settings/shared_objects.h"

QOR::JFONT* loadingFont = nullptr;
QOR::JFONT* expenseFont = nullptr;
JSPRITE* shadowSplain = nullptr;
JSPRITE* whiteSplain = nullptr;
JSPRITE* sprRotPzl = nullptr;
JSPRITE* sprNotRotPzl = nullptr;
JSPRITE* sprInfoBack = nullptr;
JSPRITE* blackTranslucent = nullptr;
JMOUSEB* Mouse = nullptr;
PARTIC_CIRCLE* partHelp = nullptr;
PARTIC_CIRCLE* partGlue = nullptr;
QOR::PARTIC* ePartBullet = nullptr;
QOR::ST_A* eBack1 = nullptr;
QOR::ST_A* eButtonDisabled = nullptr;
QOR::ST_A* eButtonOver = nullptr;
QOR::ST_A* eButtonPlay = nullptr;
QOR::ST_A* eClosePocket = nullptr;
QOR::ST_A* eElArrive = nullptr;
QOR::ST_A* eConHi = nullptr;
QOR::ST_A* eConMi = nullptr;
QOR::ST_A* eConLo = nullptr;
QOR::ST_A* eElPickUp = nullptr;
QOR::ST_A* eElPut = nullptr;
QOR::ST_A* eElRotation = nullptr;
QOR::ST_A* eElRotationWrong = nullptr;
QOR::ST_A* eBack2 = nullptr;
QOR::ST_A* eGroupsArrive = nullptr;
QOR::ST_A* eGuiClick = nullptr;
QOR::ST_A* eLevelWin = nullptr;
QOR::ST_A* ePuzzleOver = nullptr;
QOR::ST_A* ePuzzleSelection = nullptr;
QOR::ST_A* eToolHint = nullptr;
QOR::ST_A* eToolSort = nullptr;
QOR::ST_A* eUsePocket = nullptr;
QOR::ST_A* eWindowClose = nullptr;
QOR::ST_A* eWindowOpen = nullptr;
QOR::ST_A* eToolOn = nullptr;
QOR::ST_A* eToolOff = nullptr;

#include "GAME/settings/edition.h"

EDITION_CONF gEdition;
