// Button widgets on JSPRITE: JBUTTON (press over a picture), JBUTTONMAP4 (click on a four-frame
// strip: normal, hover, pressed, disabled), JBUTTONCHK (two-frame check box) and BUTTONACT (a
// JBUTTONMAP4 that calls back, plays a hover sound and shows a tooltip). Owners call
// Update(0, 0) once per frame and act on its result, then Render(0). They poll the game's
// input; fonts and sounds they are given are borrowed.
#pragma once

#include <cstdint>
#include <string>

#include "ST/sprite/sprite.h"

namespace QOR {
class ST_INPUT;
class ST_A;
class JFONT;
}

class JBUTTON : public JSPRITE {
public:
    QOR::ST_INPUT* Input;
    int HitW;
    int HitH;

    explicit JBUTTON(char const* image);
    explicit JBUTTON(uint32_t texture);

    // 1 left press, 2 right press (this frame, pointer over the button), else 0.
    int Update(int, float) override;
    void SetSizePix(int w, int h);
    bool IsMouseInButton();
    float HowFar(int x, int y);
    float HowFarPsnt(int x, int y);
    using JSPRITE::SetSize;
    void SetSize(float s) { SetSize(s, s); }
    void Move(float dx, float dy);
};

class JBUTTONMAP4 : public JSPRITE {
public:
    ZRM::iPOINT FrameSize;
    bool Active;
    bool Armed;
    int State;   // 0 normal, 1 hover, 2 pressed, 3 disabled
    QOR::ST_INPUT* Input;

    explicit JBUTTONMAP4(char const* strip);

    // 1 on a click: left press inside, then release inside without leaving. A disabled
    // button still reports its click; Active only picks the picture.
    int Update(int, float) override;
    void SetSize(float sx, float sy) override;
    void SetSize(float s) { SetSize(s, s); }
    int GetW();
    void Activate(bool on);
    int GetState() { return State; }
    void SetState(int s);

protected:
    void ShowFrame(int f);
};

class JBUTTONCHK : public JSPRITE {
public:
    int Checked;
    int Radius;
    QOR::ST_INPUT* Input;
    bool DrawBox;

    explicit JBUTTONCHK(char const* strip);

    // 1 when a left press within Radius toggled it.
    int Update(int, float) override;
    int Render(int) override;
    int GetState() { return Checked; }
};

class BUTTONACT : public JBUTTONMAP4 {
public:
    QOR::ST_A* OverSound;
    QOR::JFONT* TipFont;
    bool OverPlayed;
    void (*Callback)();
    void (*CallbackData)(void*);
    void* Data;
    float TipTimer;
    std::string TipText;   // UTF-8, drawn verbatim
    bool TipShown;
    uint32_t TipBackColor;
    uint32_t TipBorderColor;

    BUTTONACT(char const* strip, void (*callback)());
    BUTTONACT(char const* strip, void (*callback)(void*), void* data);

    int Update(int, float) override;
    int Render(int) override;
    void RenderTip();
    void SetOver(QOR::ST_A* sound) { OverSound = sound; }
    void Shershe();
    void NoShershe() { OverPlayed = false; }

private:
    void InitAct();
};
