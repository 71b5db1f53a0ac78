// Shared set-up of the player tests: a home whose documents folder holds the game profile
// folder, the shell's company and product names, a 1920 x 1080 desktop running 1440 x 900
// windowed, and the default player's name.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/file/file_test_util.h"
#include "ST/shell/shell.h"

namespace profile_test {

// The test process's one players' home. HOME and XDG_CONFIG_HOME name it before the engine
// starts its audio thread: setenv beside another thread's getenv can crash that thread. The
// tests share it, each from an empty folder.
class PLAYERS_HOME {
public:
    PLAYERS_HOME() : path(Path()) { Empty(); }
    ~PLAYERS_HOME() { Empty(); }
    PLAYERS_HOME(const PLAYERS_HOME&) = delete;
    PLAYERS_HOME& operator=(const PLAYERS_HOME&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    // Names the home in the environment the first time; call it before the engine starts.
    static const std::string& Path()
    {
        static filetest::TempDir dir;
        static const bool named = [] {
            setenv("HOME", dir.path.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (dir.path + "/config").c_str(), 1);
            return true;
        }();
        (void)named;
        return dir.path;
    }

    const std::string path;

private:
    void Empty() const
    {
        namespace fs = std::filesystem;
        filetest::MakeRemovable(path);
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(path, ec)) fs::remove_all(e.path(), ec);
    }
};

// The engine's side of the players' home; returns the game profile folder (ending in '/').
inline std::string UsePlayersHome(const PLAYERS_HOME& home)
{
    Game->Company = "Company";
    Game->Product = "Puzzle";
    Game->SystemRes = ZRM::iPOINT(1920, 1080);
    Game->resX = 1440;
    Game->resY = 900;
    Game->ResPixels = 1440 * 900;
    Game->FullScreen = false;
    chTEXT_DEFAULT_NAME = const_cast<char*>("Игрок");
    return home.path + "/Documents/Company/Puzzle/";
}

} // namespace profile_test
