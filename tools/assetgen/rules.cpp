// The drawing rules (see rules.h). The pack of each picture is the one the game has made
// current when it loads that picture; the sizes fit the layouts of the screens at 1024x768
// and at 1920x1080 (round buttons of 64 to 100 pixels, tools of 100 on a bar scaled to 0.7).
// Trophies are 100: the win dialog puts its second row 65 pixels lower and 95 to the side of
// the first, and its first row 105 below the window's centre, just under the win plaque.
// The standard window is 640 high: the piece-count strip shows its top third (213 pixels) at
// the screen's bottom edge, room for its two slider rows with their captions and for OK and
// Cancel above the screen's frame; the same height keeps the score board's scroll bar
// (420 long, from 0.3 of the height above the centre) on the window's paper. The small window
// is 640 wide because the help texts start an eighth of its width left of the centre and their
// longest line is some 360 pixels of the small font.
#include "tools/assetgen/rules.h"

#include <cstring>

#include "tools/assetgen/art.h"

namespace assetgen {

namespace {

constexpr const char* kLoading = "C_NAME_PACK_LOADING";
constexpr const char* kMenu = "C_NAME_PACK_MENU";
constexpr const char* kBook = "C_NAME_PACK_BOOK";
constexpr const char* kLevel = "C_NAME_PACK_LEVEL";
constexpr const char* kPocket = "C_NAME_PACK_POCKET";
constexpr const char* kGui = "C_NAME_PACK_GUI";
constexpr const char* kEffects = "C_NAME_PACK_EFFECTS";

// Book columns (outer, page, spine, page, outer) and rows (top, middle, bottom). The outer
// parts hold only the cover and the page edges: paper in them would meet the repeated middle
// part at a seam whose place changes with the screen size.
constexpr int kBookCol[5] = {20, 128, 48, 128, 20};
constexpr int kBookRow[3] = {20, 128, 20};

#define BOOK(c, r) \
    ArtRule{"chBOOK_" #c "_" #r, kBook, kBookCol[c - 1], kBookRow[r - 1], [](Canvas& cv) { DrawBookPart(cv, c, r); }}

} // namespace

const std::vector<ArtRule>& ArtRules()
{
    static const std::vector<ArtRule> rules = {
        // Menu pack: the table, panels, menu buttons, ornaments, plates and the pointer.
        {"chMAIN_MENU_UP_PANELKA", kMenu, 640, 84, DrawTopPanel},
        {"chMAIN_MENU_DWN_PANELKA", kMenu, 840, 116, DrawBottomPanel},
        {"chMAIN_MENU_DWN_PANELKA_TOP", kMenu, 400, 100, DrawMenuTop},
        {"chBUTTONTROP", kMenu, 400, 100, DrawMenuTrophy},
        {"chMAIN_MENU_DWN_PANELKA_SCORE", kMenu, 400, 100, DrawMenuScore},
        {"chMAIN_MENU_DWN_PANELKA_PLAY", kMenu, 400, 100, DrawMenuPlay},
        {"chMAIN_MENU_DWN_PANELKA_CUT", kMenu, 400, 100, DrawMenuCut},
        {"chMAIN_MENU_DWN_PANELKA_EXIT", kMenu, 400, 100, DrawMenuExit},
        {"chMAIN_MENU_DWN_PANELKA_OPTIONS", kMenu, 400, 100, DrawMenuSettings},
        {"chMAIN_MENU_BORDER", kMenu, 64, 256, DrawBorder},
        {"chMAIN_MENU_LEFT_CORNER", kMenu, 240, 300, DrawPencils},
        {"chMAIN_MENU_RIGHT_CORNER", kMenu, 220, 300, DrawTeacup},
        {"chWhitePlain", kMenu, 32, 32, DrawWhitePlain},
        {"chQShadow", kMenu, 128, 128, DrawShadow},
        {"chGUI_BUTTON_TRASH", kMenu, 224, 56, DrawTrash},
        {"chGUI_BUTTON_SAVE_RIGHT", kMenu, 224, 56, DrawPageNext},
        {"chGUI_BUTTON_SAVE_LEFT", kMenu, 224, 56, DrawPagePrev},
        {"chMAIN_MENU_LENOLIUM", kMenu, 512, 512, DrawTable},
        {"chCURNAME", kMenu, 32, 32, DrawCursor},
        {"chGALLERY_BUTTON", kMenu, 600, 60, DrawTab},
        {"chCHANGE_PLAYER", kMenu, 240, 80, DrawPlayerPlate},
        {"chROT_YES", kMenu, 48, 48, DrawRotYes},
        {"chROT_NO", kMenu, 48, 48, DrawRotNo},

        // Book pack: fifteen parts of the two page frames.
        BOOK(1, 1), BOOK(1, 2), BOOK(1, 3), BOOK(2, 1), BOOK(2, 2), BOOK(2, 3), BOOK(3, 1), BOOK(3, 2),
        BOOK(3, 3), BOOK(4, 1), BOOK(4, 2), BOOK(4, 3), BOOK(5, 1), BOOK(5, 2), BOOK(5, 3),

        // Effects pack: particle sprites and the bonus star. A particle is drawn as a point of
        // the system's point size times the picture's height, so the heights set the sizes:
        // the cursor trail (0.15) 14 pixels, the join burst (0.2) 19, the score trail (0.1) 10,
        // the click stars (0.12) 15 and the hint sparkles (0.3) 19; the score bullet's head is
        // the soft dot at 0.4, 38 pixels.
        {"chPARTIC_SNOW_CURSOR", kEffects, 96, 96, DrawSoftDot},
        {"chPARTIC_BLOW_CURSOR", kEffects, 128, 128, DrawStarSprite},
        {"chBONUS", kEffects, 64, 64, DrawBonus},
        {"chPARTIC_ICE_PIECE", kEffects, 64, 64, DrawSparkle},

        // GUI pack: windows, widgets and dialog decorations.
        {"chBUTTON_OK", kGui, 256, 64, DrawButtonOk},
        {"chBUTTON_CANCEL", kGui, 256, 64, DrawButtonCancel},
        {"chBUTTONFLAT", kGui, 760, 52, DrawButtonFlat},
        {"chBUTTONPLUS", kGui, 112, 28, DrawButtonPlus},
        {"chBUTTONMINUS", kGui, 112, 28, DrawButtonMinus},
        {"chPTNS_GM_SLIDER", kGui, 128, 32, DrawSlider},
        {"chPTNS_GM_CHBOX", kGui, 80, 40, DrawCheckBox},
        {"chWINDOWMINI", kGui, 640, 340, DrawWindowMini},
        {"chSTBACK", kGui, 760, 640, DrawWindowStandard},
        {"chTROFEIPIC", kGui, 440, 120, DrawRibbonRed},
        {"chMagnifer", kGui, 90, 90, DrawMagnifierDeco},
        {"chLIDERPIC", kGui, 440, 80, DrawRibbonBlue},
        {"chLIDERTABLE", kGui, 600, 44, DrawLeaderRow},
        {"chLIDERUNDER", kGui, 630, 60, DrawLeaderGlow},
        {"chPLAYPLAYERS", kGui, 440, 80, DrawRibbonGreen},
        {"chPLAYERSSTROKE", kGui, 360, kListRow, DrawListBar},
        {"chPLAYERSBACK", kGui, 380, 380, DrawListBack},
        {"chEDITBOX", kGui, 400, 56, DrawEditBox},
        {"chVIOLIN", kGui, 48, 48, DrawViolin},
        {"chGEAR", kGui, 72, 72, DrawGear},
        {"chFORTEPIANO", kGui, 48, 48, DrawPiano},
        {"chSCOREFON", kGui, 80, 110, DrawScoreDeco},
        {"chRESOLUTION_FON", kGui, 230, 190, DrawMonitor},
        {"chPTNS_GM_CHBOX_ROT", kGui, 112, 56, DrawCheckRotate},
        {"chEXITQ", kGui, 100, 100, DrawExitLogo},
        {"chSAVELOGO", kGui, 100, 100, DrawSaveLogo},
        {"chFrontColor", kGui, 256, 256, DrawBoardCloth},
        {"chROTATION_TEXT", kGui, 300, 60, DrawRotationLabel},
        {"chWINPIC", kGui, 440, 250, DrawWinPlaque},
        {"level_win/replay", kGui, 256, 64, DrawButtonReplay},
        {"chAUTOR_PIC", kGui, 260, 360, DrawAuthorPicture},
        {"chFAQ_MOUSE", kGui, 120, 150, DrawFaqMouse},
        {"chFAQ_POCKET", kGui, 140, 140, DrawFaqPocket},
        {"chFAQ_MOUSE_2", kGui, 120, 150, DrawFaqMouseRight},

        // Level pack: the tool bar, its tools, the score panel and the preview's buttons.
        {"chUP_SCORE_PANEL", kLevel, 360, 90, DrawScorePanel},
        {"chGAME_PLAY_PANEL", kLevel, 840, 120, DrawPlayPanel},
        {"chBUTTONDOOR", kLevel, 400, 100, DrawToolExit},
        {"chBUTTONFRAME", kLevel, 400, 100, DrawToolGhost},
        {"chBUTTONHELP", kLevel, 400, 100, DrawToolHint},
        {"chBUTTONFLY", kLevel, 400, 100, DrawToolPicture},
        {"chBUTTONSORT", kLevel, 400, 100, DrawToolSort},
        {"chBUTTONMAG", kLevel, 400, 100, DrawToolMagnifier},
        {"chBUTTONBORDER", kLevel, 400, 100, DrawToolBorder},
        {"chBUTTONSETTINGS", kLevel, 400, 100, DrawToolSettings},
        {"chX1", kLevel, 128, 32, DrawFlySize1},
        {"chX2", kLevel, 128, 32, DrawFlySize2},
        {"chX3", kLevel, 128, 32, DrawFlySize3},
        {"chX", kLevel, 128, 32, DrawFlyClose},

        // Pocket pack: the button and the panel's tiles.
        {"chBTNPOCKET", kPocket, 320, 80, DrawPocketButton},
        {"chPOCKETTILEH", kPocket, 48, 64, DrawPocketEdgeH},
        {"chPOCKETTILEW", kPocket, 64, 48, DrawPocketEdgeW},
        {"chPOCKETTILEWH", kPocket, 64, 64, DrawPocketFill},
        {"chPOCKETFIX", kPocket, 48, 48, DrawPocketCorner},

        // Loading pack: the loading picture and the spinner.
        {"chLOADBACK", kLoading, 440, 220, DrawLoadingPicture},
        {"loading_screen/gear", kLoading, 64, 64, DrawSpinner},
    };
    return rules;
}

#undef BOOK

const ArtRule* FindArtRule(const std::string& key)
{
    for (const ArtRule& r : ArtRules())
        if (key == r.key)
            return &r;
    return nullptr;
}

const std::vector<TrophyRule>& TrophyRules()
{
    static const std::vector<TrophyRule> rules = {
        {"chTEXT_TROFEI_COLLECTOR_PATH", 0, 5},
        {"chTEXT_TROFEI_JIGSAW_MASTER_PATH", 1, 3},
        {"chTEXT_TROFEI_ENDURANCE_PATH", 2, 4},
        {"chTEXT_TROFEI_MEDITATION_PATH", 3, 4},
        {"chTEXT_TROFEI_BICH_PATH", 4, 4},
        {"chTEXT_TROFEI_SAGE_PATH", 5, 6},
        {"chTEXT_TROFEI_OVERLORD_PATH", 6, 0},
    };
    return rules;
}

const char* PasswordOf(const std::string& packGlobal)
{
    static const std::pair<const char*, const char*> pairs[] = {
        {"C_NAME_PACK_LOADING", "C_PAS_LOADING"}, {"C_NAME_PACK_MENU", "C_PAS_MENY"},
        {"C_NAME_PACK_BOOK", "C_PAS_BOOK"},       {"C_NAME_PACK_LEVEL", "C_PAS_LEVEL"},
        {"C_NAME_PACK_POCKET", "C_PAS_POCKET"},   {"C_NAME_PACK_GUI", "C_PAS_GUI"},
        {"C_NAME_PACK_TROFEI", "C_PAS_TROFEI"},   {"C_NAME_PACK_EFFECTS", "C_PAS_EFFECTS"},
        {"C_NAME_PACK_FONTS", "C_PAS_FONTS"},     {"C_NAME_PACK_MUSIC", "C_PAS_MUSIC"},
        {"C_NAME_PACK_IMAGE_PREV", "C_PAS_IMAGE"}, {"C_NAME_PACK_IMAGE_SMAL", "C_PAS_IMAGE"},
        {"C_NAME_PACK_EDITION", "C_PAS_EDITION"},
        // The large picture packs feed no global; they share the pictures' password.
        {"packs/hi_pack", "C_PAS_IMAGE"},         {"packs/mid_pack", "C_PAS_IMAGE"},
    };
    for (const auto& [pack, pass] : pairs)
        if (packGlobal == pack)
            return pass;
    return nullptr;
}

} // namespace assetgen
