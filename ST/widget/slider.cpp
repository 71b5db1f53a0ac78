// The plain sliders: value mappings, knob drag, cap presses and drawing of the four pieces.
#include "ST/widget/slider.h"

#include <algorithm>
#include <cstdio>

#include "ST/input/input.h"
#include "ST/render/render.h"
#include "ST/widget/widget_local.h"

namespace QOR {

float SliderValueFromPercent(float min, float max, float percent)
{
    return min + (max - min) / 100 * percent;
}

float SliderPercentFromValue(float min, float max, float value)
{
    // An empty range has no percentage; the knob then rests at the start.
    if (max == min) return 0;
    return 100 / (max - min) * (value - min);
}

float SliderKnobFromPercent(float start, float texW, float length, float percent)
{
    float span = length - texW / 4;
    return start + texW / 8 + percent * span / 100;
}

float SliderPercentFromKnob(float start, float texW, float length, float knob)
{
    float span = length - texW / 4;
    if (span <= 0) return 0;
    return (knob - start - texW / 8) / (span / 100);
}

JSLIDER_BASE::JSLIDER_BASE(char const* strip) : JSPRITE(strip, 0)
{
    TexW = static_cast<float>(Gfx->GetTextureW(Quad.Texture));
    TexH = static_cast<float>(Gfx->GetTextureH(Quad.Texture));
    PosX = 100;
    PosY = 100;
    Length = TexW / 4 + 100;
    Min = 0;
    Max = 100;
    Percent = 0;
    Value = Min;
    PrevPercent = 0;
    Dragging = false;
    KnobX = PosX + TexW / 8;
    KnobY = PosY;
    KnobRadius = TexH / 2;
    Input = widget::GameInput();
}

void JSLIDER_BASE::PlaceKnob(bool vertical)
{
    if (vertical) KnobY = SliderKnobFromPercent(PosY, TexW, Length, Percent);
    else KnobX = SliderKnobFromPercent(PosX, TexW, Length, Percent);
}

int JSLIDER_BASE::DragStep(bool vertical)
{
    float& knob = vertical ? KnobY : KnobX;
    if (Input->IsMouseNear(KnobX, KnobY, KnobRadius) && Input->Lkm() == 1) Dragging = true;
    // The release frame is still a drag step.
    if (!Dragging || Input->Lkm() == 0) return -1;
    float start = vertical ? PosY : PosX;
    float t = TexW / 8;
    float mouse = static_cast<float>(vertical ? Input->GetMouseY() : Input->GetMouseX());
    PrevPercent = Percent;
    knob = std::min(std::max(mouse, start + t), start + Length - t);
    Percent = SliderPercentFromKnob(start, TexW, Length, knob);
    Value = SliderValueFromPercent(Min, Max, Percent);
    if (Value > Max) Value = Max;
    return Percent != PrevPercent ? 1 : 0;
}

int JSLIDER_BASE::Step(bool vertical, bool plus, bool log)
{
    char const* sign = plus ? "++" : "--";
    if (log) std::printf("%sb v=%g rv=%g\n", sign, Percent, Value);
    if (plus ? !(Value < Max) : !(Value > Min)) return 0;
    Value += plus ? 1 : -1;
    if (log) std::printf("%sa v=%g rv=%g\n", sign, Percent, Value);
    Percent = SliderPercentFromValue(Min, Max, Value);
    float start = vertical ? PosY : PosX;
    float t = TexW / 8;
    float knob = SliderKnobFromPercent(start, TexW, Length, Percent);
    // Only the knob is held on the travel; the value may pass the range by a step.
    knob = plus ? std::min(knob, start + Length - t) : std::max(knob, start + t);
    (vertical ? KnobY : KnobX) = knob;
    return 1;
}

JSLIDER::JSLIDER(char const* strip) : JSLIDER_BASE(strip)
{
    std::printf("sliderX = %g\n", KnobX);
}

JSLIDER::~JSLIDER()
{
    std::printf("jslider delete\n");
}

int JSLIDER::Update(int, float)
{
    int drag = DragStep(false);
    if (drag >= 0) return drag;
    Dragging = false;
    if (Input->Lkm() != 1) return 0;
    if (Input->IsMouseNear(PosX, PosY, TexH / 2)) return Step(false, false, true);
    if (Input->IsMouseNear(PosX + Length, PosY, TexH / 2)) return Step(false, true, true);
    return 0;
}

int JSLIDER::SetMax(int max)
{
    Max = static_cast<float>(max);
    return 1;
}

int JSLIDER::SetMin(int min)
{
    Min = static_cast<float>(min);
    Value = Min;
    return 1;
}

int JSLIDER::SetValue(int percent)
{
    Percent = static_cast<float>(percent);
    Value = SliderValueFromPercent(Min, Max, Percent);
    PlaceKnob(false);
    return 0;
}

int JSLIDER::Render(int)
{
    float t = TexW / 8;
    float span = Length - TexW / 4;
    struct Piece { float x; float w; };
    Piece const pieces[4] = {
        {PosX + TexW / 2 - t, TexW / 4},
        {PosX + TexW / 2 - t + TexW / 4, span},
        {PosX + Length - t + TexW / 2, TexW / 4},
        {KnobX + TexW / 2 - t, TexW / 4},
    };
    for (int n = 0; n < 4; ++n) {
        SetTexelCoord(n * 0.25f, 0.0f, n * 0.25f + 0.25f, 1.0f);
        float y = n == 3 ? KnobY : PosY;
        Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(pieces[n].x)), static_cast<float>(static_cast<int>(y)));
        SetSizePix(static_cast<int>(pieces[n].w), static_cast<int>(TexH));
        JSPRITE::Render(0);
    }
    return 0;
}

