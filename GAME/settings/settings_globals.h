// The game's settings globals: file names, pack names, texts, numbers and colours that
// LoadConfig reads once from resource.xml, config.xml and strings.xml, and the pack
// passwords that LoadPackPasswords reads from the key file beside the packs.
// Texts are null and numbers 0 until they are loaded; after that nothing writes them.
// Every subsystem reads them directly, from any thread.
#pragma once

// Also the engine widgets' pictures, texts and colour, which LoadConfig sets.
#include "ST/widget/widget_look.h"

// ---- resource.xml: single elements -------------------------------------------------------
extern char* C_NAME_PROGRESS_FILE;
extern char* chCURNAME;
extern char* chGALLERY_BUTTON;
extern char* chSCOREFON;
extern char* chRESOLUTION_FON;
extern char* chPTNS_GM_CHBOX_ROT;
extern char* chEXITQ;
extern char* chSAVELOGO;
extern char* chFrontColor;
extern char* chUP_SCORE_PANEL;
extern char* chCHANGE_PLAYER;
extern char* chROTATION_TEXT;

// ---- resource.xml: fonts and their letter spacing -----------------------------------------
extern char* chFONT_BIG;
extern char* chFONT_COMIX;
extern char* chFONT_LOADING;
extern char* chFONT_EXPENSE;
extern int FONT_SPACE_BIG;
extern int FONT_SPACE_SMALL;
extern int FONT_SPACE_LOADING;
extern int FONT_SPACE_EXPENSE;

// ---- resource.xml: zip packs (paths relative to the working folder) ----------------------
extern char* C_NAME_PACK_LOADING;
extern char* C_NAME_PACK_MENU;
extern char* C_NAME_PACK_BOOK;
extern char* C_NAME_PACK_LEVEL;
extern char* C_NAME_PACK_POCKET;
extern char* C_NAME_PACK_GUI;
extern char* C_NAME_PACK_TROFEI;
extern char* C_NAME_PACK_EFFECTS;
extern char* C_NAME_PACK_FONTS;
extern char* C_NAME_PACK_MUSIC;
extern char* C_NAME_PACK_IMAGE_PREV;
extern char* C_NAME_PACK_IMAGE_SMAL;
// Fixed, not a setting: "DATA/editions" from the start.
extern char* C_NAME_PACK_EDITION;

// ---- pack passwords (DATA/packs.key; never printed or written by the game) ----------------
extern char* C_PAS_LOADING;
extern char* C_PAS_MENY;
extern char* C_PAS_BOOK;
extern char* C_PAS_LEVEL;
extern char* C_PAS_POCKET;
extern char* C_PAS_GUI;
extern char* C_PAS_TROFEI;
extern char* C_PAS_EFFECTS;
extern char* C_PAS_FONTS;
extern char* C_PAS_IMAGE;
extern char* C_PAS_MUSIC;
extern char* C_PAS_EDITION;

// ---- resource.xml: main_screen ------------------------------------------------------------
extern char* chMAIN_MENU_UP_PANELKA;
extern char* chMAIN_MENU_DWN_PANELKA;
extern char* chMAIN_MENU_DWN_PANELKA_TOP;
extern char* chBUTTONTROP;
extern char* chMAIN_MENU_DWN_PANELKA_SCORE;
extern char* chMAIN_MENU_DWN_PANELKA_PLAY;
extern char* chMAIN_MENU_DWN_PANELKA_CUT;
extern char* chMAIN_MENU_DWN_PANELKA_EXIT;
extern char* chMAIN_MENU_DWN_PANELKA_OPTIONS;
extern char* chMAIN_MENU_BORDER;
extern char* chMAIN_MENU_LEFT_CORNER;
extern char* chMAIN_MENU_RIGHT_CORNER;
extern char* chWhitePlain;
extern char* chQShadow;
extern char* chGUI_BUTTON_TRASH;
extern char* chGUI_BUTTON_SAVE_RIGHT;
extern char* chGUI_BUTTON_SAVE_LEFT;
extern char* chMAIN_MENU_LENOLIUM;

// ---- resource.xml: book art, column c and row r as chBOOK_c_r -----------------------------
extern char* chBOOK_1_1;
extern char* chBOOK_1_2;
extern char* chBOOK_1_3;
extern char* chBOOK_2_1;
extern char* chBOOK_2_2;
extern char* chBOOK_2_3;
extern char* chBOOK_3_1;
extern char* chBOOK_3_2;
extern char* chBOOK_3_3;
extern char* chBOOK_4_1;
extern char* chBOOK_4_2;
extern char* chBOOK_4_3;
extern char* chBOOK_5_1;
extern char* chBOOK_5_2;
extern char* chBOOK_5_3;

