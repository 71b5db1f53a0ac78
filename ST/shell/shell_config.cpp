// The display configuration: game.xml in the game's profile folder (default, write, read),
// window and device creation at the stored mode, and resolution changes.
// Depends on the file service, the renderer and the window.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ST/file/file.h"
#include "ST/shell/shell.h"
#include "ST/shell/shell_local.h"

namespace QOR {

namespace {

std::string ConfigPath(ST_GAME& g)
{
    return std::string(g.GetGameProfileDirg()) + "game.xml";
}

} // namespace

void ST_GAME::WriteConfig(int w, int h, bool full, bool log)
{
    // The documents folder may be missing on a fresh account; the company and product
    // folders below it certainly are on a first start.
    const std::string docs = DocumentsPath();
    if (!docs.empty()) ifile.CreateDir(docs.c_str());
    ifile.CreateDir(GetProfileDirg());
    ifile.CreateDir(GetGameProfileDirg());

    shell::GAME_XML v;
    v.resX = w;
    v.resY = h;
    v.support1024 = support1024;
    v.FullScreen = full;
    v.Log = log;
    shell::WriteGameXml(ConfigPath(*this).c_str(), v);
}

void ST_GAME::CreateDefaultConfig()
{
    std::vector<ZRM::iPOINT> modes;
    Gfx.fGetAvailableResolution(modes);
    shell::Say("support resolutions");
    support1024 = false;
    for (const ZRM::iPOINT& m : modes)
        if (m.x == 1024 && m.y == 768) support1024 = true;

    if (support1024) {
        resX = SystemRes.x;
        resY = SystemRes.y;
    } else {
        resX = 1024;
        resY = 768;
    }
    ResPixels = resX * resY;
    FullScreen = true;
    WriteConfig(resX, resY, true, false);
    shell::Say("Config created");
}

void ST_GAME::CreateConfig(int w, int h, bool full, bool log)
{
    WriteConfig(w, h, full, log);
    resX = w;
    resY = h;
    FullScreen = full;
    ResPixels = w * h;
    shell::Say("Config created");
}

void ST_GAME::LoadGameConfig()
{
    ReadGameConfig();

    // The window opens in the mode it starts in rather than at a default size switched
    // afterwards: the player sees no other window first, and the device starts at its size.
    App.FullScreen = FullScreen;
    App.Width = FullScreen ? SystemRes.x : resX;
    App.Height = FullScreen ? SystemRes.y : resY;
    App.fInit(GameName, JWndProc);

    Gfx.SetQuality(0);
    if (Gfx.Init(App.hWnd) != 0) {
        ifile.ShowMessage("Error Init Render", "Error");
        // A start that failed is not a normal end.
        std::exit(1);
    }

    if (FullScreen)
        ChangeResolution(SystemRes.x, SystemRes.y, true);
    else
        ChangeResolution(resX, resY, false);
    shell::Say("Config loaded");
}

void ST_GAME::ReadGameConfig()
{
    std::string path = ConfigPath(*this);
    std::string line = " LOAD GAME CONF: " + path;
    shell::Say(line.c_str());

    shell::GAME_XML v;
    shell::ReadGameXml(path.c_str(), v);
    resX = v.resX;
    resY = v.resY;
    support1024 = v.support1024;
    FullScreen = v.FullScreen;
    // A missing or broken file would ask for a 0 x 0 window.
    if (resX <= 0 || resY <= 0) {
        resX = 1024;
        resY = 768;
    }
    shell::ClampToDesktop(resX, resY, SystemRes);
    ResPixels = resX * resY;
}

void ST_GAME::ChangeResolution(int w, int h, bool full)
{
    std::printf("System reset%d %d\n", w, h);
    std::fflush(stdout);
    Middle = ZRM::iPOINT(w / 2, h / 2);
    if (full) {
        Gfx.ChangeVideoMode(SystemRes.x, SystemRes.y, true);
        App.fResizeWindow(SystemRes.x, SystemRes.y, true);
    } else {
        Gfx.ChangeVideoMode(w, h, false);
        App.fResizeWindow(w, h, false);
    }
    Gfx.SetAdaptScreen(w, h);
    shell::Say("change middle screen OK");
    shell::Say("System reset complete");
}

} // namespace QOR
