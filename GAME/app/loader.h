// The loader thread's work (Initgoizflhgz): fonts, the loading screen, shared sprites, the
// pointer, 27 sounds and the game object, with the progress shown on the loading screen.
// The waits and the progress reports go through hooks so tests can drive the loader with a
// fake clock and watch it without sleeping.
// Depends on the shell, the settings globals and shared objects, sprites, fonts and sounds.
#pragma once

namespace QOR {
class ST_A;
}

namespace GAME {

struct LOADER_HOOKS {
    // The loader's only wait besides taking cs; the default sleeps.
    void (*Sleep)(int ms);
    // Told each new progress value right after it is written, while cs is still held.
    void (*Progress)(int percent);
    // True once the program is ending: the loader stops at its next step. The default asks
    // the shell whether its window was closed.
    bool (*Closing)();
};

// The hooks in use; tests replace members and put them back with ResetLoaderHooks.
LOADER_HOOKS& LoaderHooks();
void ResetLoaderHooks();

// One row of the sound table, in load order.
struct SOUND_ROW {
    enum SETUP {
        SETUP_NONE,
        SETUP_MUSIC_STARTED,   // repeat, single stream, silent, playing at once
        SETUP_MUSIC_SILENT,    // the same, not started
        SETUP_MULTISTREAM,     // multistream on, after the progress step
    };
    QOR::ST_A** Global;
    char** File;          // the file-name global from resource.xml
    const char* FailLine; // console line when the load yields nothing (names the default file)
    int Percent;          // progress set after this row, 0 for none
    SETUP Setup;
    bool PercentBeforeLine;   // the progress step comes before the failure line
};

// The 27 rows.
const SOUND_ROW* SoundTable(int* count);

// Loads every sound of the table from the current pack through the shell, in order, with
// its console line on failure, its settings on success and its progress step.
void LoadSounds();

// The whole loader (Initgoizflhgz runs it); returns early when the program is closing.
void RunLoader();

// Writes the loading screen's progress under cs and tells the Progress hook.
void SetPercent(int percent);

} // namespace GAME
