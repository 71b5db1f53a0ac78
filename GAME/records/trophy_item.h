// TROFEI: one trophy picture with a hint box that fades in while the mouse rests on it (the
// trophies panel and the win dialog draw their trophies with it), the picture name of a kind
// at a level and the hint texts.
// Depends on the sprite, the font, the shell (frame time, input, screen centre), the renderer
// and the settings globals.
#pragma once

#include <string>

#include "ST/base/base.h"
#include "ST/sprite/sprite.h"

namespace QOR {
class JFONT;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Where the hint box goes: centred under the screen centre (the panel) or on the trophy's
// bottom edge (the win dialog; any non-zero value).
enum TROFEI_HINT_MODE {
    TROFEI_HINT_CENTER = 0,
    TROFEI_HINT_BELOW = 1,
};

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

#pragma GCC diagnostic pop
