// The launcher program's routines: start-up, the sidekick calls, starting the game and
// opening links. Depends on the engine's file service for handing things to the desktop.
#include "launcher/launcher.h"

#include "launcher/log.h"
#include "launcher/paths.h"

#include "ST/file/file.h"

#include <unistd.h>

#include <cstring>

namespace LAUNCHER {

TOpt Opt;
std::string AppDir;
std::string SettingsFileName;
std::string SidekickParam;
bool HomePageFound = false;

namespace {

PumpFn Pump = nullptr;

std::string AddonsDir() { return AppDir + "addons/"; }

} // namespace

int AskSidekick(const char* verb)
{
    const std::string sidekick = FileInside(AddonsDir(), "sidekick");
    if (sidekick.empty()) return kRunFailed;
    return RunAndWait(sidekick, SidekickParam + " " + verb, AddonsDir(), Pump);
}

void OpenGame()
{
    const std::string game = FileInside(AppDir, Opt.path_execute);
    if (game.empty()) {
        LogFileNotFound(Opt.path_execute);
        return;
    }
    if (access(game.c_str(), X_OK) == 0) SpawnDetached(game, AppDir);
    else QOR::ifile.fOpenURL(game.c_str());
}

void StartGame(TForm1& form)
{
    if (LogEnabled) {
        LogLine(": Run " + Opt.path_execute);
        LogClose();
    }
    OpenGame();
    form.Closing = true;
}

void StartPlay(TForm1& form)
{
    form.Loading_gif.Picture = AddonsDir() + "quillan_loading.gif";
    if (form.Host) form.Host->PictureSize(form.Loading_gif.Picture, form.Loading_gif.Width, form.Loading_gif.Height);
    form.Loading_gif.Visible = true;
    form.Loading_gif.Left = form.ClientWidth / 2 - form.Loading_gif.Width / 2;
    form.Loading_gif.Top = form.ClientHeight / 2 - form.Loading_gif.Height / 2;
    form.fon.Picture = AddonsDir() + "quillan_fon2.bmp";
    form.CheckBox1.Visible = false;
    form.Label1.Visible = false;
    form.play_actv.Visible = false;
    form.eula.Visible = false;
    form.privacy.Visible = false;
    form.cat.Visible = false;
    form.Busy = true;
    if (form.Host) form.Host->ProcessMessages();

    // The only place the launcher changes anything: the player left the box ticked.
    if (form.CheckBox1.Checked && Opt.chk1.X == 1) AskSidekick("set_in_defbrw");
    LogSpaceLine();
    StartGame(form);
}

void OpenLink(const std::string& url)
{
    if (!IsWebLink(url)) {
        LogLine(": Link refused - " + url);
        return;
    }
    QOR::ifile.fOpenURL(url.c_str());
}

int LauncherMain(int argc, char** argv, const std::string& app_dir, const LAUNCHER_UI& ui)
{
    Pump = ui.Pump;
    AppDir = app_dir;
    Opt = TOpt();
    SidekickParam.clear();
    HomePageFound = false;

    SettingsFileName = "./addons/toolbar.ini";
    if (access((AppDir + SettingsFileName + "1").c_str(), F_OK) == 0) {
        SettingsFileName += "1";
        LogOpen(AppDir + "log.txt");
    }
    const std::string settings = AppDir + SettingsFileName;
    if (access(settings.c_str(), F_OK) != 0) LogFileNotFound(settings);
    // A missing or short file leaves the designed layout and the default game name.
    if (!LoadSettingsFile(settings, Opt, SidekickParam)) LogFileNotFound("Config file Error");

    if (FileInside(AppDir, Opt.path_execute).empty()) {
        LogFileNotFound(AppDir + Opt.path_execute);
        LogClose();
        return 0;
    }

    HomePageFound = AskSidekick("test_hp_in_defbrw") == 13;

    const bool first = argc > 1 && std::strcmp(argv[1], "first") == 0;
    if (first || HomePageFound) {
        if (LogEnabled) {
            LogLine(first ? ": First Run - No checking" : ": Found HP in Def Browser");
            LogLine(": Run " + Opt.path_execute);
            LogClose();
        }
        OpenGame();
        return 0;
    }

    if (ui.RunForm) {
        TForm1 form;
        ui.RunForm(form, Opt, AppDir);
    }
    LogClose();
    return 0;
}

} // namespace LAUNCHER
