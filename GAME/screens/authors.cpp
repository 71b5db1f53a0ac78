// The credits screen: layout, closing and the credit lines.
#include "GAME/screens/authors.h"

#include <algorithm>

#include "GAME/screens/screens_local.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace GAME {

const int startText = 255;
const int startTextVorkel = 200;
const int startTextMennira = 80;

PUZZLE_AUTHORS::PUZZLE_AUTHORS() : JSPRITE(chSTBACK, 0)
{
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    const float W = Quad.V[3].x - Quad.V[0].x, H = Quad.V[1].y - Quad.V[0].y;
    Picture = new JSPRITE(chAUTOR_PIC, 0);
    Picture->SetPos(static_cast<int>(c.x - W / 4), c.y);
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    ButtonOk->SetPos(c.x, static_cast<int>(c.y + H * BUTTONSOKANDCANCELINDENTY));
}

PUZZLE_AUTHORS::~PUZZLE_AUTHORS()
{
    delete Picture;
    delete ButtonOk;
}

int PUZZLE_AUTHORS::Update(int, float)
{
    if (ButtonOk->Update(0, 0) == 1 || screens::EnterPressed()) {
        QOR::PlaySound(eButton);
        return RESULT_OK;
    }
    return RESULT_NONE;
}

int PUZZLE_AUTHORS::Render(int)
{
    JSPRITE::Render(0);
    Picture->Render(0);
    const float x = Pos.x, y = Pos.y, W = Quad.V[3].x - Quad.V[0].x;
    const int tx = static_cast<int>(x + W / 5);
    struct Line {
        QOR::JFONT* font;
        int x;
        float y;
        const char* text;
    };
    const Line lines[] = {
        {big, static_cast<int>(x), y - startText, chTEXT_AUTHORS_HEADER},
        {big, tx, y - startTextVorkel, chTEXT_AUTHORS_COMPANY_1},
        {comix, tx, y - startTextVorkel + 40, chTEXT_AUTHORS_ARTIST},
        {comix, tx, y - startTextVorkel + 65, chTEXT_AUTHORS_ARTIST_NAME},
        {big, tx, y - startTextMennira, chTEXT_AUTHORS_COMPANY_2},
        {comix, tx, y - startTextMennira + 40, chTEXT_AUTHORS_PROGRAMMER},
        {comix, tx, static_cast<float>(ProgrammersY()), chTEXT_AUTHORS_PROGRAMMER_NAME},
        {comix, tx, static_cast<float>(ManagerY()), chTEXT_AUTHORS_MANAGER},
        {comix, tx, static_cast<float>(ManagerY() + 25), chTEXT_AUTHORS_MANAGER_NAME},
    };
    for (const Line& l : lines) {
        l.font->Align = QOR::JENUM::HOT_SPOT_CENTER;
        l.font->Rende(l.x, static_cast<int>(l.y), l.text);
    }
    if (chTEXT_COPYRIGHT1 && *chTEXT_COPYRIGHT1) {
        comix->Align = QOR::JENUM::HOT_SPOT_CENTER;
        comix->Rende(static_cast<int>(x + COPYRIGHT_POS_X), static_cast<int>(y + COPYRIGHT_POS_Y), chTEXT_COPYRIGHT1);
    }
    ButtonOk->Render(0);
    return 0;
}

int PUZZLE_AUTHORS::ProgrammersY() const
{
    return static_cast<int>(Pos.y - startTextMennira + 65);
}

int PUZZLE_AUTHORS::ManagerY() const
{
    const int y = static_cast<int>(Pos.y - startTextMennira + 160);
    if (!comix || !chTEXT_AUTHORS_PROGRAMMER_NAME) return y;
    // NOTE: the names' lines run down from their first; with our font the default five lines
    // reached the manager's caption. It keeps an empty line below the last name, as the names
    // keep between them.
    const int below = ProgrammersY() + comix->GetStringHeight(chTEXT_AUTHORS_PROGRAMMER_NAME) + comix->LineHeight;
    return std::max(y, below);
}

} // namespace GAME
