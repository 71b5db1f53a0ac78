// The question boxes: layout at the screen centre, answers by click or key, drawing.
#include "GAME/records/question_box.h"

#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace {

bool Pressed(int vk)
{
    return QOR::GetGame()->GetInput()->Key(vk) == QOR::JENUM::KEY_PRESSED;
}

} // namespace

void GAME::PlaceOkCancel(JSPRITE* ok, JSPRITE* cancel, float cx, float cy, float h)
{
    ok->Pos = ZRM::fPOINT(cx - ok->Width() / 8, cy + h / 2 - ok->Height() / 4);
    cancel->Pos = ZRM::fPOINT(cx + cancel->Width() / 8, cy + h / 2 - cancel->Height() / 4);
}

PUZZLE_QUESTION::PUZZLE_QUESTION(char const* logo, char* const* question)
    : JSPRITE(chWINDOWMINI, 0), Question(const_cast<char const* const*>(question))
{
    Logo = new JSPRITE(logo, 0);
    OkButton = new JBUTTONMAP4(chBUTTON_OK);
    CancelButton = new JBUTTONMAP4(chBUTTON_CANCEL);
    Reset();
}

PUZZLE_QUESTION::~PUZZLE_QUESTION()
{
    delete Logo;
    delete OkButton;
    delete CancelButton;
}

void PUZZLE_QUESTION::Reset()
{
    const ZRM::iPOINT c = QOR::GetGame()->Middle;
    const float cx = static_cast<float>(c.x), cy = static_cast<float>(c.y);
    const float W = Width() * Scale.x, H = Height() * Scale.y;
    Pos = ZRM::fPOINT(cx, cy);
    Logo->Pos = ZRM::fPOINT(cx - W / 4, cy);
    GAME::PlaceOkCancel(OkButton, CancelButton, cx, cy, H);
}

int PUZZLE_QUESTION::Update(int, float)
{
    // NOTE: a key counts only in the frame it went down, so a held Enter answers once.
    if (OkButton->Update(0, 0) == 1 || Pressed(QOR::JVK_RETURN)) {
        QOR::PlaySound(eButton);
        return RESULT_OK;
    }
    if (CancelButton->Update(0, 0) == 1 || Pressed(QOR::JVK_ESCAPE)) {
        QOR::PlaySound(eButton);
        return RESULT_CANCEL;
    }
    return RESULT_NONE;
}

int PUZZLE_QUESTION::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    Logo->Render(0);
    if (big && Question && *Question) {
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
        big->Rende(static_cast<int>(Logo->Pos.x + Logo->ImageSize.x / 2), static_cast<int>(Pos.y), *Question);
    }
    OkButton->Render(0);
    CancelButton->Render(0);
    return 1;
}

PUZZLE_SAVE_QUEST::PUZZLE_SAVE_QUEST() : PUZZLE_QUESTION(chSAVELOGO, &chTEXT_SAVE_PUZZLE) {}

PUZZLE_QUIT_QUEST::PUZZLE_QUIT_QUEST() : PUZZLE_QUESTION(chEXITQ, &chTEXT_EXIT_GAME) {}

// ---- PUZZLE_MESSAGE_RESOLUTION -----------------------------------------------------------------

PUZZLE_MESSAGE_RESOLUTION::PUZZLE_MESSAGE_RESOLUTION() : JSPRITE(chWINDOWMINI, 0)
{
    OkButton = new BUTTONACT(chBUTTON_OK, nullptr);
    CancelButton = new BUTTONACT(chBUTTON_CANCEL, nullptr);
    Reset();
}

PUZZLE_MESSAGE_RESOLUTION::~PUZZLE_MESSAGE_RESOLUTION()
{
    delete OkButton;
    delete CancelButton;
}

void PUZZLE_MESSAGE_RESOLUTION::Reset()
{
    const ZRM::iPOINT c = QOR::GetGame()->Middle;
    const float cx = static_cast<float>(c.x), cy = static_cast<float>(c.y);
    const float H = Height() * Scale.y;
    Pos = ZRM::fPOINT(cx, cy);
    OkButton->Pos = ZRM::fPOINT(cx - OkButton->Width() / 8, cy + H * BUTTONSOKANDCANCELINDENTY);
    CancelButton->Pos = ZRM::fPOINT(cx + CancelButton->Width() / 8, cy + H * BUTTONSOKANDCANCELINDENTY);
}

int PUZZLE_MESSAGE_RESOLUTION::Update()
{
    const bool cancel = CancelButton->Update(0, 0) == 1;
    const bool ok = OkButton->Update(0, 0) == 1;
    if (cancel || ok) QOR::PlaySound(eButton);
    if (cancel) return RESULT_CANCEL;
    if (ok) return RESULT_OK;
    return RESULT_NONE;
}

void PUZZLE_MESSAGE_RESOLUTION::Render()
{
    JSPRITE::Render(0);
    OkButton->Render(0);
    CancelButton->Render(0);
    if (comix && chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES) {
        comix->Align = QOR::JENUM::HOT_SPOT_CENTER;
        comix->Rende(static_cast<int>(Pos.x), static_cast<int>(Pos.y), chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES);
    }
}
