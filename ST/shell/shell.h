// The game shell (QOR::ST_GAME): owns the window, timer, random generator, input, renderer
// and audio device, keeps the video mode in game.xml under the user's documents folder,
// starts the loader thread and runs the main loop with the game's six callbacks.
// Depends on every other engine part below the toolkit (file, sound, input, window, render,
// timer, base).
//
// The game plugs in through:
//  - the callbacks (SetIni, SetUpd, SetRnd, SetPostRnd, SetSetFocusFunc, SetKillFocusFunc);
//  - PuzzleReset(), called after the renderer had to reset its device. The engine carries a
//    weak no-op definition; the game's own (strong) definition replaces it when it is linked
//    into the program (put it in an object file the program links directly);
//  - ExitOpenFiles: names of files in the working folder that Run opens when the loop ends
//    (the program entry fills it from the edition record);
//  - Closing(): the loader thread polls it in its waits and gives up once the window closed.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "ST/base/base.h"
#include "ST/input/input.h"
#include "ST/render/render.h"
#include "ST/sound/sound.h"
#include "ST/timer/timer.h"
#include "ST/window/window.h"

namespace platform {
struct Thread;
}

// Device-reset hook of the game (weak no-op in the engine).
void PuzzleReset();

namespace QOR {

namespace JENUM {

enum GAMESTATE {
    GAMESTATE_ACTIVE = 0,
    GAMESTATE_INACTIVE = 1,
};

} // namespace JENUM

class ST_GAME {
public:
    struct GAME_PREFENCES {
        bool PauseOnFocusLoss = true;
    };

    GAME_PREFENCES Prefs;
    ZRM::iPOINT Middle;
    // Above 0 while the loader thread runs; the loader clears it (inside cs) when done.
    std::atomic<int> LoadingState;
    char GameName[60];
    int Running;
    char WorkDir[250];
    ZRM::iPOINT* pMiddle;
    int RenderRate;
    float RenderAcc;
    int Paused;
    int resX, resY;
    ZRM::iPOINT SystemRes;
    bool support1024;
    bool FullScreen;
    int ResPixels;
    std::string Product;
    std::string Company;
    JC_APP App;
    ST_TIMER Timer;
    ST_RANDOM Random;
    ST_INPUT Input;
    QORGFX Gfx;
    ST_SS Sound;
    ZRM::ST* LoadingScreen;   // borrowed
    void (*Ini)(void*);
    int (*Upd)();
    void (*Rnd)();
    void (*PostRnd)();
    void (*KillFocusFunc)();
    void (*SetFocusFunc)();
    JMSG Msg;
    // Seconds since the last drawn frame (kept by Render).
    float fr;
    // Files of the working folder opened when the loop ends, in order (the program entry puts
    // the edition's url_file and exe_file here); names that are empty, absolute, step out
    // with ".." or name nothing that exists are skipped.
    std::vector<std::string> ExitOpenFiles;
    platform::Thread* Loader;
    std::atomic<bool> ClosingFlag;

    ST_GAME();
    ST_GAME(const ST_GAME&) = delete;
    ST_GAME& operator=(const ST_GAME&) = delete;

    virtual int Init(char const* company, char const* product);
    virtual int Render();
    virtual int Update();
    virtual int Run();

    // One turn of the main loop: a loading frame, or update and render, unless paused (then
    // it waits briefly for an event); then every waiting message is dispatched.
    void Step();
    // One turn of Run's loop: Step, then the wait until the next frame is due (events wake it).
    void Turn();
    int Loading(int);
    void SetState(int state);
    void Off();
    void Exit() { Off(); }
    // True once the window was closed or Off was called: the loader must stop waiting.
    bool Closing() const { return ClosingFlag.load(); }
    // Starts Ini on the loader thread with LoadingState 2 (Init does this when Ini is set).
    void StartLoader();
    // Waits for the loader thread, if one was started; Run does this after the loop.
    void JoinLoader();

    void SetGameName(char const* name);
    void SetIni(void (*f)(void*)) { Ini = f; }
    void SetUpd(int (*f)()) { Upd = f; }
    void SetRnd(void (*f)()) { Rnd = f; }
    void SetPostRnd(void (*f)()) { PostRnd = f; }
    void SetSetFocusFunc(void (*f)()) { SetFocusFunc = f; }
    void SetKillFocusFunc(void (*f)()) { KillFocusFunc = f; }
    void SetClearColor(int argb) { Gfx.ClearColor = static_cast<uint32_t>(argb); }
    void SetLoadingScreen(ZRM::ST* screen);

    QORGFX* GetGfx() { return &Gfx; }
    ST_INPUT* GetInput() { return &Input; }
    JHWND GetWindow() const { return App.hWnd; }
    float GetDt() const { return Timer.Delta; }
    int Rand(int x) const { return ST_RANDOM::Rand(x); }
    int Rand(int a, int b) { return Random.GetRandomI(a, b, 0); }
    int RandB(int x) const { return ST_RANDOM::RandB(x); }
    int GetScreenWidth() const { return Gfx.GetBackWidth(); }
    int GetScreenHeight() const { return Gfx.GetBackHeight(); }
    int LastTexWidth() const { return Gfx.LastTexW; }
    int LastTexHeight() const { return Gfx.LastTexH; }
    void ShowCursor(bool show) { App.fMouseShowEX(show); }

    // Documents folder + "/" + company + "/" (+ product + "/"); valid until the next call.
    char const* GetProfileDirg();
    char const* GetGameProfileDirg();

    void CreateDefaultConfig();
    void CreateConfig(int w, int h, bool full, bool log);
    void LoadGameConfig();
    // The reading half of LoadGameConfig: game.xml into resX, resY, support1024, FullScreen
    // and ResPixels, limited to the desktop.
    void ReadGameConfig();
    void ChangeResolution(int w, int h, bool full);

    // A new sound from the current pack, or from a file when no pack is current; null when
    // the pack fails. The caller owns it.
    ST_A* GetSound(char const* name);
    // GetSound for each of count names into out, in less time: the pack is read in order
    // (console lines in that order too), then the sounds are decoded side by side.
    void GetSounds(char const* const* names, int count, ST_A** out);

private:
    std::string ProfileDir(bool withProduct) const;
    void WriteConfig(int w, int h, bool full, bool log);
    void OpenExitFiles();
};

extern ST_GAME* JGAMENAME;

// The one shell, made on the first call.
ST_GAME* GetGame();

// Points the engine globals Game, qor and INPUTNAME at the shell and its parts.
void BindEngineGlobals();

// The window procedure: focus, close, keys and mouse into the shell and its input.
intptr_t JWndProc(JHWND hwnd, uint32_t msg, uintptr_t wParam, intptr_t lParam);

} // namespace QOR
