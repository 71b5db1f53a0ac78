// The loading screen: logos first, then the progress view. Time only falls (the screen never
// goes back to a logo); the main thread updates and draws it once per loop turn inside cs.
#include "GAME/app/loading_screen.h"

#include <string>

#include "GAME/app/app_local.h"
#include "GAME/settings/edition.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"
#include "ST/timer/timer.h"

namespace GAME {

namespace {

ZRM::iPOINT Centre()
{
    return Game->Middle;
}

// A logo sprite at the screen centre when its file is on disk, else null.
JSPRITE* LoadLogo(const std::string& configured, const char* fallback, float& time)
{
    const std::string path = configured.empty() ? fallback : configured;
    if (!QOR::ifile.CheckFileExist(path.c_str())) return nullptr;
    JSPRITE* logo = new JSPRITE(path.c_str(), 0);
    logo->SetPos(Centre().x, Centre().y);
    time += kLogoSeconds;
    return logo;
}

} // namespace

LOADING_SCREEN::LOADING_SCREEN()
{
    app::Say("LOADING_SCREEN::LOADING_SCREEN() start");
    Time = 0;
    Splash2 = LoadLogo(gEdition.splash2, "logo2.png", Time);
    Splash1 = LoadLogo(gEdition.splash1, "logo1.png", Time);
    Percent = 0;

    app::SetPack(C_NAME_PACK_LOADING, C_PAS_LOADING);
    LoadPicture = new JSPRITE(chLOADBACK, 0);
    app::ClearPack();

    const ZRM::iPOINT c = Centre();
    app::SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    Background = new JSPRITE(chMAIN_MENU_LENOLIUM, 0);
    Background->SetSizePix(2 * c.x, 2 * c.y);
    Background->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    // Repeated at its own size rather than stretched over the screen.
    Background->StreckenTexelz();
    Background->SetPos(c.x, c.y);
    app::ClearPack();

    app::Say("2");
    Timer = new QOR::ST_TIMER(0);
}

LOADING_SCREEN::~LOADING_SCREEN()
{
    app::Say("PUZZLE_LOADING DELETE");
    delete LoadPicture;
    delete Splash2;
    delete Splash1;
    delete Timer;
    delete Background;
}

int LOADING_SCREEN::Update(int, float)
{
    Timer->Update();
    Time -= Timer->GetDelta();
    if (Time > 0) {
        if (INPUTNAME->Lkm() == QOR::JENUM::BUTTON_PRESSED) Time -= kLogoSeconds;
        // NOTE: ageing here makes one click skip one logo, not both.
        INPUTNAME->Update(0);
    }
    return 0;
}

int LOADING_SCREEN::Render(int)
{
    if (Time > kLogoSeconds) {
        if (Splash1) Splash1->Render(0);
        return 1;
    }
    if (Time > 0) {
        if (JSPRITE* logo = Splash2 ? Splash2 : Splash1) logo->Render(0);
        return 1;
    }
    const ZRM::iPOINT c = Centre();
    Background->Render(0);
    LoadPicture->Render(static_cast<float>(c.x), static_cast<float>(c.y));
    if (loadingFont) {
        loadingFont->Align = QOR::JENUM::HOT_SPOT_CENTER;
        loadingFont->Render(c.x - 10, c.y + 130, "%i%%", Percent);
        if (chTEXT_COPYRIGHT2) {
            loadingFont->Align = QOR::JENUM::HOT_SPOT_CENTER;
            // A text of the settings files: drawn verbatim, never as a format.
            loadingFont->Rende(c.x + COPYRIGHT_TITLE_POS_X, 2 * c.y + COPYRIGHT_TITLE_POS_Y, chTEXT_COPYRIGHT2);
        }
    }
    return 1;
}

} // namespace GAME
