// Shared set-up of the program's tests: a fixture working folder made current, HOME pointed
// into it (the profile folder), the dummy audio driver, the settings read, the engine
// globals bound to the one shell, and a fake millisecond clock the tests step by hand.
// Also frees what the loader made, so a test can run it again in the same process.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "GAME/app/app.h"
#include "GAME/app/loader.h"
#include "GAME/app/loading_screen.h"
#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/sprite/sprite.h"
#include "ST/timer/timer.h"
#include "app_fixture.h"

namespace app_test {

inline std::atomic<uint32_t> g_fakeMs{1000};
inline uint32_t FakeClock()
{
    return g_fakeMs.load();
}

inline fs::path g_workFolder;

// Leaves the fixture folder and removes it.
inline void LeaveWorkFolder()
{
    if (g_workFolder.empty()) return;
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(g_workFolder, ec);
    g_workFolder.clear();
}

// Makes the folder, enters it and reads the settings; binds the engine globals.
inline bool EnterWorkFolder(const char* tag, const Options& o = {})
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = TempFolder(tag);
    if (dir.empty()) return false;
    g_workFolder = dir;
    if (!MakeWorkFolder(dir, o)) return false;
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(dir);
    GAME::LoadPackPasswords(GAME::kPackPasswordFile);
    LoadConfig();
    QOR::BindEngineGlobals();
    // Without Init the shell has no window; the screen centre is what a 1024 x 768 mode gives.
    Game->Middle = ZRM::iPOINT(512, 384);
    Game->pMiddle = &Game->Middle;
    return true;
}

template <class T>
void Drop(T*& p)
{
    delete p;
    p = nullptr;
}

// Deletes everything the loader made, puts the loading state back and removes the folder.
inline void FreeLoaderObjects()
{
    Drop(loadingFont);
    Drop(comix);
    Drop(big);
    Drop(expenseFont);
    Drop(shadowSplain);
    Drop(whiteSplain);
    Drop(sprRotPzl);
    Drop(sprNotRotPzl);
    Drop(sprInfoBack);
    Drop(blackTranslucent);
    Drop(Mouse);
    Drop(puzzle);
    Drop(loading);
    int count = 0;
    const GAME::SOUND_ROW* rows = GAME::SoundTable(&count);
    for (int i = 0; i < count; ++i) Drop(*rows[i].Global);
    Game->LoadingScreen = nullptr;
    Game->LoadingState = 0;
    LeaveWorkFolder();
}

} // namespace app_test