// ---- resource.xml: particle ---------------------------------------------------------------
extern char* chPARTIC_SNOW_CURSOR;
extern char* chPARTIC_BLOW_CURSOR;
extern char* chBONUS;
extern char* chPARTIC_ICE_PIECE;

// ---- resource.xml: gui --------------------------------------------------------------------
extern char* chBUTTONFLAT;
extern char* chPTNS_GM_CHBOX;
extern char* chSTBACK;

// ---- resource.xml: window_trophy (stems and extension of the trophy pictures) -------------
extern char* chTROFEIPIC;
extern char* chMagnifer;
extern char* chTEXT_TROFEI_EXTENSION;
extern char* chTEXT_TROFEI_COLLECTOR_PATH;
extern char* chTEXT_TROFEI_JIGSAW_MASTER_PATH;
extern char* chTEXT_TROFEI_ENDURANCE_PATH;
extern char* chTEXT_TROFEI_MEDITATION_PATH;
extern char* chTEXT_TROFEI_BICH_PATH;
extern char* chTEXT_TROFEI_SAGE_PATH;
extern char* chTEXT_TROFEI_OVERLORD_PATH;

// ---- resource.xml: leader board, player window, settings window ---------------------------
extern char* chLIDERPIC;
extern char* chLIDERTABLE;
extern char* chLIDERUNDER;
extern char* chPLAYPLAYERS;
extern char* chEDITBOX;
extern char* chVIOLIN;
extern char* chGEAR;
extern char* chFORTEPIANO;

// ---- resource.xml: play_panel, fly_frame, pocket -----------------------------------------
extern char* chGAME_PLAY_PANEL;
extern char* chBUTTONDOOR;
extern char* chBUTTONFRAME;
extern char* chBUTTONHELP;
extern char* chBUTTONFLY;
extern char* chBUTTONSORT;
extern char* chBUTTONMAG;
extern char* chBUTTONBORDER;
extern char* chBUTTONSETTINGS;
extern char* chX1;
extern char* chX2;
extern char* chX3;
extern char* chX;
extern char* chBTNPOCKET;
extern char* chPOCKETTILEH;
extern char* chPOCKETTILEW;
extern char* chPOCKETTILEWH;
extern char* chPOCKETFIX;

// ---- resource.xml: level_win, loading_screen, author_screen, faq_screen ------------------
extern char* chWINPIC;
extern char* chROT_YES;
extern char* chROT_NO;
extern char* chLOADBACK;
extern char* chAUTOR_PIC;
extern char* chFAQ_MOUSE;
extern char* chFAQ_POCKET;
extern char* chFAQ_MOUSE_2;

// ---- resource.xml: sound files ------------------------------------------------------------
extern char* chSND_BUTTON_DISABLED;
extern char* chSND_BUTTON_OVER;
extern char* chSND_BUTTON_PLAY;
extern char* chSND_BUTTON;
extern char* chSND_CLOSE_POCKET;
extern char* chSND_EL_ARRIVE;
extern char* chSND_CON_HI;
extern char* chSND_CON_MID;
extern char* chSND_CON_LOW;
extern char* chSND_EL_PICK_UP;
extern char* chSND_EL_PUT;
extern char* chSND_EL_ROTATION;
extern char* chSND_EL_ROTAION_WRONG;
extern char* chSND_BACK_1;
extern char* chSND_BACK_2;
extern char* chSND_GROUP_ARRIVE;
extern char* chSND_GUI_CLICK;
extern char* chSND_LEVEL_WIN;
extern char* chSND_PUZZLE_OVER;
extern char* chSND_PUZZLE_SELECTION;
extern char* chSND_TOOL_HINT;
extern char* chSND_TOOL_SORT;
extern char* chSND_USE_POCKET;
extern char* chSND_WINDOW_CLOSE;
extern char* chSND_WINDOW_OPEN;
extern char* chSND_TOOL_ON;
extern char* chSND_TOOL_OFF;

