// The settings menu: construction and layout, the frame's input with its sub-screens, and
// drawing.
#include "GAME/screens/settings_menu.h"

#include "GAME/screens/authors.h"
#include "GAME/screens/screens_local.h"
#include "GAME/screens/video_mode.h"
#include "GAME/screens/volume_controls.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/sound/sound.h"
#include "ST/widget/widget.h"

namespace GAME {

namespace {

QOR::JSLIDER_E* VolumeSlider(float length, float volume)
{
    QOR::JSLIDER_E* s = new QOR::JSLIDER_E(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
    s->SetTotalSize(length);
    // Whole percents: a volume of 0.299 shows as 29.
    s->SetValue(static_cast<int>(volume * 100));
    return s;
}

JBUTTONCHK* Box(char const* strip, bool ticked)
{
    JBUTTONCHK* b = new JBUTTONCHK(strip);
    b->Checked = ticked ? 1 : 0;
    return b;
}

template <class T>
void Close(T*& screen)
{
    delete screen;
    screen = nullptr;
}

} // namespace

PUZZLE_SETTINGS::PUZZLE_SETTINGS(char const*, char const*, char const*, char const* checkBox, char const*,
                                 char const*, QOR::JFONT* font, PUZZLE_PLAYER_PROFILE* settings)
    : JSPRITE(chSTBACK, 0)
{
    screens::Say("PUZZLE_SETTINGS::PUZZLE_SETTINGS ");
    Settings = settings;
    MusicVolume = settings->MusicVolume;
    SoundVolume = settings->SoundVolume;
    Cursor = settings->Cursor;
    FastCollector = settings->FastCollector;
    Font = font;

    const float W = Width();
    SliderMusic = VolumeSlider(W / 2.5f, settings->MusicVolume);
    SliderSound = VolumeSlider(W / 2.5f, settings->SoundVolume);
    BoxCursor = Box(checkBox, settings->Cursor);
    BoxFastCollector = Box(checkBox, settings->FastCollector);
    ButtonResolution = new JBUTTONMAP4(chBUTTONFLAT);
    ButtonAuthors = new JBUTTONMAP4(chBUTTONFLAT);
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    ButtonCancel = new JBUTTONMAP4(chBUTTON_CANCEL);
    Gear = new JSPRITE(chGEAR, 0);
    Fortepiano = new JSPRITE(chFORTEPIANO, 0);
    Violin = new JSPRITE(chVIOLIN, 0);
    Authors = nullptr;
    Resolution = nullptr;

    screens::Say("PUZZLE SETTINGS OK");
    screens::ClearPack();
    Reset();
}

PUZZLE_SETTINGS::~PUZZLE_SETTINGS()
{
    delete SliderMusic;
    delete SliderSound;
    delete BoxCursor;
    delete BoxFastCollector;
    delete ButtonResolution;
    delete ButtonAuthors;
    delete ButtonOk;
    delete ButtonCancel;
    delete Authors;
    delete Resolution;
    delete Gear;
    delete Fortepiano;
    delete Violin;
}

void PUZZLE_SETTINGS::Reset()
{
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    const float x = Pos.x, y = Pos.y, W = Width(), H = Height();
    auto place = [](JSPRITE* s, float px, float py) { s->SetPos(static_cast<int>(px), static_cast<int>(py)); };

    SliderMusic->SetPos(x - 50, y - 0.2f * H);
    SliderSound->SetPos(x - 50, y - 0.05f * H);
    place(BoxCursor, x - 50, y + 46);
    place(BoxFastCollector, x + W / 2 - 115, y + 46);
    // Half a frame of a four-frame strip either side of the centre.
    const float half = ButtonOk->Width() / 8, flat = ButtonResolution->Width() / 8;
    place(ButtonResolution, c.x - flat, y + 0.25f * H);
    place(ButtonAuthors, c.x + flat, y + 0.25f * H);
    place(ButtonOk, c.x - half, y + H * BUTTONSOKANDCANCELINDENTY);
    place(ButtonCancel, c.x + half, y + H * BUTTONSOKANDCANCELINDENTY);
    // NOTE: measured on the in-game options header, which shares the menu header's text.
    const float t = static_cast<float>(big->GetStringLenght(chTEXT_SETTINGS_GAME_HEADER));
    place(Gear, x + t / 2 + Gear->Width() / 2 + 40, y - 0.37f * H);
    place(Fortepiano, x - 130, y - 0.05f * H);
    place(Violin, x - 130, y - 0.2f * H);
    if (Resolution) Resolution->Reset();
    screens::Say("PUZZLE SETTINGS RESET OK");
}

int PUZZLE_SETTINGS::Update(int message, float)
{
    if (message == UPDATE_MSG_RESET) Reset();
    if (Authors) {
        if (Authors->Update(0, 0) == RESULT_OK) Close(Authors);
        return RESULT_NONE;
    }
    if (Resolution) {
        const int rc = Resolution->Update(0, 0);
        if (rc == RESULT_OK || rc == RESULT_CANCEL) Close(Resolution);
        if (rc == 2 || rc == RESULT_FULL_SCREEN || rc == RESULT_APPLY_VIDEO_MODE) return rc;
        return RESULT_NONE;
    }

    const int volumes =
        screens::UpdateVolumeControls({SliderMusic, SliderSound, BoxCursor}, &MusicVolume, &SoundVolume, &Cursor);
    if (volumes != RESULT_NONE) return volumes;
    if (BoxFastCollector->Update(0, 0)) {
        FastCollector = BoxFastCollector->GetState() != 0;
        return RESULT_FAST_COLLECTOR;
    }

    if (ButtonResolution->Update(0, 0) == 1) {
        QOR::PlaySound(eButtonDisabled);
        screens::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
        Resolution = new PUZZLE_RESOLUTION(Font, Settings);
        screens::ClearPack();
    }
    if (ButtonAuthors->Update(0, 0) == 1) {
        QOR::PlaySound(eButtonDisabled);
        screens::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
        Authors = new PUZZLE_AUTHORS;
        screens::ClearPack();
    }
    if (ButtonOk->Update(0, 0) == 1 || screens::EnterPressed()) {
        Settings->Cursor = Cursor;
        Settings->MusicVolume = MusicVolume;
        Settings->SoundVolume = SoundVolume;
        Settings->FastCollector = FastCollector;
        return RESULT_OK;
    }
    if (ButtonCancel->Update(0, 0) == 1 || screens::EscapePressed()) return RESULT_CANCEL;
    return RESULT_NONE;
}

int PUZZLE_SETTINGS::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    if (Authors) {
        Authors->Render(0);
        return 0;
    }
    if (Resolution) {
        Resolution->Render(0);
        return 0;
    }
    const ZRM::iPOINT c = Game->Middle;
    const float x = Pos.x, y = Pos.y, W = Width(), H = Height();
    JSPRITE::Render(0);
    Gear->Render(0);
    Violin->Render(0);
    Fortepiano->Render(0);

