// The help pages: which window, pictures and texts each page shows, the delay before a mouse
// page appears, and closing.
#include "GAME/screens/help_pages.h"

#include "GAME/screens/screens_local.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace {

// A mouse page waits this long so the player sees the board first.
constexpr float kDelay = 3.0f;

float QuadW(const JSPRITE* s)
{
    return s->Quad.V[3].x - s->Quad.V[0].x;
}

float QuadH(const JSPRITE* s)
{
    return s->Quad.V[1].y - s->Quad.V[0].y;
}

} // namespace

FAQ_SCREEN::FAQ_SCREEN(int type) : JSPRITE(type == FAQ_MOUSE_ROTATION ? chSTBACK : chWINDOWMINI, 0)
{
    Type = type;
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    const float x = Pos.x, y = Pos.y, W = QuadW(this), H = QuadH(this);

    Visible = type == FAQ_POCKET;
    Timer = type == FAQ_POCKET ? 5.0f : 0.0f;

    Picture2 = nullptr;
    if (type == FAQ_MOUSE_ROTATION) {
        Picture = new JSPRITE(chFAQ_MOUSE, 0);
        Picture->SetPos(static_cast<int>(x - W / 4), static_cast<int>(y - H / 6));
        Picture2 = new JSPRITE(chFAQ_MOUSE_2, 0);
        Picture2->SetPos(static_cast<int>(x - W / 4), static_cast<int>(y + H / 6));
    } else {
        Picture = new JSPRITE(type == FAQ_MOUSE ? chFAQ_MOUSE : chFAQ_POCKET, 0);
        Picture->SetPos(static_cast<int>(x - W / 4), static_cast<int>(y));
    }
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    ButtonOk->SetPos(static_cast<int>(x), static_cast<int>(y + H * BUTTONSOKANDCANCELINDENTY));
}

FAQ_SCREEN::~FAQ_SCREEN()
{
    delete Picture;
    delete Picture2;
    delete ButtonOk;
}

int FAQ_SCREEN::Update(int, float)
{
    Timer += Game->GetDt();
    // NOTE: Enter closes the page also before it shows; a click only once it is seen, as one
    // before belongs to the board.
    if ((Visible && ButtonOk->Update(0, 0) == 1) || GAME::screens::EnterPressed()) {
        QOR::PlaySound(eButton);
        return RESULT_OK;
    }
    return RESULT_NONE;
}

int FAQ_SCREEN::Render(int)
{
    if (!(Timer > kDelay)) return 0;
    // A button held then was pressed on the board: the page waits until the board has had
    // its release.
    if (!Visible && (Game->Input.Lkm() > 0 || Game->Input.Rkm() > 0)) return 0;
    Visible = true;
    const float x = Pos.x, y = Pos.y, W = QuadW(this), H = QuadH(this);
    JSPRITE::Render(0);
    Picture->Render(0);
    if (Picture2) Picture2->Render(0);
    big->Align = QOR::JENUM::HOT_SPOT_CENTER;
    const float headerY = Type == FAQ_MOUSE_ROTATION ? y - 0.4f * H : y - 0.25f * H;
    big->Rende(static_cast<int>(x), static_cast<int>(headerY), chTEXT_FAQ_HEADER);
    ButtonOk->Render(0);

    const int textX = static_cast<int>(x - W / 8);
    auto text = [&](float ty, const char* t) {
        comix->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
        comix->Rende(textX, static_cast<int>(ty), t);
    };
    if (Type == FAQ_MOUSE_ROTATION) {
        text(Picture->Pos.y, chTEXT_FAQ_MOUSE);
        text(Picture2->Pos.y, chTEXT_FAQ_MOUSE_ROTATION);
    } else if (Type == FAQ_MOUSE) {
        text(y, chTEXT_FAQ_MOUSE);
    } else {
        text(y - 20, chTEXT_FAQ_POCKET);
    }
    return 0;
}
