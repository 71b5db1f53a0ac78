// The launcher program: reads addons/toolbar.ini (or its debug copy toolbar.ini1, which also
// turns on log.txt), asks the sidekick in addons/ whether the home page is set, and then
// starts the game at once or shows its window until play is pressed or the window closes.
#pragma once

#include "launcher/form.h"
#include "launcher/process.h"
#include "launcher/settings.h"

#include <string>

namespace LAUNCHER {

extern TOpt Opt;
// The launcher's folder with a trailing '/'.
extern std::string AppDir;
// "./addons/toolbar.ini", with "1" appended when the debug copy exists.
extern std::string SettingsFileName;
// The first part of the sidekick's command line (line 17 of the settings).
extern std::string SidekickParam;
extern bool HomePageFound;

// What the window side gives the program: running the form until it closes (with the settings
// and the launcher's folder), and handling the window's pending events while the sidekick
// runs (false once the window is closing).
struct LAUNCHER_UI {
    void (*RunForm)(TForm1& form, const TOpt& opt, const std::string& app_dir) = nullptr;
    PumpFn Pump = nullptr;
};

// The whole program for the launcher in app_dir (ending in '/'). Always 0.
int LauncherMain(int argc, char** argv, const std::string& app_dir, const LAUNCHER_UI& ui);

// Runs addons/sidekick with SidekickParam and verb when it is there: its exit code, or
// kRunFailed when it is missing or cannot start.
int AskSidekick(const char* verb);

// Opens path_execute when it is a file inside AppDir (a program is started, another file
// handed to the desktop), else LogFileNotFound with it.
void OpenGame();

// ": Run " with path_execute, the log closed, the game opened and the window closed.
void StartGame(TForm1& form);
// The play action: the busy look, the set-home-page call when the box allows it, the space
// line and StartGame.
void StartPlay(TForm1& form);
// Hands an http:// or https:// address to the desktop; refuses anything else with a log line.
void OpenLink(const std::string& url);

} // namespace LAUNCHER
