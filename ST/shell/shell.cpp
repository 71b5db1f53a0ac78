// The shell object: construction, the one instance and the engine globals, the name and
// callback setters, Init (profile, config, window, device, loader thread) and the profile
// paths. Depends on the file service, the renderer, the window and the platform thread.
#include "ST/shell/shell.h"

#include <cstdio>
#include <cstring>

#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/platform/memory.h"
#include "ST/platform/thread.h"
#include "ST/shell/shell_local.h"

// The game replaces this with its own definition; until it exists a reset needs no action.
__attribute__((weak)) void PuzzleReset() {}

namespace QOR {

ST_GAME* JGAMENAME = nullptr;

ST_GAME* GetGame()
{
    if (!JGAMENAME) {
        // Pictures, masks and textures come and go by the megabyte: freed, they go back.
        platform::MapLargeBuffers();
        JGAMENAME = new ST_GAME;
    }
    return JGAMENAME;
}

void BindEngineGlobals()
{
    Game = GetGame();
    qor = Game->GetGfx();
    INPUTNAME = Game->GetInput();
}

// Members are built in declaration order: window object, timer, random, input, renderer,
// audio device; the desktop size is read last.
ST_GAME::ST_GAME()
    : Middle(0, 0), LoadingState(0), Running(0), pMiddle(nullptr), RenderRate(90), RenderAcc(0),
      Paused(0), resX(1024), resY(768), SystemRes(0, 0), support1024(false), FullScreen(false),
      ResPixels(1024 * 768), Timer(0.18f), LoadingScreen(nullptr), Ini(nullptr), Upd(nullptr),
      Rnd(nullptr), PostRnd(nullptr), KillFocusFunc(nullptr), SetFocusFunc(nullptr), Msg{},
      fr(0), Loader(nullptr), ClosingFlag(false)
{
    GameName[0] = 0;
    WorkDir[0] = 0;
    SystemRes = App.fGetSystemResolution();
}

void ST_GAME::SetGameName(char const* name)
{
    shell::CopyGameName(GameName, name);
}

void ST_GAME::SetLoadingScreen(ZRM::ST* screen)
{
    LoadingScreen = screen;
    Gfx.SetBlendMode(JENUM::BLEND_ALPHA);
}

void ST_GAME::Off()
{
    Running = 0;
    ClosingFlag = true;
}

int ST_GAME::Init(char const* company, char const* product)
{
    Company = company ? company : "";
    Product = product ? product : "";

    const std::string work = CurrentDirPath();
    std::snprintf(WorkDir, sizeof WorkDir, "%s", work.c_str());
    std::string line = std::string("Execution dir is ") + work;
    shell::Say(line.c_str());

    if (!ifile.CheckFileExist(GetGameProfileDirg())) CreateDefaultConfig();
    LoadGameConfig();

    Middle = ZRM::iPOINT(App.Width / 2, App.Height / 2);
    pMiddle = &Middle;

    if (Ini) StartLoader();
    return 0;
}

void ST_GAME::StartLoader()
{
    LoadingState = 2;
    Loader = platform::StartThread(Ini, nullptr, "loader");
    if (!Loader) {
        // Nothing would ever end the loading state: go on without a loader.
        shell::Say("Loader thread not started");
        LoadingState = 0;
    }
}

void ST_GAME::JoinLoader()
{
    if (!Loader) return;
    ClosingFlag = true;
    platform::JoinThread(Loader);
    Loader = nullptr;
}

std::string ST_GAME::ProfileDir(bool withProduct) const
{
    // NOTE: without a documents folder the profile lives in the working folder; without
    // either (a removed working folder), relative to it, never at the file system's root.
    std::string base = DocumentsPath();
    if (base.empty()) base = CurrentDirPath();
    if (base.empty()) base = ".";
    std::string dir = base + "/" + shell::SafeFolderName(Company) + "/";
    if (withProduct) dir += shell::SafeFolderName(Product) + "/";
    return dir;
}

char const* ST_GAME::GetProfileDirg()
{
    static std::string text;
    text = ProfileDir(false);
    return text.c_str();
}

char const* ST_GAME::GetGameProfileDirg()
{
    static std::string text;
    text = ProfileDir(true);
    return text.c_str();
}

ST_A* ST_GAME::GetSound(char const* name)
{
    return shell::LoadSound(Sound, name);
}

void ST_GAME::GetSounds(char const* const* names, int count, ST_A** out)
{
    shell::LoadSounds(Sound, names, count, out);
}

} // namespace QOR