    const uint32_t colour = static_cast<uint32_t>(C_FONT_MAIN_COLOR);
    big->SetColor(colour);
    big->Align = QOR::JENUM::HOT_SPOT_CENTER;
    big->Rende(c.x, static_cast<int>(y - 0.37f * H), chTEXT_SETTINGS_MENU_HEADER);

    Font->SetColor(colour);
    screens::RenderVolumeControls({SliderMusic, SliderSound, BoxCursor}, Font, static_cast<int>(x - 0.45f * W));

    comix->SetColor(colour);
    comix->Align = QOR::JENUM::HOT_SPOT_RIGHT_CENTER;
    comix->Rende(static_cast<int>(BoxFastCollector->Pos.x - 50), static_cast<int>(BoxFastCollector->Pos.y - 10),
                 chTEXT_SETTINGS_GAME_FAST_COLLECTOR);
    BoxFastCollector->Render(0);

    auto labelled = [&](JBUTTONMAP4* b, const char* text) {
        b->Render(0);
        Font->Align = QOR::JENUM::HOT_SPOT_CENTER;
        Font->Rende(static_cast<int>(b->Pos.x), static_cast<int>(b->Pos.y), text);
    };
    labelled(ButtonResolution, chTEXT_SETTINGS_MENU_RESOLUTION);
    labelled(ButtonAuthors, chTEXT_SETTINGS_MENU_AUTOR);
    ButtonOk->Render(0);
    ButtonCancel->Render(0);
    return 0;
}

} // namespace GAME
