// The win dialog: laid out once in its constructor around the screen centre; the trophy
// pictures come from the trophy pack, the rest from the pack the caller set.
#include "GAME/board/win_dialog.h"

#include <cstdio>
#include <string>

#include "GAME/records/records.h"
#include "GAME/records/trophy_item.h"
#include "GAME/settings/pack_bracket.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace GAME {

namespace {

const char* Text(const char* t)
{
    return t ? t : "";
}

void Centred(QOR::JFONT* font, int x, int y, const char* text)
{
    if (!font) return;
    font->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    font->Align = QOR::JENUM::HOT_SPOT_CENTER;
    font->Rende(x, y, Text(text));
}

} // namespace

ZRM::iPOINT WinTrophyOffset(int index, int count)
{
    static const int row1[] = {95, -95, 285, -285};
    if (count == 1) return {0, 105};
    if (count == 2) return {index == 0 ? 95 : -95, 105};
    if (count == 3) {
        static const int three[] = {0, 190, -190};
        return {three[index], 105};
    }
    if (index < 4) return {row1[index], 105};
    if (count == 5) return {0, 170};
    static const int row2[] = {190, -190, 0};
    return {row2[index - 4], 170};
}

JDIALOGWIN::JDIALOGWIN(char const* background, char const*, QOR::JFONT*, REG* result, int, int, int, int)
    : JSPRITE(background, 0), Result(result)
{
    std::printf("JDIALOGWIN::JDIALOGWIN()\n");
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    const int h = static_cast<int>(Height());

    OkButton = new BUTTONACT(chBUTTON_OK, static_cast<void (*)()>(nullptr));
    OkButton->SetPos(c.x, c.y + h / 2 - static_cast<int>(OkButton->Height()) / 4);
    WinPicture = new JSPRITE(chWINPIC, 0);
    WinPicture->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER_TOP);

    GAME::SetPack(C_NAME_PACK_TROFEI, C_PAS_TROFEI);
    for (int kind = 0; result && kind < TROFEI_KIND_COUNT; ++kind) {
        const int level = result->Trofei[kind];
        if (level == 0) continue;
        const std::string name = TrofeiPicture(kind, level);
        if (kind == TROFEI_BICH) std::printf("BICH%s\n", std::string(53, '!').c_str());
        std::printf("%s\n", name.c_str());
        TROFEI* t = new TROFEI(name.c_str(), TROFEI_HINT_BELOW);
        t->Hint = TrofeiWinHint(kind);
        t->Font = comix;
        Trophies.push_back(t);
    }
    GAME::ClearPack();

    const int n = static_cast<int>(Trophies.size());
    for (int i = 0; i < n; ++i) {
        const ZRM::iPOINT d = WinTrophyOffset(i, n);
        Trophies[i]->SetPos(c.x + d.x, c.y + d.y);
    }
    // With trophies below, the win picture moves up to leave them room.
    WinPicture->SetPos(c.x, static_cast<int>(c.y - (n > 0 ? h / 3.0f : h / 4.0f)));
    std::printf("JDIALOGWIN::JDIALOGWIN()   OK\n");
}

JDIALOGWIN::~JDIALOGWIN()
{
    std::printf("JDIALOGWIN::~JDIALOGWIN()\n");
    delete OkButton;
    delete WinPicture;
    delete Result;
    for (TROFEI* t : Trophies) delete t;
    std::printf("JDIALOGWIN::~JDIALOGWIN()  OK\n");
}

int JDIALOGWIN::Update(int, float)
{
    if (OkButton->Update(0, 0) == 1 || Game->GetInput()->Key(13) == 1) {
        if (eButton) eButton->Render(0);
        return -1;
    }
    for (TROFEI* t : Trophies) t->Update();
    return 0;
}

int JDIALOGWIN::Render(int)
{
    const ZRM::iPOINT c = Game->Middle;
    const int wx = static_cast<int>(WinPicture->Pos.x), wy = static_cast<int>(WinPicture->Pos.y);
    const REG empty;
    const REG& r = Result ? *Result : empty;

    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    WinPicture->Render(0);
    Centred(comix, wx - 130, wy + 20, chTEXT_DIALOG_WIN_AMOUNT);
    Centred(comix, wx + 130, wy + 20, chTEXT_DIALOG_WIN_SCORE);
    if (big) {
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->Align = QOR::JENUM::HOT_SPOT_RIGHT_CENTER;
        big->Render(wx - 110, wy + 85, "%ix", r.Pieces);
    }
    JSPRITE* icon = r.Rotation ? sprRotPzl : sprNotRotPzl;
    if (icon && sprRotPzl) {
        // Both icons drawn at the rotation icon's size, left edge just right of the count.
        const float iw = icon->Quad.V[2].x - icon->Quad.V[0].x, ih = icon->Quad.V[2].y - icon->Quad.V[0].y;
        const float sx = iw > 0 ? sprRotPzl->ImageSize.x / iw : 1.0f, sy = ih > 0 ? sprRotPzl->ImageSize.y / ih : 1.0f;
        icon->RenderMe(static_cast<float>(wx - 110), static_cast<float>(wy + 90), sx, sy, 0, 0,
                       static_cast<int>(ih / 2));
    }
    if (big) {
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->Align = QOR::JENUM::HOT_SPOT_CENTER;
        big->Render(wx + 130, wy + 85, "%i", r.Score);
    }
    Centred(comix, wx, wy + 230, chTEXT_DIALOG_WIN_TIME);
    if (big) {
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->Align = QOR::JENUM::HOT_SPOT_CENTER;
        if (r.Hours != 0)
            big->Render(wx, wy + 175, "%0*i:%0*i:%0*i", 2, r.Hours, 2, r.Minutes, 2, r.Seconds);
        else
            big->Render(wx, wy + 175, "%0*i:%0*i", 2, r.Minutes, 2, r.Seconds);
    }
    OkButton->Render(0);
    Centred(big, c.x, wy - 35, chTEXT_DIALOG_WIN_HEADER_1);
    for (TROFEI* t : Trophies) t->Render();
    for (TROFEI* t : Trophies) t->RenderHint();
    return 0;
}

} // namespace GAME
