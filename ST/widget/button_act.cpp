// BUTTONACT: a four-frame button that calls back on a click, plays a sound when the pointer
// comes onto it and shows a tooltip after hovering. Tooltips are drawn by the owner after
// everything else (RenderTip), so that they lie on top.
#include "ST/widget/button.h"

#include "ST/font/font.h"
#include "ST/render/render.h"
#include "ST/sound/sound.h"
#include "ST/widget/widget_local.h"

BUTTONACT::BUTTONACT(char const* strip, void (*callback)()) : JBUTTONMAP4(strip)
{
    InitAct();
    Callback = callback;
}

BUTTONACT::BUTTONACT(char const* strip, void (*callback)(void*), void* data) : JBUTTONMAP4(strip)
{
    InitAct();
    CallbackData = callback;
    Data = data;
}

void BUTTONACT::InitAct()
{
    Callback = nullptr;
    CallbackData = nullptr;
    Data = nullptr;
    Activate(true);
    OverSound = nullptr;
    TipFont = nullptr;
    OverPlayed = false;
    TipShown = false;
    TipTimer = 0;
    TipBackColor = 0x88000000u;
    TipBorderColor = 0xFFFFCC00u;
}

void BUTTONACT::Shershe()
{
    QOR::PlaySound(OverSound);
    OverPlayed = true;
}

int BUTTONACT::Update(int, float)
{
    if (!TipText.empty() && TipFont) {
        // State is still what the previous frame left.
        if (State == 1) {
            TipTimer += QOR::widget::GameDt();
            if (TipTimer > 0) {
                TipShown = true;
                TipTimer = 0;
            }
        } else {
            TipShown = false;
        }
    }
    int r = JBUTTONMAP4::Update(0, 0);
    if (State != 1) NoShershe();
    else if (!OverPlayed) Shershe();
    if (r == 1) {
        // NOTE: a disabled button still calls back; owners that want it inert skip Update.
        if (Callback) Callback();
        if (CallbackData) CallbackData(Data);
        return 1;
    }
    return 0;
}

int BUTTONACT::Render(int)
{
    JSPRITE::Render(0);
    return 0;
}

void BUTTONACT::RenderTip()
{
    if (!TipShown || !TipFont) return;
    int half = TipFont->GetStringLenght(TipText.c_str()) / 2;
    float h = FrameSize.y * Scale.y;
    float t = Pos.y - h / 2;
    int L = TipFont->LineHeight;
    float x1 = static_cast<float>(static_cast<int>(Pos.x - half) - 5);
    float y1 = static_cast<float>(static_cast<int>(t - 0.7f * L));
    float x2 = static_cast<float>(static_cast<int>(Pos.x + half + 8) + 5);
    float y2 = static_cast<float>(static_cast<int>(t + 0.9f * L));
    Gfx->RenderBox(x1, y1, x2, y2, TipBorderColor, TipBackColor);
    TipFont->Align = 0;
    // The tooltip is a settings text, never a format.
    TipFont->Rende(static_cast<int>(Pos.x), static_cast<int>(t), TipText.c_str());
}
