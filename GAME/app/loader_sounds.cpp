// The 27 sounds of the game, loaded from the music pack in a fixed order with their settings
// and the progress steps between them. A sound that fails stays null; every user skips it.
// The sounds are loaded outside cs; the two music tracks are stored and set up inside it.
#include <mutex>
#include <vector>

#include "GAME/app/app_local.h"
#include "GAME/app/loader.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"

namespace GAME {

namespace {

using R = SOUND_ROW;

// The failure lines name the default file even when resource.xml names another.
const SOUND_ROW kSounds[] = {
    {&eBack1, &chSND_BACK_1, "DATA/music/game_01.ogg not load", 38, R::SETUP_MUSIC_STARTED, false},
    {&eButtonDisabled, &chSND_BUTTON_DISABLED, "DATA/music/button_disabled.ogg not load", 0, R::SETUP_NONE, false},
    {&eButtonOver, &chSND_BUTTON_OVER, "DATA/music/button_over.ogg not load", 0, R::SETUP_NONE, false},
    {&eButtonPlay, &chSND_BUTTON_PLAY, "DATA/music/button_play_press.ogg not load", 0, R::SETUP_NONE, false},
    {&eButton, &chSND_BUTTON, "DATA/music/button_press.ogg not load", 0, R::SETUP_NONE, false},
    {&eClosePocket, &chSND_CLOSE_POCKET, "DATA/music/close_pocket.ogg not load", 42, R::SETUP_NONE, true},
    {&eElArrive, &chSND_EL_ARRIVE, "DATA/music/element_arrive.ogg not load", 0, R::SETUP_NONE, false},
    {&eConHi, &chSND_CON_HI, "DATA/music/element_connection_high.ogg not load", 0, R::SETUP_NONE, false},
    {&eConMi, &chSND_CON_MID, "DATA/music/element_connection_med.ogg not load", 0, R::SETUP_NONE, false},
    {&eConLo, &chSND_CON_LOW, "DATA/music/element_connection_low.ogg not load", 0, R::SETUP_NONE, false},
    {&eElPickUp, &chSND_EL_PICK_UP, "DATA/music/element_pickup.ogg not load", 54, R::SETUP_NONE, false},
    {&eElPut, &chSND_EL_PUT, "DATA/music/element_put.ogg not load", 0, R::SETUP_NONE, false},
    {&eElRotation, &chSND_EL_ROTATION, "DATA/music/element_rotation.ogg not load", 0, R::SETUP_NONE, false},
    {&eElRotationWrong, &chSND_EL_ROTAION_WRONG, "DATA/music/element_rotation_wrong.ogg not load", 0, R::SETUP_NONE,
     false},
    {&eBack2, &chSND_BACK_2, "DATA/music/game_02.ogg not load", 66, R::SETUP_MUSIC_SILENT, false},
    {&eGroupsArrive, &chSND_GROUP_ARRIVE, "DATA/music/groups_arrive.ogg not load", 0, R::SETUP_NONE, false},
    {&eGuiClick, &chSND_GUI_CLICK, "DATA/music/gui_click.ogg not load", 0, R::SETUP_NONE, false},
    {&eLevelWin, &chSND_LEVEL_WIN, "DATA/music/level_win.ogg not load", 0, R::SETUP_NONE, false},
    {&ePuzzleOver, &chSND_PUZZLE_OVER, "DATA/music/puzzle_over.ogg not load", 0, R::SETUP_NONE, false},
    {&ePuzzleSelection, &chSND_PUZZLE_SELECTION, "DATA/music/puzzle_selection.ogg not load", 79,
     R::SETUP_MULTISTREAM, false},
    {&eToolHint, &chSND_TOOL_HINT, "DATA/music/tools_hint.ogg not load", 0, R::SETUP_NONE, false},
    {&eToolSort, &chSND_TOOL_SORT, "DATA/music/tools_sort.ogg not load", 0, R::SETUP_NONE, false},
    {&eUsePocket, &chSND_USE_POCKET, "DATA/music/use_pocket.ogg not load", 0, R::SETUP_NONE, false},
    {&eWindowClose, &chSND_WINDOW_CLOSE, "DATA/music/window_close.ogg not load", 0, R::SETUP_NONE, false},
    {&eWindowOpen, &chSND_WINDOW_OPEN, "DATA/music/window_open.ogg not load", 0, R::SETUP_NONE, false},
    {&eToolOn, &chSND_TOOL_ON, "DATA/music/tools_on.ogg not load", 0, R::SETUP_NONE, false},
    {&eToolOff, &chSND_TOOL_OFF, "DATA/music/tools_off.ogg not load", 93, R::SETUP_NONE, false},
};

// Both music tracks start silent; the game object sets their volumes from the player's
// settings later.
void SetUpMusic(QOR::ST_A* s, bool start)
{
    s->setRepeat(true);
    s->setMultistriam(false);
    s->setVolume(0);
    if (start) s->Render(0);
}

} // namespace

const SOUND_ROW* SoundTable(int* count)
{
    if (count) *count = static_cast<int>(sizeof kSounds / sizeof kSounds[0]);
    return kSounds;
}

void LoadSounds()
{
    int count = 0;
    const SOUND_ROW* rows = SoundTable(&count);
    if (LoaderHooks().Closing && LoaderHooks().Closing()) return;
    std::vector<char const*> names(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) names[static_cast<size_t>(i)] = *rows[i].File;
    // Loaded together: decoding the music tracks one after the other was most of the start.
    std::vector<QOR::ST_A*> sounds(static_cast<size_t>(count));
    Game->GetSounds(names.data(), count, sounds.data());
    for (int i = 0; i < count; ++i) {
        const SOUND_ROW& row = rows[i];
        QOR::ST_A* s = sounds[static_cast<size_t>(i)];
        if (row.Setup == R::SETUP_MUSIC_STARTED || row.Setup == R::SETUP_MUSIC_SILENT) {
            // NOTE: the focus callbacks read the music tracks on the main thread while loading
            // runs; the load itself stays outside cs, the hand-over of a track inside.
            std::lock_guard<std::recursive_mutex> lock(cs);
            *row.Global = s;
            if (s) SetUpMusic(s, row.Setup == R::SETUP_MUSIC_STARTED);
        } else {
            *row.Global = s;
        }
        if (row.Percent && row.PercentBeforeLine) SetPercent(row.Percent);
        if (!s) app::Say(row.FailLine);
        if (row.Percent && !row.PercentBeforeLine) SetPercent(row.Percent);
        if (s && row.Setup == R::SETUP_MULTISTREAM) s->setMultistriam(true);
    }
}

} // namespace GAME
