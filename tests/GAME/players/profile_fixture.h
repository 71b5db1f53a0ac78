// Shared set-up of the player tests: a temporary home whose documents folder holds the game
// profile folder, the shell's company and product names, a 1920 x 1080 desktop running
// 1440 x 900 windowed, and the default player's name.
#pragma once

#include <cstdlib>
#include <string>

#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/shell/shell.h"

namespace profile_test {

// Points the documents folder below home; returns the game profile folder (ending in '/').
inline std::string UsePlayersHome(std::string const& home)
{
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    Game->Company = "Company";
    Game->Product = "Puzzle";
    Game->SystemRes = ZRM::iPOINT(1920, 1080);
    Game->resX = 1440;
    Game->resY = 900;
    Game->ResPixels = 1440 * 900;
    Game->FullScreen = false;
    chTEXT_DEFAULT_NAME = const_cast<char*>("Игрок");
    return home + "/Documents/Company/Puzzle/";
}

} // namespace profile_test
