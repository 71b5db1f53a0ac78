// QOR::JDIALOGEDIT: the modal "new player" window with a header, a prompt, the name field and
// OK / Cancel (Enter / Escape). It re-centres itself on every frame.
#include "ST/widget/textbox.h"

#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"
#include "ST/widget/widget_local.h"
#include "ST/widget/widget_look.h"

namespace QOR {

namespace {
constexpr int kVkEnter = JVK_RETURN;
constexpr int kVkEscape = JVK_ESCAPE;

void DrawCentred(JFONT* font, int x, int y, char const* text)
{
    if (!font || !text) return;
    font->Align = 0;
    font->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    // Settings texts are drawn as they are, never as formats.
    font->Rende(x, y, text);
}
} // namespace

JDIALOGEDIT::JDIALOGEDIT(char const*, char const*, char const* fieldImage, JFONT* font)
    : JSPRITE(chWINDOWMINI, 0)
{
    Font = font;
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    ButtonCancel = new JBUTTONMAP4(chBUTTON_CANCEL);
    TextBox = new JTEXTBOX(fieldImage, font);
    TextBox->SetWidth(400);
    Reset();
}

JDIALOGEDIT::~JDIALOGEDIT()
{
    delete ButtonOk;
    delete ButtonCancel;
    delete TextBox;
}

int JDIALOGEDIT::Update(int, float)
{
    ST_INPUT* input = widget::GameInput();
    TextBox->Update(0, 0);
    if (ButtonOk->Update(0, 0) == 1 || input->Key(kVkEnter) == 1) {
        PlaySound(eButton);
        Result = TextBox->GetString();
        // A blank name is refused like a cancel, and the field keeps what was typed.
        if (!Result) return -1;
        TextBox->DelAllElement();
        return 1;
    }
    if (ButtonCancel->Update(0, 0) == 1 || input->Key(kVkEscape) == 1) {
        PlaySound(eButton);
        TextBox->DelAllElement();
        return -1;
    }
    return 0;
}

int JDIALOGEDIT::Render(int)
{
    JSPRITE::Render(0);
    ZRM::iPOINT mid = widget::GameMiddle();
    SetPos(mid.x, mid.y);
    float h = Height();
    DrawCentred(big, static_cast<int>(Pos.x), static_cast<int>(Pos.y - 0.33f * h + 50), chTEXT_NEW_PLAYER_HEADER);
    DrawCentred(comix, static_cast<int>(Pos.x), static_cast<int>(Pos.y - 0.12f * h + 50), chTEXT_NEW_PLAYER_PLEASE);
    ButtonOk->Render(0);
    ButtonCancel->Render(0);
    TextBox->Render(0);
    return 0;
}

void JDIALOGEDIT::SetPos(int x, int y)
{
    Pos = ZRM::fPOINT(static_cast<float>(x), static_cast<float>(y));
    Reset();
}

void JDIALOGEDIT::Reset()
{
    float h = Height();
    float sOk = static_cast<float>(ButtonOk->FrameSize.x * 4);
    float sCancel = static_cast<float>(ButtonCancel->FrameSize.x * 4);
    float by = Pos.y + h / 2 - 20;
    ButtonOk->Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(Pos.x - sOk / 8)), static_cast<float>(static_cast<int>(by)));
    ButtonCancel->Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(Pos.x + sCancel / 8)), static_cast<float>(static_cast<int>(by)));
    TextBox->SetPos(Pos.x - TextBox->Width / 2, Pos.y - TextBox->Height / 2 + 50);
}

} // namespace QOR
