// Trophies: TROFEI, one trophy picture with a hint box that fades in while the mouse rests on
// it (the trophies panel and the win dialog draw their trophies with it), and the trophies
// window of the main menu, QOR::TROFEI_PANEL, which shows the level the current player holds
// in each of the seven kinds.
// Depends on the sprite, button and font widgets, the shell (screen centre, frame time, input),
// the settings globals and shared objects, and the player's settings record.
#pragma once

#include <string>
#include <vector>

#include "GAME/settings/game_codes.h"
#include "ST/base/base.h"
#include "ST/sprite/sprite.h"

class JBUTTONMAP4;
namespace QOR {
class JFONT;
}
namespace GAME {
struct PUZZLE_PLAYER_PROFILE;
}

// Where the hint box goes: centred under the screen centre (the panel) or on the trophy's
// bottom edge (the win dialog; any non-zero value).
enum TROFEI_HINT_MODE {
    TROFEI_HINT_CENTER = 0,
    TROFEI_HINT_BELOW = 1,
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class TROFEI : public JSPRITE {
public:
    std::string Hint;                 // empty: no hint
    bool MouseOver = false;
    QOR::QORCOLORRGBA HintBackColor;
    QOR::QORCOLORRGBA HintBorderColor;
    QOR::QORCOLORRGBA HintTextColor;
    QOR::JFONT* Font = nullptr;       // borrowed; null: no hint
    int HintMode;
    float FadeTime = 0;               // seconds of hover, up to 0.3
    int HintLeft = 0, HintTop = 0, HintRight = 0, HintBottom = 0;

    // The picture from the current pack (the caller sets it).
    TROFEI(char const* image, int mode);

    // Hover test and fade, once a frame.
    void Update();
    void Render();
    // The hint box and its text while hovered.
    void RenderHint();
};

// The picture name of a kind at a level: the kind's stem, the level and the extension; the
// overlord has one picture whatever the level.
std::string TrofeiPicture(int kind, int level);
// The hint texts: the panel's and the win dialog's.
char const* TrofeiPanelHint(int kind);
char const* TrofeiWinHint(int kind);

namespace QOR {

class TROFEI_PANEL : public JSPRITE {
public:
    GAME::PUZZLE_PLAYER_PROFILE* Settings;   // borrowed, read in the constructor only
    JBUTTONMAP4* ButtonOk = nullptr;
    JSPRITE* Back = nullptr;
    JSPRITE* Magnifier = nullptr;
    JFONT* Font;
    std::vector<TROFEI*> Trofeis;           // TROFEI_KIND order

    // Made while the GUI pack is current; leaves the trophy pack current (the caller clears it).
    TROFEI_PANEL(JFONT* font, GAME::PUZZLE_PLAYER_PROFILE* settings);
    ~TROFEI_PANEL() override;

    // RESULT_CANCEL when OK is clicked or Enter pressed, else RESULT_NONE.
    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 1; }
};

} // namespace QOR

#pragma GCC diagnostic pop
