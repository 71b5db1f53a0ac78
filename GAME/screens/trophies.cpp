// The trophies window: the seven trophies of the current player, with their hints.
#include "GAME/screens/trophies.h"

#include <cstdio>

#include "GAME/records/profile_record.h"
#include "GAME/settings/pack_bracket.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace {

// Top row from the left: meditation, collector, jigsaw master, endurance; bottom row:
// overlord, inconstancy, sage. w is the trophy's picture width.
int PanelOffsetX(int kind, int w)
{
    switch (kind) {
    case TROFEI_COLLECTOR: return -(w / 2) - 10;
    case TROFEI_JIGSAW_MASTER: return w / 2 + 10;
    case TROFEI_ENDURANCE: return 3 * (w / 2) + 30;
    case TROFEI_MEDITATION: return -3 * (w / 2) - 30;
    case TROFEI_SAGE: return w + 10;
    case TROFEI_OVERLORD: return -w - 10;
    default: return 0;
    }
}

const char* Text(char* const* global)
{
    return *global ? *global : "";
}

} // namespace

namespace QOR {

TROFEI_PANEL::TROFEI_PANEL(JFONT* font, GAME::PUZZLE_PLAYER_PROFILE* settings)
    : JSPRITE(chSTBACK, 0), Settings(settings), Font(font)
{
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    const int x = static_cast<int>(Pos.x), y = static_cast<int>(Pos.y);
    const int h = static_cast<int>(Height());
    Back = new JSPRITE(chTROFEIPIC, 0);
    Back->SetPos(x, y - 230);
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    ButtonOk->SetPos(c.x, c.y + h / 2 - static_cast<int>(ButtonOk->Height()) / 4);
    Magnifier = new JSPRITE(chMagnifer, 0);
    Magnifier->SetPos(x - 80, y + h / 2 - 60);

    GAME::SetPack(C_NAME_PACK_TROFEI, C_PAS_TROFEI);
    for (int kind = 0; kind < TROFEI_KIND_COUNT; ++kind) {
        const int level = settings ? settings->Trofei[kind] : 0;
        const bool overlord = kind == TROFEI_OVERLORD;
        const std::string name = TrofeiPicture(kind, level != 0 ? level : 1);
        if (level != 0 && !overlord) std::printf("%s\n", name.c_str());
        TROFEI* t = new TROFEI(name.c_str(), TROFEI_HINT_CENTER);
        // A kind not earned yet shows its first picture, faint.
        if (level == 0) t->SetColor(0x33FFFFFFu);
        t->Hint = TrofeiPanelHint(kind);
        t->Font = comix;
        t->SetPos(c.x + PanelOffsetX(kind, t->GetMyTexWidth(JENUM::POWER_OF_TWO_IMAGE)),
                  c.y + (kind < TROFEI_BICH ? -100 : 100));
        Trofeis.push_back(t);
    }
}

TROFEI_PANEL::~TROFEI_PANEL()
{
    delete ButtonOk;
    delete Back;
    delete Magnifier;
    for (TROFEI* t : Trofeis) {
        if (!t) break;
        delete t;
    }
}

int TROFEI_PANEL::Update(int, float)
{
    for (TROFEI* t : Trofeis) t->Update();
    if (ButtonOk->Update(0, 0) == 1 || Game->GetInput()->Key(13) == 1) {
        if (eButton) eButton->Render(0);
        return RESULT_CANCEL;
    }
    return RESULT_NONE;
}

int TROFEI_PANEL::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    Back->Render(0);
    Magnifier->Render(0);
    ButtonOk->Render(0);
    if (big) {
        big->Align = 0;
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->Rende(static_cast<int>(Pos.x), static_cast<int>(Pos.y - 255), Text(&chTEXT_TROFEI_BOARD_HEADER));
    }
    for (TROFEI* t : Trofeis) t->Render();
    for (TROFEI* t : Trofeis) t->RenderHint();
    if (Font) Font->SetSize(1.0f);
    return 0;
}

} // namespace QOR
