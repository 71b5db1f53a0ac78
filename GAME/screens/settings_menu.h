// The settings window of the main menu (GAME::PUZZLE_SETTINGS): music and sound volume, own
// pointer, fast collector, the Resolution and Authors buttons that open their screens, OK and
// Cancel. It edits copies of four fields of the player's record and writes them back only on
// OK; each change is announced by its code so the hub can preview it. While a sub-screen is
// open the menu hands it the frame and draws only it.
// Depends on the toolkit, the settings globals, the shared fonts and sounds, the player
// record and the authors and video-mode screens.
#pragma once

#include "GAME/records/profile_record.h"
#include "ST/sprite/sprite.h"

class JBUTTONCHK;
class JBUTTONMAP4;
namespace QOR {
class JFONT;
class JSLIDER_E;
}

namespace GAME {

class PUZZLE_AUTHORS;
class PUZZLE_RESOLUTION;

class PUZZLE_SETTINGS : public JSPRITE {
public:
    PUZZLE_PLAYER_PROFILE* Settings;   // borrowed
    QOR::JFONT* Font;                  // borrowed caption font
    QOR::JSLIDER_E* SliderMusic;
    QOR::JSLIDER_E* SliderSound;
    JBUTTONCHK* BoxCursor;
    JBUTTONCHK* BoxFastCollector;
    JBUTTONMAP4* ButtonResolution;
    JBUTTONMAP4* ButtonAuthors;
    JBUTTONMAP4* ButtonOk;
    JBUTTONMAP4* ButtonCancel;
    JSPRITE* Gear;
    JSPRITE* Fortepiano;
    JSPRITE* Violin;
    PUZZLE_AUTHORS* Authors;         // open credits screen or null
    PUZZLE_RESOLUTION* Resolution;   // open video-mode screen or null
    float MusicVolume;
    float SoundVolume;
    bool Cursor;
    bool FastCollector;

    // Of the six picture names only the fourth is used: the strip of both check boxes. The
    // caller makes the GUI pack current; the constructor clears it. settings must not be null.
    PUZZLE_SETTINGS(char const*, char const*, char const*, char const* checkBox, char const*, char const*,
                    QOR::JFONT* font, PUZZLE_PLAYER_PROFILE* settings);
    ~PUZZLE_SETTINGS() override;

    // message UPDATE_MSG_RESET lays the window out first. Returns RESULT_NONE, RESULT_OK (the
    // copies written to the record), RESULT_CANCEL, RESULT_MUSIC, RESULT_SOUND, RESULT_CURSOR,
    // RESULT_FAST_COLLECTOR, or RESULT_FULL_SCREEN and RESULT_APPLY_VIDEO_MODE passed on from
    // the video-mode screen.
    int Update(int message, float) override;
    int Render(int) override;
    void Reset();
    float GetMusicVolume() const { return MusicVolume; }
    float GetSoundVolume() const { return SoundVolume; }
    bool GetCursorState() const { return Cursor; }
};

} // namespace GAME
