// The launcher program's entry: its folder from /proc/self/exe, the window from the platform
// layer, and the locale's time format for the log.
#include "launcher/launcher.h"
#include "launcher/paths.h"
#include "launcher/platform/window.h"

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_TIME, "");
    const std::string app_dir = LAUNCHER::ExeFolder();
    if (app_dir.empty()) return 0;
    LAUNCHER::LAUNCHER_UI ui;
    ui.RunForm = LAUNCHER::platform::RunForm;
    ui.Pump = LAUNCHER::platform::PumpMessages;
    return LAUNCHER::LauncherMain(argc, argv, app_dir, ui);
}
