// The video-mode screen and its confirmation: which modes are offered, the choices written
// into the record, the countdown and going back to the mode of entry.
#include "GAME/screens/video_mode.h"

#include <algorithm>
#include <cmath>

#include "GAME/screens/screens_local.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace {

using GAME::screens::Say;

float QuadW(const JSPRITE* s)
{
    return s->Quad.V[3].x - s->Quad.V[0].x;
}

float QuadH(const JSPRITE* s)
{
    return s->Quad.V[1].y - s->Quad.V[0].y;
}

} // namespace

// ---- APPLY_RESOLUTION ----------------------------------------------------------------------

APPLY_RESOLUTION::APPLY_RESOLUTION() : JSPRITE(chWINDOWMINI, 0)
{
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    ButtonCancel = new JBUTTONMAP4(chBUTTON_CANCEL);
    Timer = C_TIME_FOR_RESET_VIDEO_MODE;
    Reset();
}

APPLY_RESOLUTION::~APPLY_RESOLUTION()
{
    delete ButtonOk;
    delete ButtonCancel;
}

void APPLY_RESOLUTION::Reset()
{
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    const float H = QuadH(this);
    ButtonOk->SetPos(static_cast<int>(c.x - QuadW(ButtonOk) / 8), static_cast<int>(c.y + H / 2 - QuadH(ButtonOk) / 4));
    ButtonCancel->SetPos(static_cast<int>(c.x + QuadW(ButtonCancel) / 8),
                         static_cast<int>(c.y + H / 2 - QuadH(ButtonCancel) / 4));
}

int APPLY_RESOLUTION::Update(int, float)
{
    Timer -= Game->GetDt();
    // The countdown comes first: a click in the frame the time runs out keeps nothing.
    if (Timer <= 0) return RESULT_APPLY_VIDEO_MODE;
    if (ButtonOk->Update(0, 0) == 1) return RESULT_OK;
    if (ButtonCancel->Update(0, 0) == 1) return RESULT_APPLY_VIDEO_MODE;
    return RESULT_NONE;
}

int APPLY_RESOLUTION::SecondsShown() const
{
    // Rounded up, so the last second shows 1 rather than 0.
    const int s = static_cast<int>(std::ceil(Timer));
    return s < 1 ? 1 : s;
}

int APPLY_RESOLUTION::Render(int)
{
    JSPRITE::Render(0);
    const int x = static_cast<int>(Pos.x), y = static_cast<int>(Pos.y);
    comix->Align = QOR::JENUM::HOT_SPOT_CENTER;
    comix->Rende(x, y, chTEXT_DIALOG_APPLY_RESOLUTION);
    comix->Render(x, static_cast<int>(y + comix->LineHeight * 1.2f), "%i", SecondsShown());
    ButtonOk->Render(0);
    ButtonCancel->Render(0);
    return 1;
}

