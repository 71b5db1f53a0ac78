// The trophies window of the main menu, QOR::TROFEI_PANEL, which shows the level the current
// player holds in each of the seven kinds with the trophy item.
// Depends on the trophy item, the sprite, button and font widgets, the shell (screen centre,
// input), the settings globals and shared objects, and the player's settings record.
#pragma once

#include <string>
#include <vector>

#include "GAME/records/trophy_item.h"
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

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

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
