// Sliders drawn from one strip of four equal pieces (first cap, track, second cap, knob):
// QOR::JSLIDER (horizontal) and QOR::JVSLIDER (vertical) with cap presses, and their _E forms
// with a JBUTTONMAP4 step button at each end. Percent is the knob position along the travel,
// Value the real value between Min and Max. Update returns 1 when the value changed.
// NOTE: steps move Value by exactly 1 and do not clamp it to [Min, Max], only the knob.
#pragma once

#include "ST/sprite/sprite.h"

namespace QOR {
class ST_INPUT;
}
class JBUTTONMAP4;

namespace QOR {

// The two mappings of a slider; span = Length - TexW / 4. An empty span or range maps to 0 %.
float SliderValueFromPercent(float min, float max, float percent);
float SliderPercentFromValue(float min, float max, float value);
float SliderKnobFromPercent(float start, float texW, float length, float percent);
float SliderPercentFromKnob(float start, float texW, float length, float knob);

// Fields shared by both directions, in their order.
class JSLIDER_BASE : public JSPRITE {
public:
    float PosX;
    float PosY;
    float Length;
    float Min;
    float Max;
    float Percent;
    float Value;
    float PrevPercent;
    bool Dragging;
    float TexW, TexH;
    float KnobX, KnobY;
    float KnobRadius;
    ST_INPUT* Input;

    explicit JSLIDER_BASE(char const* strip);
    int Message(int) override { return 1; }

protected:
    // The knob drag of one frame: -1 when not dragging, else 1 changed / 0 unchanged.
    int DragStep(bool vertical);
    // Value - 1 (minus) or + 1 with the knob kept on the travel; 1 when it moved.
    int Step(bool vertical, bool plus, bool log);
    void PlaceKnob(bool vertical);
};

class JSLIDER : public JSLIDER_BASE {
public:
    explicit JSLIDER(char const* strip);
    ~JSLIDER();

    int Update(int, float) override;
    int Render(int) override;
    int SetMax(int max);
    int SetMin(int min);
    int SetValue(int percent);   // a percentage
    float GetValue() { return Value; }
};

class JVSLIDER : public JSLIDER_BASE {
public:
    explicit JVSLIDER(char const* strip);

    int Update(int, float) override;
    int Render(int) override;
    int SetMax(int max);
    int SetMaxMin(int min, int max);
    int SetValue(int value);     // a value, not a percentage
    int GetValue() { return static_cast<int>(Value); }
};

class JSLIDER_E : public JSLIDER {
public:
    JBUTTONMAP4* ButtonMinus;
    JBUTTONMAP4* ButtonPlus;

    JSLIDER_E(char const* strip, char const* minus, char const* plus);
    ~JSLIDER_E();

    int Update(int, float) override;
    int Render(int) override;
    void SetPos(float x, float y);
    void SetTotalSize(float length);

private:
    void PlaceButtons();
};

} // namespace QOR

class JVSLIDER_E : public QOR::JVSLIDER {
public:
    JBUTTONMAP4* ButtonMinus;
    JBUTTONMAP4* ButtonPlus;

    JVSLIDER_E(char const* strip, char const* minus, char const* plus);
    ~JVSLIDER_E();

    int Update(int, float) override;
    int Render(int) override;   // nothing while Max <= 0
    void SetPos(float x, float y);
    void SetTotalSize(float length);

private:
    void PlaceButtons();
};
