// Sliders with a step button at each end: QOR::JSLIDER_E for the settings screens and the
// piece-count strip, JVSLIDER_E as the scroll bar of the lists. The end caps do not react.
#include "ST/widget/slider.h"

#include "ST/input/input.h"
#include "ST/widget/button.h"

namespace QOR {

JSLIDER_E::JSLIDER_E(char const* strip, char const* minus, char const* plus) : JSLIDER(strip)
{
    ButtonMinus = new JBUTTONMAP4(minus);
    ButtonPlus = new JBUTTONMAP4(plus);
}

JSLIDER_E::~JSLIDER_E()
{
    delete ButtonMinus;
    delete ButtonPlus;
}

int JSLIDER_E::Update(int, float)
{
    int drag = DragStep(false);
    if (drag >= 0) return drag;
    Dragging = false;
    if (ButtonMinus->Update(0, 0) == 1) return Step(false, false, false);
    if (ButtonPlus->Update(0, 0) == 1) return Step(false, true, false);
    return 0;
}

int JSLIDER_E::Render(int)
{
    JSLIDER::Render(0);
    ButtonMinus->Render(0);
    ButtonPlus->Render(0);
    return 0;
}

void JSLIDER_E::PlaceButtons()
{
    int wm = ButtonMinus->FrameSize.x, wp = ButtonPlus->FrameSize.x;
    ButtonMinus->Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(PosX - wm / 8)),
                                   static_cast<float>(static_cast<int>(PosY)));
    ButtonPlus->Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(PosX + Length + wp / 4)),
                                  static_cast<float>(static_cast<int>(PosY)));
}

void JSLIDER_E::SetPos(float x, float y)
{
    PosX = x;
    PosY = y;
    PlaceKnob(false);
    KnobY = y;
    PlaceButtons();
}

void JSLIDER_E::SetTotalSize(float length)
{
    Length = length;
    PlaceButtons();
}

} // namespace QOR

JVSLIDER_E::JVSLIDER_E(char const* strip, char const* minus, char const* plus) : QOR::JVSLIDER(strip)
{
    ButtonMinus = new JBUTTONMAP4(minus);
    ButtonPlus = new JBUTTONMAP4(plus);
}

JVSLIDER_E::~JVSLIDER_E()
{
    delete ButtonMinus;
    delete ButtonPlus;
}

int JVSLIDER_E::Update(int, float)
{
    int drag = DragStep(true);
    if (drag >= 0) {
        ButtonMinus->SetState(0);
        ButtonPlus->SetState(0);
        return drag;
    }
    Dragging = false;
    if (ButtonMinus->Update(0, 0) == 1) return Step(true, false, true);
    if (ButtonPlus->Update(0, 0) == 1) return Step(true, true, true);
    return 0;
}

int JVSLIDER_E::Render(int)
{
    // A scroll bar with nothing to scroll stays hidden.
    if (Max <= 0) return 0;
    QOR::JVSLIDER::Render(0);
    ButtonMinus->Render(0);
    ButtonPlus->Render(0);
    return 0;
}

void JVSLIDER_E::PlaceButtons()
{
    int wm = ButtonMinus->FrameSize.x, wp = ButtonPlus->FrameSize.x;
    ButtonMinus->Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(PosX)),
                                   static_cast<float>(static_cast<int>(PosY - wm / 8)));
    ButtonPlus->Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(PosX)),
                                  static_cast<float>(static_cast<int>(PosY + Length + wp / 4)));
}

void JVSLIDER_E::SetPos(float x, float y)
{
    PosX = x;
    PosY = y;
    PlaceKnob(true);
    KnobX = x;
    PlaceButtons();
}

void JVSLIDER_E::SetTotalSize(float length)
{
    Length = length;
    PlaceButtons();
}