namespace GAME {

// ---- CHEBOX_TEXT ---------------------------------------------------------------------------

CHEBOX_TEXT::CHEBOX_TEXT(std::string text, QOR::JFONT* font) : Font(font), Text(std::move(text)), Pos(0, 0)
{
    Box = new JBUTTONCHK(chPTNS_GM_CHBOX);
    Box->SetPos(0, 0);
}

CHEBOX_TEXT::~CHEBOX_TEXT()
{
    delete Box;
}

void CHEBOX_TEXT::SetPos(int x, int y)
{
    Pos = ZRM::iPOINT(x, y);
    Box->SetPos(x, y);
}

int CHEBOX_TEXT::Update()
{
    return Box->Update(0, 0);
}

void CHEBOX_TEXT::Render()
{
    Box->Render(0);
    Font->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
    Font->Rende(Pos.x + 30, CaptionY(), Text.c_str());
}

int CHEBOX_TEXT::CaptionY() const
{
    // NOTE: lines run down from the first; the desktop's caption (a line break, the word, then
    // the size) would otherwise stand below its box.
    const int breaks = static_cast<int>(std::count(Text.begin(), Text.end(), '\n'));
    return Pos.y - breaks * Font->LineHeight / 2;
}

bool CHEBOX_TEXT::Ticked() const
{
    return Box->Checked != 0;
}

void CHEBOX_TEXT::SetTicked(bool on)
{
    Box->Checked = on ? 1 : 0;
}

// ---- PUZZLE_RESOLUTION ---------------------------------------------------------------------

PUZZLE_RESOLUTION::PUZZLE_RESOLUTION(QOR::JFONT* font, PUZZLE_PLAYER_PROFILE* settings) : JSPRITE(chSTBACK, 0)
{
    Say("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() ");
    Settings = settings;
    Saved = PUZZLE_PLAYER_PROFILE();
    Saved.Screen = settings->Screen;
    Saved.Full = settings->Full;
    Font = font;

    BoxFullScreen = new CHEBOX_TEXT(chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN, font);
    Box1024x768 = new CHEBOX_TEXT(chTEXT_DIALOG_SELECT_RESOLUTION_XGA, font);
    // A windowed mode is offered only when the desktop is larger in both directions.
    const ZRM::iPOINT desk = Game->SystemRes;
    Box1440x900 = desk.x > 1440 && desk.y > 900 ? new CHEBOX_TEXT(chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR, font)
                                                : nullptr;
    Box1920x1080 = desk.x > 1920 && desk.y > 1080 ? new CHEBOX_TEXT(chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD, font)
                                                  : nullptr;
    const std::string system = std::string(chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM) + "\n(" +
                               std::to_string(desk.x) + "x" + std::to_string(desk.y) + ")";
    BoxDesktop = new CHEBOX_TEXT(system, font);
    Back = new JSPRITE(chRESOLUTION_FON, 0);
    ButtonOk = new BUTTONACT(chBUTTON_OK, static_cast<void (*)()>(nullptr));
    ButtonCancel = new JBUTTONMAP4(chBUTTON_CANCEL);

    ChangeResolution(settings->Screen);
    BoxFullScreen->SetTicked(settings->Full);
    Apply = nullptr;
    Reset();
    Say("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() OK");
}

PUZZLE_RESOLUTION::~PUZZLE_RESOLUTION()
{
    delete ButtonOk;
    delete ButtonCancel;
    delete Box1024x768;
    delete Box1440x900;
    delete Box1920x1080;
    delete BoxDesktop;
    delete BoxFullScreen;
    delete Back;
    delete Apply;
}

void PUZZLE_RESOLUTION::DeselectAllResolution()
{
    for (CHEBOX_TEXT* b : {Box1024x768, Box1440x900, Box1920x1080, BoxDesktop})
        if (b) b->SetTicked(false);
}

void PUZZLE_RESOLUTION::ChangeResolution(int code)
{
    DeselectAllResolution();
    switch (code) {
    case QOR::JENUM::SCREEN_RES_1440X900:
        if (Box1440x900) Box1440x900->SetTicked(true);
        break;
    case QOR::JENUM::SCREEN_RES_1920X1080:
        if (Box1920x1080) Box1920x1080->SetTicked(true);
        break;
    case QOR::JENUM::SCREEN_RES_1024X768: Box1024x768->SetTicked(true); break;
    default: BoxDesktop->SetTicked(true); break;
    }
}

void PUZZLE_RESOLUTION::Reset()
{
    const ZRM::iPOINT c = Game->Middle;
    const int x = c.x, y = c.y;
    SetPos(x, y);
    const float H = QuadH(this);
    BoxFullScreen->SetPos(x - 250, y + 90);
    Box1024x768->SetPos(x + 100, y + 20);
    if (Box1440x900) Box1440x900->SetPos(x + 100, y - 50);
    if (Box1920x1080) Box1920x1080->SetPos(x + 100, y - 120);
    BoxDesktop->SetPos(x + 100, y + 90);
    Back->SetPos(x - 140, y - 70);
    const int by = static_cast<int>(y + H * BUTTONSOKANDCANCELINDENTY);
    ButtonOk->SetPos(static_cast<int>(x - QuadW(ButtonOk) / 8), by);
    ButtonCancel->SetPos(static_cast<int>(x + QuadW(ButtonCancel) / 8), by);
    if (Apply) Apply->Reset();
}

int PUZZLE_RESOLUTION::Update(int, float)
{
    if (Apply) {
        const int rc = Apply->Update(0, 0);
        if (rc == RESULT_APPLY_VIDEO_MODE) {
            Settings->Screen = Saved.Screen;
            Settings->Full = Saved.Full;
            delete Apply;
            Apply = nullptr;
            ChangeResolution(Settings->Screen);
            BoxFullScreen->SetTicked(Settings->Full);
            return RESULT_APPLY_VIDEO_MODE;
        }
        if (rc == RESULT_OK) {
            delete Apply;
            Apply = nullptr;
            // Closes the screen with the new mode kept in the record.
            return RESULT_CANCEL;
        }
        return RESULT_NONE;
    }

    struct Mode {
        CHEBOX_TEXT* box;
        int code;
    };
    for (Mode m : {Mode{Box1024x768, QOR::JENUM::SCREEN_RES_1024X768}, {Box1440x900, QOR::JENUM::SCREEN_RES_1440X900},
                   {Box1920x1080, QOR::JENUM::SCREEN_RES_1920X1080}}) {
        if (!m.box || m.box->Update() != 1) continue;
        // A click never leaves the mode boxes all empty.
        DeselectAllResolution();
        m.box->SetTicked(true);
        Settings->Screen = m.code;
    }
    if (BoxDesktop->Update() == 1) {
        DeselectAllResolution();
        BoxDesktop->SetTicked(true);
        BoxFullScreen->SetTicked(true);
        Settings->Screen = QOR::JENUM::SCREEN_RES_DESKTOP;
        Settings->Full = true;
    }
    // The desktop's own mode is always full screen: the box does not react while it is chosen.
    if (!BoxDesktop->Ticked() && BoxFullScreen->Update() == 1) {
        Settings->Full = BoxFullScreen->Ticked();
        return RESULT_FULL_SCREEN;
    }
    if (ButtonOk->Update(0, 0) == 1 || screens::EnterPressed()) {
        QOR::PlaySound(eButton);
        if (Settings->Screen == Saved.Screen && Settings->Full == Saved.Full) return RESULT_OK;
        screens::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
        Apply = new APPLY_RESOLUTION;
        screens::ClearPack();
        return RESULT_APPLY_VIDEO_MODE;
    }
    if (ButtonCancel->Update(0, 0) == 1 || screens::EscapePressed()) {
        QOR::PlaySound(eButton);
        Settings->Screen = Saved.Screen;
        Settings->Full = Saved.Full;
        return RESULT_CANCEL;
    }
    return RESULT_NONE;
}

int PUZZLE_RESOLUTION::Render(int)
{
    JSPRITE::Render(0);
    Back->Render(0);
    big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    big->Align = QOR::JENUM::HOT_SPOT_CENTER;
    big->Rende(static_cast<int>(Pos.x), static_cast<int>(Pos.y - 230), chTEXT_DIALOG_SELECT_RESOLUTION_HEADER);
    for (CHEBOX_TEXT* b : {Box1024x768, Box1440x900, Box1920x1080, BoxDesktop, BoxFullScreen})
        if (b) b->Render();
    ButtonOk->Render(0);
    ButtonCancel->Render(0);
    if (Apply) Apply->Render(0);
    return 0;
}

} // namespace GAME
