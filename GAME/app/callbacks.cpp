// The frame and focus callbacks the shell calls on the main thread, the device-reset hook,
// and the globals they read. The frame callbacks take no lock: they only run after loading,
// when the main thread is the game's only thread.
#include <chrono>
#include <cstdio>
#include <mutex>

#include "GAME/app/app.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/input/input.h"
#include "ST/particle/particle.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/sprite/sprite.h"

GAME::LOADING_SCREEN* loading = nullptr;

namespace GAME {

int64_t StartMs = 0;
int64_t FixedWaitMs = 0;
int64_t HandedOverMs = 0;
START_PARTS StartParts;

int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace GAME

namespace {

// Set until the first game frame has run.
bool g_firstFrame = true;
// Set until the second: the first game frame has been shown by then.
bool g_secondFrame = true;

} // namespace

int Updatenjlkxfdg()
{
    if (g_firstFrame) {
        g_firstFrame = false;
        // A press or key that came while loading must not reach the game as a fresh one.
        INPUTNAME->Update(0);
    } else if (g_secondFrame) {
        g_secondFrame = false;
        // The loader is done and the first frame has put the menu in GL: from now on only this
        // thread uses textures, so one that is only drawn can live in GL alone.
        qor->KeepGlCopiesOnly();
        const int64_t now = GAME::SteadyMs();
        const int64_t since = now - GAME::StartMs;
        GAME::START_PARTS& p = GAME::StartParts;
        if (GAME::HandedOverMs) p.FirstFrame = now - GAME::HandedOverMs;
        std::printf("First game frame shown by %lld ms since start; fixed waits %lld ms\n",
                    static_cast<long long>(since), static_cast<long long>(GAME::FixedWaitMs));
        std::printf("Start-up parts: shell and settings %lld ms, window and device %lld ms, first objects %lld ms, sounds %lld "
                    "ms, fonts %lld ms, game object %lld ms, first frame %lld ms\n",
                    static_cast<long long>(p.Settings), static_cast<long long>(p.Window),
                    static_cast<long long>(p.FirstObjects), static_cast<long long>(p.Sounds),
                    static_cast<long long>(p.Fonts), static_cast<long long>(p.GameObject),
                    static_cast<long long>(p.FirstFrame));
        std::fflush(stdout);
    }
    if (partHelp) partHelp->Update(0, 0.0f);
    if (partGlue) partGlue->Update(0, 0.0f);
    if (ePartBullet) ePartBullet->Update(0, 0.0f);
    puzzle->Update(0, 0.0f);
    Mouse->Update(0, 0.0f);
    return 0;
}

void Renderjbxoig()
{
    puzzle->Render(0);
}

void PostRndr()
{
    if (puzzle) puzzle->PostRender();
    Mouse->Render(0);
}

// NOTE: the focus callbacks also run while loading, when the loader thread may be storing
// the music tracks; it does so inside cs.
void KillFocus()
{
    std::lock_guard<std::recursive_mutex> lock(cs);
    QOR::PauseSound(eBack1);
    QOR::PauseSound(eBack2);
}

void FocusG()
{
    std::lock_guard<std::recursive_mutex> lock(cs);
    QOR::ResumeSound(eBack1);
    QOR::ResumeSound(eBack2);
}

void PuzzleReset()
{
    if (puzzle) puzzle->Reset(Game->ResPixels);
}
