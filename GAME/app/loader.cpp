// The loader thread: everything the game needs is built here while the main thread draws
// the loading screen. Each creation of a texture or sprite, each progress write, each read
// of the logo time, the game object's construction and the final hand-over happen inside
// cs; font settings, texture fills and all sound loads happen outside it, since the loading
// screen never draws those objects.
#include "GAME/app/loader.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

#include "GAME/app/app.h"
#include "GAME/app/app_local.h"
#include "GAME/app/loading_screen.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/pixel/pixel.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace GAME {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// How often the loader looks whether the logos are over, and its pause at 99 per cent.
constexpr int kPollMs = 100;

void DefaultSleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool DefaultClosing()
{
    return Game && Game->Closing();
}

LOADER_HOOKS g_hooks = {DefaultSleep, nullptr, DefaultClosing};

bool Stopping()
{
    return g_hooks.Closing && g_hooks.Closing();
}

void Wait(int ms)
{
    if (g_hooks.Sleep) g_hooks.Sleep(ms);
}

void SetFont(QOR::JFONT* font, int spacing, uint32_t colour)
{
    font->Spacing = spacing;
    font->SetColor(colour);
}

// Steps 1-12: the loading font and screen, shared sprites and the pointer.
void LoadFirstObjects()
{
    app::Say("Initialising game");
    app::SetPack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    {
        Lock lock(cs);
        loadingFont = new QOR::JFONT(chFONT_LOADING, 0);
    }
    SetFont(loadingFont, FONT_SPACE_LOADING, 0xFFFFFFFFu);
    app::ClearPack();

    app::Say("loading = new GAME::LOADING_SCREEN;");
    {
        Lock lock(cs);
        loading = new LOADING_SCREEN;
        app::Say("JGAMENAME->SetLoadingScreen(loading);");
        Game->SetLoadingScreen(loading);
        SetPercent(5);
    }

    app::Say("shadowSplain=new JSPRITE(chQShadow);");
    app::SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    uint32_t infoTexture = 0;
    {
        Lock lock(cs);
        shadowSplain = new JSPRITE(chQShadow, 0);
        app::Say("whiteSplain=new JSPRITE(chWhitePlain);");
        whiteSplain = new JSPRITE(chWhitePlain, 0);
        app::Say("QORTEX lTex = QORNAME->TextureCreate(8,8);");
        infoTexture = qor->TextureCreate(8, 8);
    }
    GAMETOOLS::PillAll(kLabelPaperColor, infoTexture);
    whiteSplain->SetSize(1.1f, 1.1f);

    {
        Lock lock(cs);
        Mouse = new JMOUSEB(chCURNAME);
    }
    Mouse->CalculateHotSpot(QOR::JENUM::HOT_SPOT_LEFT_TOP);

    {
        Lock lock(cs);
        SetPercent(12);
        app::Say("new JSPRITE(chROT_YES);");
        sprRotPzl = new JSPRITE(chROT_YES, 0);
        app::Say("new JSPRITE(chROT_NO);");
        sprNotRotPzl = new JSPRITE(chROT_NO, 0);
        app::Say("new JSPRITE(lTex);");
        sprInfoBack = new JSPRITE(infoTexture);
    }
    app::ClearPack();
}

// Step 13: sounds and the game object load only once the progress view shows. False when
// the program ends first.
bool WaitForLogos()
{
    for (;;) {
        {
            Lock lock(cs);
            if (loading->Time < 0) return true;
        }
        if (Stopping()) return false;
        Wait(kPollMs);
    }
}

// Steps 17-19.
void LoadGameFonts()
{
    // It replaces the music pack without a clear in between.
    app::SetPack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    {
        Lock lock(cs);
        comix = new QOR::JFONT(chFONT_COMIX, 0);
        big = new QOR::JFONT(chFONT_BIG, 0);
        expenseFont = new QOR::JFONT(chFONT_EXPENSE, 0);
    }
    SetFont(comix, FONT_SPACE_SMALL, static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    SetFont(big, FONT_SPACE_BIG, static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    SetFont(expenseFont, FONT_SPACE_EXPENSE, 0xFFFFFFFFu);
    app::ClearPack();
}

// Step 24: the dimming layer, then the shell leaves the loading state and the screen goes.
void HandOver()
{
    Lock lock(cs);
    const uint32_t tex = qor->TextureCreate(1, 1);
    blackTranslucent = new JSPRITE(tex);
    GAMETOOLS::PillAll(static_cast<uint32_t>(BLACK_TRANSLUVENT), tex);
    Game->LoadingState = 0;
    delete loading;
    loading = nullptr;
    Game->LoadingScreen = nullptr;
}

void SayTimes(int64_t loaderStart, int64_t logoWait)
{
    const int64_t now = SteadyMs();
    const int64_t sinceStart = StartMs ? now - StartMs : now - loaderStart;
    std::printf("Loading done in %lld ms since start; loader work %lld ms (logo wait %lld ms)\n",
                static_cast<long long>(sinceStart), static_cast<long long>(now - loaderStart - logoWait),
                static_cast<long long>(logoWait));
    std::fflush(stdout);
}

} // namespace

LOADER_HOOKS& LoaderHooks()
{
    return g_hooks;
}

void ResetLoaderHooks()
{
    g_hooks = {DefaultSleep, nullptr, DefaultClosing};
}

void SetPercent(int percent)
{
    Lock lock(cs);
    loading->Percent = percent;
    if (g_hooks.Progress) g_hooks.Progress(percent);
}

void RunLoader()
{
    // What was read ahead for loading is not needed afterwards, however the loader ends.
    struct END_READ_AHEAD {
        ~END_READ_AHEAD() { QOR::EndReadAhead(); }
    } endReadAhead;
    const int64_t start = SteadyMs();
    LoadFirstObjects();

    const int64_t waitStart = SteadyMs();
    StartParts.FirstObjects = waitStart - start;
    if (!WaitForLogos()) return;
    const int64_t logoWait = SteadyMs() - waitStart;
    SetPercent(21);

    int64_t t = SteadyMs();
    app::Say("Sound ini...");
    app::SetPack(C_NAME_PACK_MUSIC, C_PAS_MUSIC);
    LoadSounds();
    if (Stopping()) return;
    StartParts.Sounds = SteadyMs() - t;
    t = SteadyMs();
    LoadGameFonts();
    StartParts.Fonts = SteadyMs() - t;

    {
        Lock lock(cs);
        SetPercent(99);
        t = SteadyMs();
        puzzle = new PUZZLE;
        StartParts.GameObject = SteadyMs() - t;
    }
    const int64_t pauseStart = SteadyMs();
    Wait(kPollMs);
    FixedWaitMs = logoWait + (SteadyMs() - pauseStart);
    SetPercent(100);

    partHelp = nullptr;
    partGlue = nullptr;
    ePartBullet = nullptr;
    HandOver();
    HandedOverMs = SteadyMs();
    app::Say("Init Complete");
    SayTimes(start, logoWait);
}

} // namespace GAME

void Initgoizflhgz(void*)
{
    GAME::RunLoader();
}
