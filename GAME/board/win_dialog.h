// The win dialog (GAME::JDIALOGWIN): the modal window over a finished puzzle with the piece
// count and rotation icon, the score, the play time, one picture for every trophy this win
// raised (its name as a hover hint) and OK. The board owns it and draws it over everything.
// Depends on the sprite and button widgets, the fonts, the trophy item, the result record and
// the shell (screen centre, input).
#pragma once

#include <vector>

#include "ST/sprite/sprite.h"

class BUTTONACT;
class TROFEI;
namespace QOR {
class JFONT;
}

namespace GAME {

struct REG;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class JDIALOGWIN : public JSPRITE {
public:
    BUTTONACT* OkButton = nullptr;
    JSPRITE* WinPicture = nullptr;
    REG* Result;                       // owned
    std::vector<TROFEI*> Trophies;     // owned, TROFEI_KIND order

    // background: the window picture (from the pack the caller set); result passes to the
    // dialog. The text, font and four numbers are kept for callers and change nothing.
    JDIALOGWIN(char const* background, char const* text, QOR::JFONT* font, REG* result, int, int, int, int);
    ~JDIALOGWIN() override;

    // -1 on OK or Enter pressed this frame (after the click sound), else 0.
    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 1; }
};

#pragma GCC diagnostic pop

// Where the n trophies of the dialog stand, relative to the window centre.
ZRM::iPOINT WinTrophyOffset(int index, int count);

} // namespace GAME