// ---- config.xml: root keys (colours are 0xAARRGGBB held in a signed int) ------------------
extern char* chTEXT_PRODUCT_NAME;
extern char* chTEXT_COMPANY_NAME;
extern int C_WHITE_SPLAIN_EXTRA;
extern int BLACK_TRANSLUVENT;
extern float BUTTONSOKANDCANCELINDENTY;
extern int C_MAX_SAVES;
extern float C_TIME_FOR_RESET_VIDEO_MODE;
extern int C_COLOR_BACKGROUND_0;
extern int C_COLOR_BACKGROUND_1;
extern int C_COLOR_BACKGROUND_2;
extern int C_COLOR_BACKGROUND_3;

// ---- config.xml: book layout ------------------------------------------------------------
extern float C_BOOKMAXFRAMEROTATION;
extern int offsetfrompage;
extern float SIZEOFFRAMESINBOOKPSNT;
extern int COUNTPIXELFORFRAMEONBOOK;
extern int C_COUNTPIXELFORFRAMESOFFSET;
extern float C_FRAMES_EXTRA_BOUNDBOX;
extern float BOOKOPTSIZEULX;
extern float BOOKOPTSIZEULY;
extern float BOOKOPTSIZEDRX;
extern float BOOKOPTSIZEDRY;

// ---- config.xml: trophy level thresholds --------------------------------------------------
extern int COLLECTOR_1;
extern int COLLECTOR_2;
extern int COLLECTOR_3;
extern int COLLECTOR_4;
extern int COLLECTOR_5;
extern int JIGSAW_MASTER_1;
extern int JIGSAW_MASTER_2;
extern int JIGSAW_MASTER_3;
extern int ENDURANCE_1;
extern int ENDURANCE_2;
extern int ENDURANCE_3;
extern int ENDURANCE_4;
extern int MEDITATION_1;
extern int MEDITATION_2;
extern int MEDITATION_3;
extern int MEDITATION_4;
extern int BICH_1;
extern int BICH_2;
extern int BICH_3;
extern int BICH_4;
extern int SAGE_1;
extern int SAGE_2;
extern int SAGE_3;
extern int SAGE_4;
extern int SAGE_5;
extern int SAGE_6;

