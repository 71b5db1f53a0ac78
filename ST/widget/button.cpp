// JBUTTON, JBUTTONMAP4 and JBUTTONCHK: hit tests and frame selection on top of the sprite.
#include "ST/widget/button.h"

#include <cmath>

#include "ST/input/input.h"
#include "ST/render/render.h"
#include "ST/widget/widget_local.h"

using QOR::widget::GameInput;

JBUTTON::JBUTTON(char const* image) : JSPRITE(image, 0)
{
    Input = GameInput();
    HitW = static_cast<int>(Width());
    HitH = static_cast<int>(Height());
}

JBUTTON::JBUTTON(uint32_t texture) : JSPRITE(texture)
{
    Input = GameInput();
    HitW = Gfx->GetTextureW(texture);
    HitH = Gfx->GetTextureH(texture);
}

bool JBUTTON::IsMouseInButton()
{
    int left = static_cast<int>(Pos.x - (HitW / 2) * Scale.x);
    int top = static_cast<int>(Pos.y - (HitH / 2) * Scale.y);
    int w = static_cast<int>(HitW * Scale.x);
    int h = static_cast<int>(HitH * Scale.y);
    return Input->IsMouseInFrame(left, top, w, h);
}

int JBUTTON::Update(int, float)
{
    if (!IsMouseInButton()) return 0;
    if (Input->Lkm() == 1) return 1;
    if (Input->Rkm() == 1) return 2;
    return 0;
}

void JBUTTON::SetSizePix(int w, int h)
{
    HitW = w;
    HitH = h;
    JSPRITE::SetSizePix(w, h);
}

float JBUTTON::HowFar(int x, int y)
{
    return std::hypot(Pos.x - x, Pos.y - y);
}

float JBUTTON::HowFarPsnt(int x, int y)
{
    return HitH ? HowFar(x, y) / HitH : 0.0f;
}

void JBUTTON::Move(float dx, float dy)
{
    Pos.x += dx;
    Pos.y += dy;
}

JBUTTONMAP4::JBUTTONMAP4(char const* strip) : JSPRITE(strip, 0)
{
    FrameSize = ZRM::iPOINT(Gfx->LastTexW / 4, Gfx->LastTexH);
    Active = true;
    Armed = false;
    State = 1;
    Input = GameInput();
    // The quad keeps the whole strip; a quarter of it is drawn.
    Scale = ZRM::fPOINT(0.25f, 1.0f);
    ShowFrame(0);
}

void JBUTTONMAP4::ShowFrame(int f)
{
    SetTexelCoord(f * 0.25f, 0.0f, f * 0.25f + 0.25f, 1.0f);
}

int JBUTTONMAP4::Update(int, float)
{
    State = 0;
    int left = static_cast<int>(Pos.x - FrameSize.x / 2);
    int top = static_cast<int>(Pos.y - FrameSize.y / 2);
    if (Input->IsMouseInFrame(left, top, FrameSize.x, FrameSize.y)) {
        // NOTE: the click frame keeps the pressed picture and Armed; the next Update clears them.
        if (Armed && Input->Lkm() == -1) return 1;
        State = 1;
        if (Input->Lkm() == 1) {
            State = 2;
            Armed = true;
        } else if (Armed && Input->Lkm() != 0) {
            State = 2;
        } else {
            Armed = false;
        }
    } else {
        // Leaving while held cancels the click for good.
        Armed = false;
    }
    if (!Active) State = 3;
    ShowFrame(State);
    return 0;
}

void JBUTTONMAP4::SetSize(float sx, float sy)
{
    Scale = ZRM::fPOINT(sx * 0.25f, sy);
}

int JBUTTONMAP4::GetW()
{
    return static_cast<int>(Width() / 4);
}

void JBUTTONMAP4::Activate(bool on)
{
    Active = on;
    State = on ? 0 : 3;
    ShowFrame(State);
}

void JBUTTONMAP4::SetState(int s)
{
    State = s;
    ShowFrame(s);
}

JBUTTONCHK::JBUTTONCHK(char const* strip) : JSPRITE(strip, 0)
{
    Checked = 0;
    Radius = ImageSize.y / 2;
    Input = GameInput();
    DrawBox = true;
    Scale = ZRM::fPOINT(0.5f, 1.0f);
}

int JBUTTONCHK::Update(int, float)
{
    if (Input->IsMouseNear(Pos.x, Pos.y, static_cast<float>(Radius)) && Input->Lkm() == 1) {
        Checked = 1 - Checked;
        return 1;
    }
    return 0;
}

int JBUTTONCHK::Render(int)
{
    if (DrawBox || !Checked) {
        SetTexelCoord(0.0f, 0.0f, 0.5f, 1.0f);
        RenderMe(Pos.x, Pos.y, Scale.x, Scale.y, Angle, HotSpot.x, HotSpot.y);
    }
    if (Checked) {
        SetTexelCoord(0.5f, 0.0f, 1.0f, 1.0f);
        RenderMe(Pos.x, Pos.y, Scale.x, Scale.y, Angle, HotSpot.x, HotSpot.y);
    }
    return 0;
}
