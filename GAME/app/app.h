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

// Milliseconds of a steady clock, for the start-up time lines.
int64_t SteadyMs();

} // namespace GAME