// ---- strings.xml: texts shown to the player (UTF-8) ---------------------------------------
// Used as printf formats, and only these: chTEXT_MAIN_HEADER (%s, player name),
// chTEXT_SCORE_BOARD_ITEM_SCORE (%i), chTEXT_SCORE_BOARD_ITEM_PIECE (%i),
// chTEXT_SCORE_BOARD_ITEM_TIME (%0*i:%0*i, width and value twice),
// chTEXT_IMG_CHANGE_SCREEN_COUNT (%i), chTEXT_IMG_CHANGE_SCREEN_DISTORT (%i),
// chTEXT_PUZZLE_SCORE_UP (%i). The loader guarantees they read no other arguments than these
// (a text may use fewer of them).
// Every other text is drawn verbatim.
extern char* chTEXT_MAIN_HEADER;
extern char* chTEXT_SETTINGS_GAME_HEADER;
extern char* chTEXT_SETTINGS_GAME_MUSIC;
extern char* chTEXT_SETTINGS_GAME_SOUND;
extern char* chTEXT_SETTINGS_GAME_CURSOR;
extern char* chTEXT_SETTINGS_GAME_FAST_COLLECTOR;
extern char* chTEXT_SETTINGS_GAME_BACKGROUND;
extern char* chTEXT_SCORE_BOARD_HEADER;
extern char* chTEXT_SCORE_BOARD_ITEM_SCORE;
extern char* chTEXT_SCORE_BOARD_ITEM_PIECE;
extern char* chTEXT_SCORE_BOARD_ITEM_TIME;
extern char* chTEXT_DWNPANELKA_OPTIONS;
extern char* chTEXT_DWNPANELKA_SCORS;
extern char* chTEXT_DWNPANELKA_PLAY;
extern char* chTEXT_DWNPANELKA_CHANGE;
extern char* chTEXT_DWNPANELKA_EXIT;
extern char* chTEXT_DWNPANELKA_TOP;
extern char* chTEXT_DWNPANELKA_TROFEI;
extern char* chTEXT_LIDER_BOARD_HEADER;
extern char* chTEXT_DEFAULT_NAME;
extern char* chTEXT_TROFEI_BOARD_HEADER;
extern char* chTEXT_PLAYER_SELECTION_ADD;
extern char* chTEXT_PLAYER_SELECTION_DEL;
extern char* chTEXT_DIALOG_WIN_HEADER_1;
extern char* chTEXT_DIALOG_WIN_SCORE;
extern char* chTEXT_DIALOG_WIN_TIME;
extern char* chTEXT_DIALOG_WIN_YES;
extern char* chTEXT_DIALOG_WIN_NO;
extern char* chTEXT_DIALOG_WIN_ROTATION;
extern char* chTEXT_DIALOG_WIN_AMOUNT;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_HEADER;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_XGA;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD;
extern char* chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM;
extern char* chTEXT_DIALOG_APPLY_RESOLUTION;
extern char* chTEXT_SETTINGS_MENU_HEADER;
extern char* chTEXT_SETTINGS_MENU_RESOLUTION;
extern char* chTEXT_SETTINGS_MENU_AUTOR;
extern char* chTEXT_IMG_CHANGE_SCREEN_COUNT;
extern char* chTEXT_IMG_CHANGE_SCREEN_DISTORT;
extern char* chTEXT_PLAY_PANEL_EXIT;
extern char* chTEXT_PLAY_PANEL_BORDER;
extern char* chTEXT_PLAY_PANEL_ISO;
extern char* chTEXT_PLAY_PANEL_HELP;
extern char* chTEXT_PLAY_PANEL_FLY;
extern char* chTEXT_PLAY_PANEL_SORT;
extern char* chTEXT_PLAY_PANEL_MAG;
extern char* chTEXT_PLAY_PANEL_SETTINGS;
extern char* chTEXT_AUTHORS_HEADER;
extern char* chTEXT_AUTHORS_COMPANY_1;
extern char* chTEXT_AUTHORS_COMPANY_2;
extern char* chTEXT_AUTHORS_ARTIST;
extern char* chTEXT_AUTHORS_ARTIST_NAME;
extern char* chTEXT_AUTHORS_PROGRAMMER;
extern char* chTEXT_AUTHORS_PROGRAMMER_NAME;
extern char* chTEXT_AUTHORS_MANAGER;
extern char* chTEXT_AUTHORS_MANAGER_NAME;
extern char* chTEXT_EXIT_GAME;
extern char* chTEXT_SAVE_PUZZLE;
extern char* chTEXT_PROFILE_MANAGER_HEADER;
extern char* chTEXT_TROFEI_COLLECTOR;
extern char* chTEXT_TROFEI_JIGSAW_MASTER;
extern char* chTEXT_TROFEI_ENDURANCE;
extern char* chTEXT_TROFEI_MEDITATION;
extern char* chTEXT_TROFEI_BICH;
extern char* chTEXT_TROFEI_SAGE;
extern char* chTEXT_TROFEI_OVERLORD;
extern char* chTEXT_TROFEI_COLLECTOR_HEADER;
extern char* chTEXT_TROFEI_JIGSAW_MASTER_HEADER;
extern char* chTEXT_TROFEI_ENDURANCE_HEADER;
extern char* chTEXT_TROFEI_MEDITATION_HEADER;
extern char* chTEXT_TROFEI_BICH_HEADER;
extern char* chTEXT_TROFEI_SAGE_HEADER;
extern char* chTEXT_TROFEI_OVERLORD_HEADER;
extern char* chTEXT_PUZZLE_SCORE_UP;
extern char* chTEXT_FAQ_HEADER;
extern char* chTEXT_FAQ_MOUSE_ROTATION;
extern char* chTEXT_FAQ_MOUSE;
extern char* chTEXT_FAQ_POCKET;
extern char* chTEXT_BOOK_0;
extern char* chTEXT_BOOK_1;
extern char* chTEXT_BOOK_2;
extern char* chTEXT_BOOK_3;
extern char* chTEXT_BOOK_SAVE;
extern char* chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES;
extern char* chTEXT_CHANGE_PLAYER;

// ---- strings.xml: optional lines (null when their element is absent; drawn verbatim) -----
// Authors screen line at the window centre moved by (COPYRIGHT_POS_X, COPYRIGHT_POS_Y).
extern char* chTEXT_COPYRIGHT1;
extern int COPYRIGHT_POS_X;
extern int COPYRIGHT_POS_Y;
// Loading screen bottom line at (centre x + COPYRIGHT_TITLE_POS_X, height + COPYRIGHT_TITLE_POS_Y).
extern char* chTEXT_COPYRIGHT2;
extern int COPYRIGHT_TITLE_POS_X;
extern int COPYRIGHT_TITLE_POS_Y;