JVSLIDER::JVSLIDER(char const* strip) : JSLIDER_BASE(strip)
{
    KnobX = PosX;
    KnobY = PosY + TexW / 8;
}

int JVSLIDER::Update(int, float)
{
    int drag = DragStep(true);
    if (drag >= 0) return drag;
    Dragging = false;
    if (Input->Lkm() != 1) return 0;
    if (Input->IsMouseNear(PosX, PosY, TexH / 2)) return Step(true, false, true);
    if (Input->IsMouseNear(PosX, PosY + Length, TexH / 2)) return Step(true, true, true);
    return 0;
}

int JVSLIDER::SetMax(int max)
{
    Max = static_cast<float>(max);
    return 0;
}

int JVSLIDER::SetMaxMin(int min, int max)
{
    Min = static_cast<float>(min);
    Max = static_cast<float>(max);
    Value = Min;
    return 0;
}

int JVSLIDER::SetValue(int value)
{
    Value = static_cast<float>(value);
    Percent = SliderPercentFromValue(Min, Max, Value);
    PlaceKnob(true);
    return 0;
}

int JVSLIDER::Render(int)
{
    float t = TexW / 8;
    float span = Length - TexW / 4;
    struct Piece { float x, y, h; };
    Piece const pieces[4] = {
        {PosX, PosY + TexW / 2 - t, TexW / 4},
        {PosX, PosY + TexW / 2 - t + TexW / 4, span},
        {PosX, PosY + Length - t + TexW / 2, TexW / 4},
        {KnobX, KnobY + TexW / 2 - t, TexW / 4},
    };
    for (int n = 0; n < 4; ++n) {
        SetTexelCoord(n * 0.25f, 0.0f, n * 0.25f + 0.25f, 1.0f);
        Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(pieces[n].x)),
                          static_cast<float>(static_cast<int>(pieces[n].y)));
        // The piece's length runs along the quad's width and is turned onto the y axis.
        SetSizePix(static_cast<int>(pieces[n].h), static_cast<int>(TexH));
        RenderMe(Pos.x, Pos.y, 1.0f, 1.0f, 1.5707964f, HotSpot.x, HotSpot.y);
    }
    return 0;
}

} // namespace QOR
