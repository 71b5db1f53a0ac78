// The video-mode screen of the settings menu (GAME::PUZZLE_RESOLUTION) and its timed
// confirmation (APPLY_RESOLUTION). The screen offers 1024x768, 1440x900 and 1920x1080 (the
// last two only when the desktop is larger in both directions) and the desktop's own mode,
// with a full-screen box; each choice goes into the player's record at once and Cancel puts
// back what was there at entry. OK with a change asks the hub to switch now
// (RESULT_APPLY_VIDEO_MODE) and opens the confirmation: unless the player confirms before
// the countdown ends, the old mode goes back into the record and is applied again.
// Depends on the toolkit, the settings globals, the shared fonts and sounds, the player
// record and the shell (desktop size, screen centre, frame time).
#pragma once

#include <string>

#include "GAME/records/profile_record.h"
#include "ST/base/base.h"
#include "ST/sprite/sprite.h"

class JBUTTONCHK;
class JBUTTONMAP4;
class BUTTONACT;
namespace QOR {
class JFONT;
}

// The small question with the countdown.
class APPLY_RESOLUTION : public JSPRITE {
public:
    JBUTTONMAP4* ButtonOk;
    JBUTTONMAP4* ButtonCancel;
    float Timer;   // seconds left

    // Loads from the GUI pack, which the caller makes current.
    APPLY_RESOLUTION();
    ~APPLY_RESOLUTION() override;

    // 0 waiting, 1 OK (keep the new mode), RESULT_APPLY_VIDEO_MODE (time ran out or Cancel:
    // go back). Takes no keys.
    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 1; }
    void Reset();
    // The whole seconds shown: counts 15, 14, ..., 1 for a 15 s countdown.
    int SecondsShown() const;
};

namespace GAME {

// A check box with its caption 30 pixels to the right.
class CHEBOX_TEXT {
public:
    QOR::JFONT* Font;   // borrowed
    JBUTTONCHK* Box;
    std::string Text;
    ZRM::iPOINT Pos;

    // The box from chPTNS_GM_CHBOX of the current pack.
    CHEBOX_TEXT(std::string text, QOR::JFONT* font);
    ~CHEBOX_TEXT();
    CHEBOX_TEXT(const CHEBOX_TEXT&) = delete;
    CHEBOX_TEXT& operator=(const CHEBOX_TEXT&) = delete;

    void SetPos(int x, int y);
    // 1 when a left press toggled the box.
    int Update();
    void Render();
    // The y of the caption's first line: a caption of several lines is centred on the box.
    int CaptionY() const;
    bool Ticked() const;
    void SetTicked(bool on);
};

class PUZZLE_RESOLUTION : public JSPRITE {
public:
    PUZZLE_PLAYER_PROFILE* Settings;   // borrowed, written while the screen is used
    PUZZLE_PLAYER_PROFILE Saved;       // only Screen and Full set: the values at entry
    JSPRITE* Back;
    CHEBOX_TEXT* Box1024x768;
    CHEBOX_TEXT* Box1440x900;     // null when not offered
    CHEBOX_TEXT* Box1920x1080;    // null when not offered
    CHEBOX_TEXT* BoxDesktop;
    CHEBOX_TEXT* BoxFullScreen;
    APPLY_RESOLUTION* Apply;      // the open confirmation, or null
    QOR::JFONT* Font;             // borrowed
    BUTTONACT* ButtonOk;
    JBUTTONMAP4* ButtonCancel;

    // Loads from the GUI pack, which the caller makes current (and clears after).
    PUZZLE_RESOLUTION(QOR::JFONT* font, PUZZLE_PLAYER_PROFILE* settings);
    ~PUZZLE_RESOLUTION() override;

    // RESULT_NONE, RESULT_OK (no change: close), RESULT_CANCEL (Cancel or Escape with the
    // record restored, or the new mode confirmed: close), RESULT_FULL_SCREEN (the full-screen
    // box changed the record) or RESULT_APPLY_VIDEO_MODE (apply the record's mode now).
    int Update(int, float) override;
    int Render(int) override;
    // Ticks the box of a mode code (the desktop box for any unknown code).
    void ChangeResolution(int code);
    // Unticks the four mode boxes; the full-screen box is left alone.
    void DeselectAllResolution();
    void Reset();
};

} // namespace GAME
