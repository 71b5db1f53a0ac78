// The game program's plain functions and globals: the callbacks the shell calls (loader,
// per-frame update, scene and overlay passes, focus changes), the device-reset hook, and the
// game-object, loading-screen and particle globals they read.
// Depends on the shell (ST/shell), the settings' shared objects and the particle systems.
#pragma once

#include <cstdint>

#include "GAME/settings/shared_objects.h"

#include "GAME/hub/hub.h"

namespace GAME {
class LOADING_SCREEN;
}

// The loading screen, from its creation by the loader until the hand-over.
extern GAME::LOADING_SCREEN* loading;

// Shell callbacks.
void Initgoizflhgz(void*);   // the loader, on its own thread
int Updatenjlkxfdg();        // per-frame update
void Renderjbxoig();         // scene pass
void PostRndr();             // overlay pass; the pointer last
void KillFocus();            // pauses both music tracks
void FocusG();               // resumes them

// Called by the shell after the renderer had to reset its device.
void PuzzleReset();

namespace GAME {

// The program's start-up up to and including the shell's Init (which starts the loader).
// False, after a plain message, when the start cannot go on (no pack key file).
bool StartProgram();
// The main loop; 0 after a normal end.
int RunProgram();

// Milliseconds on the steady clock when the program started (set by the entry), so the
// loader can report how long start-up took. 0 when not set.
extern int64_t StartMs;
// What the loader spent waiting on fixed times (the splash logos, its pause at the end), in ms.
extern int64_t FixedWaitMs;
// When the loader handed over to the main loop; 0 before.
extern int64_t HandedOverMs;

// Milliseconds of a steady clock, for the start-up time lines.
int64_t SteadyMs();

// Where the start-up time went, in ms, for the start-up time lines and the benchmarks. The
// rest of the time to the first frame shown is spent waiting: for the lock the loading frames
// hold, and for the main loop to take over.
struct START_PARTS {
    int64_t Settings = 0;     // entry to the shell's Init: the shell object, pack keys, edition,
                              // settings, the packs' check
    int64_t Window = 0;       // the shell's Init: game.xml, window, device, loader started
    int64_t FirstObjects = 0; // the loader up to the logos: fonts, loading screen, sprites
    int64_t Sounds = 0;
    int64_t Fonts = 0;
    int64_t GameObject = 0;   // GAME::PUZZLE built
    int64_t FirstFrame = 0;   // hand-over to the first game frame shown (it lays out and draws)
};
extern START_PARTS StartParts;

} // namespace GAME
