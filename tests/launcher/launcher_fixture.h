// Helpers for the launcher tests: a launcher folder of the test's own with toolbar.ini, a
// stand-in game and a stand-in sidekick that record how they were started, a fixed log clock
// and a form host without a window.
#pragma once

#include "ST/file/file_test_util.h"
#include "launcher/form.h"
#include "launcher/log.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace launchertest {

namespace fs = std::filesystem;
using filetest::ReadBytes;
using filetest::WriteBytes;

inline std::string FixedClock() { return "12:00:00"; }

// Waits up to five seconds for a stand-in to write path; its bytes, or empty.
inline std::string WaitFor(const std::string& path)
{
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return ReadBytes(path);
}

inline void Script(const std::string& path, const std::string& body)
{
    WriteBytes(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
}

// The line table a working launcher folder uses: the stand-in game, the box shown and ticked,
// two links and a sidekick prefix of two words.
inline std::vector<std::string> GoodLines()
{
    return {
        "game.sh", "Tovrina", "", "478,288", "296,0", "171,204", "171,204,310,256", "1,1", "20,170",
        "Make it the home page", "0,0", "20,190", "", "250,266,466,282", "https://example.org/privacy",
        "12,266,190,282", "https://example.org/eula", "-p \"two words\"", "", "example.org", "", "", "",
        "", "", "", "", "", "171,204",
    };
}

struct LauncherDir {
    filetest::TempDir dir;
    std::string app;

    LauncherDir() : app(dir.path + "/")
    {
        fs::create_directory(app + "addons");
        LAUNCHER::LogClock = FixedClock;
    }
    ~LauncherDir()
    {
        LAUNCHER::LogClose();
        LAUNCHER::LogClock = LAUNCHER::LocaleTimeText;
    }

    // Writes addons/toolbar.ini, or its debug copy toolbar.ini1.
    void Settings(const std::vector<std::string>& lines, bool debug = true, const std::string& end = "\r\n")
    {
        std::string text;
        for (const std::string& l : lines) text += l + end;
        WriteBytes(app + "addons/toolbar.ini" + (debug ? "1" : ""), text);
    }
    // A stand-in game that writes "argument count|arguments|folder" to out.
    void Game(const std::string& name = "game.sh", const std::string& out = "game.out")
    {
        Script(app + name, "printf '%s|%s|%s' \"$#\" \"$*\" \"$PWD\" > '" + app + out + ".tmp' && mv '" + app + out +
                               ".tmp' '" + app + out + "'\n");
    }
    // A stand-in sidekick that appends "arguments|folder|pid" to sidekick.out, then runs tail.
    void Sidekick(const std::string& tail)
    {
        Script(app + "addons/sidekick", "printf '%s|%s|%s\\n' \"$*\" \"$PWD\" \"$$\" >> '" + app + "sidekick.out'\n" + tail + "\n");
    }
    std::string SidekickCalls() const { return ReadBytes(app + "sidekick.out"); }
    std::string Log() const { return ReadBytes(app + "log.txt"); }
    std::string GameRun() const { return WaitFor(app + "game.out"); }
    bool GameStarted() const
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        return fs::exists(app + "game.out");
    }
};

// A form host without a window: pictures of the designed sizes, one text line of 14 pixels.
struct FakeHost : LAUNCHER::FORM_HOST {
    int messages = 0;
    bool PictureSize(const std::string& path, int& w, int& h) override
    {
        if (path.find("play_active") != std::string::npos) {
            w = 139;
            h = 52;
        } else if (path.find("loading") != std::string::npos) {
            w = 120;
            h = 15;
        } else {
            return false;
        }
        return true;
    }
    int TextHeight(const std::string&, int) override { return 14; }
    void ProcessMessages() override { ++messages; }
};

} // namespace launchertest
