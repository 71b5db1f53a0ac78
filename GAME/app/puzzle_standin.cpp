// TEMPORARY stand-in for the game object: the tiled menu background.
#include "GAME/app/puzzle_standin.h"

#include "GAME/app/app_local.h"
#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace GAME {

PUZZLE_STANDIN::PUZZLE_STANDIN()
{
    app::SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    Background = new JSPRITE(chMAIN_MENU_LENOLIUM, 0);
    app::ClearPack();
    Reset(Game->ResPixels);
}

PUZZLE_STANDIN::~PUZZLE_STANDIN()
{
    delete Background;
}

void PUZZLE_STANDIN::Reset(int)
{
    const ZRM::iPOINT c = Game->Middle;
    Background->SetSizePix(2 * c.x, 2 * c.y);
    Background->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    Background->StreckenTexelz();
    Background->SetPos(c.x, c.y);
}

void PUZZLE_STANDIN::PostRender()
{
    Background->Render(0);
}

} // namespace GAME
