// The options window of the play screen (GAME::PUZZLE_OPTIONS_GAME): music and sound volume,
// own pointer and the board's background colour chosen from four swatches
// (GAME::CHOICE_COLOR). Like the settings menu it edits copies of the player's record and
// writes them back only on OK; each change is announced by its code so the hub can preview
// it, the colour on the board included.
// Depends on the toolkit, the settings globals, the shared fonts and sounds and the player
// record.
#pragma once

#include <cstdint>

#include "GAME/records/profile_record.h"
#include "ST/base/base.h"
#include "ST/sprite/sprite.h"

class JBUTTON;
class JBUTTONCHK;
class JBUTTONMAP4;
namespace QOR {
class JSLIDER_E;
}

namespace GAME {

class CHOICE_COLOR {
public:
    JBUTTON* Swatch[4];
    JSPRITE* Face;     // tinted with each swatch's colour
    JSPRITE* Shadow;   // under the selected swatch
    int Selected;
    ZRM::iPOINT Pos;   // the first swatch
    int Colors[4];     // C_COLOR_BACKGROUND_0 .. 3 at construction

    // The face from the pack current on entry, the plates and the shadow from the menu pack;
    // leaves no pack current. Selects the first configured colour equal to colour, else 0.
    explicit CHOICE_COLOR(int colour);
    ~CHOICE_COLOR();
    CHOICE_COLOR(const CHOICE_COLOR&) = delete;
    CHOICE_COLOR& operator=(const CHOICE_COLOR&) = delete;

    void SetPos(int x, int y);
    // The index of the swatch pressed (left or right) this frame, which becomes the selected
    // one; -1 when none.
    int Update();
    void Render();
};

class PUZZLE_OPTIONS_GAME : public JSPRITE {
public:
    PUZZLE_PLAYER_PROFILE* Settings;   // borrowed
    QOR::JSLIDER_E* SliderMusic;
    QOR::JSLIDER_E* SliderSound;
    JBUTTONCHK* BoxCursor;
    JBUTTONMAP4* ButtonOk;
    JBUTTONMAP4* ButtonCancel;
    CHOICE_COLOR* ColorChoice;
    JSPRITE* Gear;
    JSPRITE* Fortepiano;
    JSPRITE* Violin;
    int Color;
    float MusicVolume;
    float SoundVolume;
    bool Cursor;

    // The caller makes the GUI pack current before and clears it after; settings must not
    // be null. Laid out once, here.
    explicit PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* settings);
    ~PUZZLE_OPTIONS_GAME() override;

    // RESULT_NONE, RESULT_OK (copies written), RESULT_CANCEL, RESULT_MUSIC, RESULT_SOUND,
    // RESULT_CURSOR or RESULT_COLOR.
    int Update(int, float) override;
    int Render(int) override;
    float GetMusicVolume() const { return MusicVolume; }
    float GetSoundVolume() const { return SoundVolume; }
    bool GetCursorState() const { return Cursor; }
    int GetColor() const { return Color; }
};

} // namespace GAME
