// The leader board window (GAME::LIDER_BOARD): every player with a settings record and the
// current one, highest total score first, five rows at a time with a slider beyond five, the
// first three places on an underlay, and OK.
// Depends on the sprite, button, slider and font widgets, the shell (screen centre, input),
// the settings globals and shared objects, and the leader board order of records.h.
#pragma once

#include <vector>

#include "GAME/records/records.h"
#include "ST/sprite/sprite.h"

class JBUTTONMAP4;
class JVSLIDER_E;
namespace QOR {
class JFONT;
}

namespace GAME {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class LIDER_BOARD : public JSPRITE {
public:
    QOR::JFONT* Font;                  // borrowed
    JVSLIDER_E* Slider = nullptr;
    JBUTTONMAP4* OkButton = nullptr;
    JSPRITE* Header = nullptr;
    JSPRITE* Table = nullptr;          // one row's background
    JSPRITE* Under = nullptr;          // under places 1 to 3
    int FirstRow = 0;                  // entry shown in the top row
    std::vector<LIDER_OPT> Entries;    // highest score first

    // Made while the GUI pack is current.
    explicit LIDER_BOARD(QOR::JFONT* font);
    ~LIDER_BOARD() override;

    // Appends the entry, then SortVect().
    void AddLider(LIDER_OPT entry);
    void SortVect();
    // RESULT_CANCEL on OK or Enter pressed this frame, else RESULT_NONE.
    int Update(int, float) override;
    int Render(int) override;
};

#pragma GCC diagnostic pop

// Rows shown from the first row: at most five.
int LiderRowsShown(int firstRow, int count);

} // namespace GAME
