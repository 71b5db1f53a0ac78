// The in-game options and the colour swatches: construction and layout, the frame's input
// and drawing.
#include "GAME/screens/game_options.h"

#include "GAME/screens/screens_local.h"
#include "GAME/screens/volume_controls.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/sound/sound.h"
#include "ST/widget/widget.h"

namespace GAME {

namespace {

constexpr int kPlate = 75;
constexpr int kGap = 20;

const int* ConfiguredColours()
{
    static int c[4];
    c[0] = C_COLOR_BACKGROUND_0;
    c[1] = C_COLOR_BACKGROUND_1;
    c[2] = C_COLOR_BACKGROUND_2;
    c[3] = C_COLOR_BACKGROUND_3;
    return c;
}

JSPRITE* Centred(JSPRITE* s, int w, int h)
{
    s->SetSizePix(w, h);
    s->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    return s;
}

} // namespace

// ---- CHOICE_COLOR --------------------------------------------------------------------------

CHOICE_COLOR::CHOICE_COLOR(int colour) : Selected(0), Pos(0, 0)
{
    Face = Centred(new JSPRITE(chFrontColor, 0), 51, 55);
    screens::SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    for (JBUTTON*& s : Swatch) {
        s = new JBUTTON(chWhitePlain);
        s->SetSizePix(kPlate, kPlate);
        s->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    }
    Shadow = Centred(new JSPRITE(chQShadow, 0), kPlate, kPlate);
    screens::ClearPack();
    const int* configured = ConfiguredColours();
    for (int i = 0; i < 4; ++i) Colors[i] = configured[i];
    for (int i = 3; i >= 0; --i)
        if (Colors[i] == colour) Selected = i;
}

CHOICE_COLOR::~CHOICE_COLOR()
{
    for (JBUTTON* s : Swatch) delete s;
    delete Face;
    delete Shadow;
}

void CHOICE_COLOR::SetPos(int x, int y)
{
    Pos = ZRM::iPOINT(x, y);
    for (int i = 0; i < 4; ++i) Swatch[i]->SetPos(x + (kPlate + kGap) * i, y);
}

int CHOICE_COLOR::Update()
{
    for (int i = 0; i < 4; ++i)
        if (Swatch[i]->Update(0, 0) != 0) {
            Selected = i;
            return i;
        }
    return -1;
}

void CHOICE_COLOR::Render()
{
    for (int i = 0; i < 4; ++i) {
        JBUTTON* s = Swatch[i];
        if (i == Selected) Shadow->Render(s->Pos.x + 8, s->Pos.y + 8);
        s->Render(0);
        Face->SetColor(static_cast<uint32_t>(Colors[i]));
        Face->Pos = s->Pos;
        Face->Render(0);
    }
}

// ---- PUZZLE_OPTIONS_GAME -------------------------------------------------------------------

PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* settings) : JSPRITE(chSTBACK, 0)
{
    screens::Say("PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME ");
    MusicVolume = settings->MusicVolume;
    SoundVolume = settings->SoundVolume;
    Cursor = settings->Cursor;
    Color = settings->Color;
    Settings = settings;

    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    const float x = Pos.x, y = Pos.y, W = Width(), H = Height();
    auto place = [](JSPRITE* s, float px, float py) { s->SetPos(static_cast<int>(px), static_cast<int>(py)); };

    SliderMusic = new QOR::JSLIDER_E(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
    SliderMusic->SetTotalSize(W / 2.5f);
    SliderMusic->SetPos(x - 50, y - 0.2f * H);
    SliderSound = new QOR::JSLIDER_E(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
    SliderSound->SetTotalSize(W / 2.5f);
    SliderSound->SetPos(x - 50, y - 0.05f * H);
    BoxCursor = new JBUTTONCHK(chPTNS_GM_CHBOX);
    BoxCursor->Checked = settings->Cursor ? 1 : 0;
    place(BoxCursor, x - 50, y + 46);
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    place(ButtonOk, x - ButtonOk->Width() / 8, y + H / 2 - ButtonOk->Height() / 4);
    ButtonCancel = new JBUTTONMAP4(chBUTTON_CANCEL);
    place(ButtonCancel, x + ButtonCancel->Width() / 8, y + H / 2 - ButtonCancel->Height() / 4);
    Gear = new JSPRITE(chGEAR, 0);
    const float t = static_cast<float>(big->GetStringLenght(chTEXT_SETTINGS_GAME_HEADER));
    place(Gear, x + t / 2 + Gear->Width() / 2 + 20, y - 0.37f * H);
    Fortepiano = new JSPRITE(chFORTEPIANO, 0);
    place(Fortepiano, x - 130, y - 0.05f * H);
    Violin = new JSPRITE(chVIOLIN, 0);
    place(Violin, x - 130, y - 0.2f * H);
    // Last: the row changes the current pack.
    ColorChoice = new CHOICE_COLOR(settings->Color);
    ColorChoice->SetPos(c.x - 50, static_cast<int>(c.y + 0.2f * H));

    // Whole percents.
    SliderMusic->SetValue(static_cast<int>(settings->MusicVolume * 100));
    SliderSound->SetValue(static_cast<int>(settings->SoundVolume * 100));
    screens::Say("PUZZLE SETTINGS OK");
}

PUZZLE_OPTIONS_GAME::~PUZZLE_OPTIONS_GAME()
{
    delete SliderMusic;
    delete SliderSound;
    delete BoxCursor;
    delete ButtonOk;
    delete ButtonCancel;
    delete ColorChoice;
    delete Gear;
    delete Fortepiano;
    delete Violin;
}

int PUZZLE_OPTIONS_GAME::Update(int, float)
{
    const int swatch = ColorChoice->Update();
    if (swatch >= 0) {
        // The configured colour as it is now.
        Color = ConfiguredColours()[swatch];
        return RESULT_COLOR;
    }
    const int volumes =
        screens::UpdateVolumeControls({SliderMusic, SliderSound, BoxCursor}, &MusicVolume, &SoundVolume, &Cursor);
    if (volumes != RESULT_NONE) return volumes;
    if (ButtonOk->Update(0, 0) == 1 || screens::EnterPressed()) {
        Settings->Cursor = Cursor;
        Settings->MusicVolume = MusicVolume;
        Settings->SoundVolume = SoundVolume;
        Settings->Color = Color;
        return RESULT_OK;
    }
    if (ButtonCancel->Update(0, 0) == 1 || screens::EscapePressed()) return RESULT_CANCEL;
    return RESULT_NONE;
}

int PUZZLE_OPTIONS_GAME::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    Gear->Render(0);
    Violin->Render(0);
    Fortepiano->Render(0);
    const float x = Pos.x, y = Pos.y, W = Width(), H = Height();
    const uint32_t colour = static_cast<uint32_t>(C_FONT_MAIN_COLOR);
    big->SetColor(colour);
    big->Align = QOR::JENUM::HOT_SPOT_CENTER;
    big->Rende(static_cast<int>(x), static_cast<int>(y - 0.37f * H), chTEXT_SETTINGS_GAME_HEADER);

    comix->SetColor(colour);
    const int tx = static_cast<int>(x - 0.45f * W);
    screens::RenderVolumeControls({SliderMusic, SliderSound, BoxCursor}, comix, tx);
    ButtonOk->Render(0);
    ButtonCancel->Render(0);
    // The font's own alignment after a draw: top left.
    comix->Rende(tx, ColorChoice->Pos.y, chTEXT_SETTINGS_GAME_BACKGROUND);
    ColorChoice->Render();
    return 0;
}

} // namespace GAME
