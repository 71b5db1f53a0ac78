// The piece-count strip: construction, layout, the frame's input and drawing.
#include "GAME/screens/count_strip.h"

#include <algorithm>

#include "GAME/screens/screens_local.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/sound/sound.h"
#include "ST/widget/widget.h"

namespace {

// Only the top third of the window picture makes the strip.
constexpr float kPanelPart = 0.333f;

QOR::JSLIDER_E* MakeSlider()
{
    return new QOR::JSLIDER_E(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
}

int QuadWidth(const JSPRITE* s)
{
    return static_cast<int>(s->Quad.V[3].x - s->Quad.V[0].x);
}

int QuadHeight(const JSPRITE* s)
{
    return static_cast<int>(s->Quad.V[1].y - s->Quad.V[0].y);
}

// The screen's wooden frame covers the outer 32 pixels of the bottom edge, over the strip;
// the parts keep a few pixels more from it and from each other.
constexpr float kFrameBand = 32.0f;
constexpr float kGap = 4.0f;

// Half the height of a slider's row: its track or its step buttons, the taller.
float TrackHalf(const QOR::JSLIDER_E* s)
{
    return 0.5f * std::max(s->TexH, static_cast<float>(s->ButtonMinus->ImageSize.y));
}

float CaptionHeight()
{
    return comix ? static_cast<float>(comix->GetStringHeight("0")) : 20.0f;
}


} // namespace

PUZZLE_IMG_HCANGE_SCREEN::PUZZLE_IMG_HCANGE_SCREEN()
{
    GAME::screens::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    ButtonCancel = new JBUTTONMAP4(chBUTTON_CANCEL);
    CountSlider = MakeSlider();
    CountSlider->SetMin(3);
    CountSlider->SetMax(15);
    DistortSlider = MakeSlider();
    RotationBox = new JBUTTONCHK(chPTNS_GM_CHBOX_ROT);
    RotationBox->DrawBox = false;
    Panel = new JSPRITE(chSTBACK, 0);
    Panel->SetSizePix(Panel->ImageSize.x, static_cast<int>(Panel->ImageSize.y * kPanelPart));
    Panel->SetTexelCoord(0.0f, 0.0f, 1.0f, kPanelPart);
    Panel->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    RotationLabel = new JSPRITE(chROTATION_TEXT, 0);
    GAME::screens::ClearPack();
    Reset();
}

PUZZLE_IMG_HCANGE_SCREEN::~PUZZLE_IMG_HCANGE_SCREEN()
{
    delete Panel;
    delete CountSlider;
    delete DistortSlider;
    delete RotationBox;
    delete ButtonOk;
    delete ButtonCancel;
    delete RotationLabel;
}

void PUZZLE_IMG_HCANGE_SCREEN::Reset()
{
    const int W = Game->GetScreenWidth(), H = Game->GetScreenHeight();
    const int pw = QuadWidth(Panel), ph = QuadHeight(Panel);
    const float e = H - 0.5f * ph;
    const float s = static_cast<float>(QuadHeight(CountSlider));
    const int h = QuadHeight(ButtonOk);

    // NOTE: the rows lie as high as the pictures' own sizes need: at the strip's usual rows
    // (75 and 45 below its middle) OK, Cancel and the count slider sat half under the frame,
    // and each caption on the track below it.
    const float bottom = H - kFrameBand - kGap;
    const int buttonY = std::min(static_cast<int>(e + 30 + 45), static_cast<int>(bottom - h / 2));
    const float row = 2 * TrackHalf(CountSlider) + CaptionHeight() + 2 * kGap;
    const float countY = std::min(e + 0.7f * s + 30 + 15, bottom - TrackHalf(CountSlider));
    Panel->SetPos(W / 2, H - ph / 2);
    ButtonOk->SetPos(W / 2 + pw / 4 + 50, buttonY);
    ButtonCancel->SetPos(static_cast<int>(W / 2 + pw / 4 + h + 50), buttonY);
    CountSlider->SetPos(W / 2 - 0.4f * pw, countY);
    CountSlider->SetTotalSize(0.45f * pw);
    DistortSlider->SetPos(W / 2 - 0.4f * pw, std::min(e - 0.7f * s + 30 + 30, countY - row));
    DistortSlider->SetTotalSize(0.45f * pw);
    RotationBox->SetPos(W / 2 + pw / 8 + 30, static_cast<int>(e + 30 - 13));
    RotationLabel->SetPos(static_cast<int>(RotationBox->Pos.x), static_cast<int>(RotationBox->Pos.y) - 23);
    RotationLabel->CalculateHotSpot(QOR::JENUM::HOT_SPOT_RIGHT_BOTTOM);
}

int PUZZLE_IMG_HCANGE_SCREEN::Update()
{
    if (ButtonOk->Update(0, 0) == 1 || GAME::screens::EnterPressed()) return RESULT_OK;
    if (ButtonCancel->Update(0, 0) == 1 || GAME::screens::EscapePressed()) {
        QOR::PlaySound(eButton);
        return RESULT_CANCEL;
    }
    // The first widget that changed ends the frame; the later ones wait for the next.
    if (CountSlider->Update(0, 0) || DistortSlider->Update(0, 0) || RotationBox->Update(0, 0)) return RESULT_CHANGED;
    return RESULT_NONE;
}

void PUZZLE_IMG_HCANGE_SCREEN::Render(int distort, int pieces)
{
    Panel->Render(0);
    RotationLabel->Render(0);

    const char* answer = RotationBox->GetState() ? chTEXT_DIALOG_WIN_YES : chTEXT_DIALOG_WIN_NO;
    comix->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
    // The two texts are drawn as they are, inside our own format.
    comix->Render(static_cast<int>(RotationLabel->Pos.x - 0.9f * RotationLabel->ImageSize.x - 35),
                  static_cast<int>(RotationLabel->Pos.y - 0.86f * RotationLabel->ImageSize.y), "%s: %s",
                  chTEXT_DIALOG_WIN_ROTATION, answer);

    ButtonOk->Render(0);
    ButtonCancel->Render(0);
    CountSlider->Render(0);
    const float lift = CaptionLift();
    // Formats checked by the settings loader: each reads one int at most.
    comix->Render(static_cast<int>(CountSlider->PosX + 20), static_cast<int>(CountSlider->PosY - lift),
                  chTEXT_IMG_CHANGE_SCREEN_COUNT, pieces);
    DistortSlider->Render(0);
    comix->Render(static_cast<int>(DistortSlider->PosX + 20), static_cast<int>(DistortSlider->PosY - lift),
                  chTEXT_IMG_CHANGE_SCREEN_DISTORT, distort);
    RotationBox->Render(0);
}

int PUZZLE_IMG_HCANGE_SCREEN::GetCount()
{
    return static_cast<int>(CountSlider->GetValue());
}

int PUZZLE_IMG_HCANGE_SCREEN::GetDistort()
{
    return static_cast<int>(DistortSlider->GetValue());
}

bool PUZZLE_IMG_HCANGE_SCREEN::GetRotAccept()
{
    return RotationBox->GetState() != 0;
}

int PUZZLE_IMG_HCANGE_SCREEN::GetWidth()
{
    return QuadHeight(Panel);
}

float PUZZLE_IMG_HCANGE_SCREEN::CaptionLift()
{
    // Clear of the track below the caption.
    return TrackHalf(CountSlider) + kGap + 0.5f * CaptionHeight();
}
