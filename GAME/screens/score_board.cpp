// The score board and its rows: layout, thumbnails, scrolling and drawing.
#include "GAME/screens/score_board.h"

#include "GAME/screens/screens_local.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/render/render.h"
#include "ST/sound/sound.h"
#include "ST/widget/widget.h"

namespace GAME {

namespace {

constexpr int kThumb = 130;
constexpr int kRowsShown = 3;
constexpr int kRowStep = 140;

} // namespace

// ---- ITEM_SCORE ----------------------------------------------------------------------------

ITEM_SCORE::ITEM_SCORE(uint32_t texture, REG* reg, QOR::JFONT* font) : Reg(reg), Font(font), Number(0)
{
    Pos = ZRM::fPOINT(0, 0);
    Angle = 0;
    Scale = ZRM::fPOINT(1, 1);
    Picture = new JSPRITE(texture);
    const ZRM::iPOINT size = qor->GetTextureWH(texture);
    const int w = size.x > 0 ? size.x : 1, h = size.y > 0 ? size.y : 1;
    // Fitted into the square with its aspect kept.
    if (h < w) Picture->SetSizePix(kThumb, static_cast<int>(static_cast<float>(kThumb) * h / w));
    else Picture->SetSizePix(static_cast<int>(static_cast<float>(kThumb) * w / h), kThumb);
    Picture->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
}

ITEM_SCORE::~ITEM_SCORE()
{
    // WARNING: a thumbnail that failed to load is the renderer's shared default texture,
    // which every later failed load hands out again: it is not the row's to free.
    if (Picture->GetTexture() == qor->DefaultTexture) Picture->SetTexture(0);
    delete Picture;
    delete Reg;
}

int ITEM_SCORE::Render(int y)
{
    const float x = Pos.x;
    big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    big->Align = QOR::JENUM::HOT_SPOT_CENTER;
    big->Render(static_cast<int>(x - 250), y, "%i.", Number);

    qor->SetAnisotropic(true);
    const int pw = static_cast<int>(Picture->Width());
    const int ph = static_cast<int>(Picture->Height());
    if (whiteSplain) {
        whiteSplain->SetSizePix(pw + 10, ph + 10);
        whiteSplain->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
        whiteSplain->Render(x - 125, static_cast<float>(y));
    }
    Picture->Render(x - 125, static_cast<float>(y));
    qor->SetAnisotropic(false);

    const int tx = static_cast<int>(x + 10);
    // Formats checked by the settings loader against these arguments.
    Font->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
    Font->Render(tx, y - 30, chTEXT_SCORE_BOARD_ITEM_SCORE, Reg->Score);
    Font->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
    Font->Render(tx, y, chTEXT_SCORE_BOARD_ITEM_PIECE, Reg->Pieces);
    Font->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
    Font->Render(tx, y + 30, chTEXT_SCORE_BOARD_ITEM_TIME, 2, Reg->Minutes, 2, Reg->Seconds);
    return 0;
}

// ---- SCORE_BOARD ---------------------------------------------------------------------------

SCORE_BOARD::SCORE_BOARD(QOR::JFONT* font) : JSPRITE(chSTBACK, 0), Font(font), FirstRow(0)
{
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    Slider = new JVSLIDER_E(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
    OkButton = new JBUTTONMAP4(chBUTTON_OK);
    Header = new JSPRITE(chSCOREFON, 0);
    Header->SetPos(static_cast<int>(c.x + 264.0f), static_cast<int>(c.y - 0.3f * ImageSize.y));
    Slider->SetTotalSize(420);
    Slider->SetPos(static_cast<float>(c.x + 320), Header->Pos.y + 40);
    Slider->SetMax(0);
    const float drawnH = Height() * Scale.y;
    const float buttonH = OkButton->Height() * OkButton->Scale.y;
    OkButton->SetPos(c.x, static_cast<int>(c.y + drawnH / 2 - buttonH / 4));
}

SCORE_BOARD::~SCORE_BOARD()
{
    delete Slider;
    delete OkButton;
    delete Header;
    for (ITEM_SCORE* i : Items) delete i;
}

uint32_t SCORE_BOARD::LoadTexture(char const* face)
{
    screens::SetPack(C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
    const uint32_t tex = qor->TextureLoadZip(C_NAME_PACK_IMAGE_PREV, const_cast<char*>(face ? face : ""), C_PAS_IMAGE);
    screens::ClearPack();
    return tex;
}

void SCORE_BOARD::AddScoreItem(REG* reg, char const* face)
{
    ITEM_SCORE* item = new ITEM_SCORE(LoadTexture(face), reg, Font);
    Items.push_back(item);
    item->Number = static_cast<int>(Items.size());
    item->Pos.x = Pos.x;
    Slider->SetMax(static_cast<int>(Items.size()) - kRowsShown);
}

int SCORE_BOARD::Update(int, float)
{
    if (OkButton->Update(0, 0) == 1 || screens::EnterPressed()) {
        QOR::PlaySound(eButton);
        return RESULT_CANCEL;
    }
    if (static_cast<int>(Items.size()) > kRowsShown && Slider->Update(0, 0)) FirstRow = Slider->GetValue();
    return RESULT_NONE;
}

int SCORE_BOARD::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    Header->Render(0);
    big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    big->Align = QOR::JENUM::HOT_SPOT_CENTER;
    big->Rende(static_cast<int>(Pos.x), static_cast<int>(Header->Pos.y - 30), chTEXT_SCORE_BOARD_HEADER);
    OkButton->Render(0);
    Slider->Render(0);
    const int count = static_cast<int>(Items.size());
    const int last = count <= kRowsShown ? count : FirstRow + kRowsShown;
    for (int i = FirstRow, k = 0; i < last && i < count; ++i, ++k)
        if (i >= 0) Items[static_cast<size_t>(i)]->Render(static_cast<int>(Header->Pos.y + 80 + kRowStep * k));
    return 1;
}

} // namespace GAME
