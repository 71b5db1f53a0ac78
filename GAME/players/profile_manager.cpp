// The player dialog: layout, list and name-entry modes, drawing.
#include "GAME/players/profile_manager.h"

#include <cstring>

#include "GAME/records/question_box.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/pack_bracket.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"
#include "ST/widget/listbox.h"
#include "ST/widget/textbox.h"

namespace GAME {

namespace {


void Label(JBUTTONMAP4 const* b, char const* text)
{
    if (!comix || !text) return;
    comix->Align = QOR::JENUM::HOT_SPOT_CENTER;
    comix->Rende(static_cast<int>(b->Pos.x), static_cast<int>(b->Pos.y), text);
}

} // namespace

bool IsSafePlayerName(char const* name)
{
    if (!name || !*name) return false;
    if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) return false;
    for (char const* p = name; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    }
    return true;
}

PAZZLE_PROFILE_MANAGER::PAZZLE_PROFILE_MANAGER(char const*, char const*, char const*, char const*, char const* window,
                                               char const* field, QOR::JFONT* font)
    : Visible(true), ListMode(true), EditFont(font), ListFont(font)
{
    GAME::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    Window = new JSPRITE(chSTBACK, 0);
    OkButton = new JBUTTONMAP4(chBUTTON_OK);
    CancelButton = new JBUTTONMAP4(chBUTTON_CANCEL);
    AddButton = new JBUTTONMAP4(chBUTTONFLAT);
    DeleteButton = new JBUTTONMAP4(chBUTTONFLAT);
    Plate = new JSPRITE(chPLAYPLAYERS, 0);
    List = new JLISTBOX(nullptr, nullptr);
    Layout();
    const int tw = Window->Gfx ? Window->Gfx->GetTextureW(Window->GetTexture()) : Window->ImageSize.x;
    List->SetSize(static_cast<int>(0.5f * tw), static_cast<int>(0.5f * tw));
    List->Update(0, 0);
    NameDialog = new QOR::JDIALOGEDIT(nullptr, window, field, font);
    GAME::ClearPack();
}

PAZZLE_PROFILE_MANAGER::~PAZZLE_PROFILE_MANAGER()
{
    delete Window;
    delete OkButton;
    delete CancelButton;
    delete AddButton;
    delete DeleteButton;
    delete List;
    delete NameDialog;
    delete Plate;
}

void PAZZLE_PROFILE_MANAGER::Layout()
{
    const ZRM::iPOINT c = QOR::GetGame()->Middle;
    const float cx = static_cast<float>(c.x), cy = static_cast<float>(c.y);
    Window->Pos = ZRM::fPOINT(cx, cy);
    const float W = Window->Width() * Window->Scale.x, H = Window->Height() * Window->Scale.y;
    GAME::PlaceOkCancel(OkButton, CancelButton, cx, cy, H);
    AddButton->Pos = ZRM::fPOINT(cx + 0.28f * W, cy - 0.2f * H);
    DeleteButton->Pos = ZRM::fPOINT(cx + 0.28f * W, cy - 0.07f * H);
    Plate->Pos = ZRM::fPOINT(cx, cy - 0.35f * H);
    // NOTE: the list's top, too, is a fraction of the window texture's width.
    const float tw = static_cast<float>(Window->Gfx ? Window->Gfx->GetTextureW(Window->GetTexture()) : Window->ImageSize.x);
    const float th = static_cast<float>(Window->Gfx ? Window->Gfx->GetTextureH(Window->GetTexture()) : Window->ImageSize.y);
    List->SetPos(cx - tw / 2 + 0.05f * tw, cy - th / 2 + 0.2f * tw);
}

void PAZZLE_PROFILE_MANAGER::Reset(int, int)
{
    Layout();
    NameDialog->Reset();
}

int PAZZLE_PROFILE_MANAGER::Update(int, float)
{
    if (!ListMode) {
        const int r = NameDialog->Update(0, 0);
        if (r == 1) {
            AddTyped(NameDialog->Result);
            NameDialog->Result = nullptr;
            ListMode = true;
        } else if (r < 0) {
            ListMode = true;
        }
        return RESULT_NONE;
    }
    List->Update(0, 0);
    if (OkButton->Update(0, 0) == 1) {
        QOR::PlaySound(eButton);
        Visible = false;
        return RESULT_OK;
    }
    if (CancelButton->Update(0, 0) == 1) {
        QOR::PlaySound(eButton);
        Visible = false;
        return RESULT_CANCEL;
    }
    if (AddButton->Update(0, 0) == 1) {
        QOR::PlaySound(eButton);
        ListMode = false;
        NameDialog->TextBox->Focused = true;
    }
    if (DeleteButton->Update(0, 0) == 1) {
        QOR::PlaySound(eButton);
        return RESULT_DELETE_PLAYER;
    }
    return RESULT_NONE;
}

int PAZZLE_PROFILE_MANAGER::Render(int)
{
    if (!Visible) return 0;
    if (blackTranslucent) blackTranslucent->Render(0);
    Window->Render(0);
    Plate->Render(0);
    if (EditFont && chTEXT_PROFILE_MANAGER_HEADER) {
        const float H = Window->Height() * Window->Scale.y;
        EditFont->Align = QOR::JENUM::HOT_SPOT_CENTER;
        EditFont->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        EditFont->Rende(static_cast<int>(Window->Pos.x), static_cast<int>(Window->Pos.y - 0.4f * H + 35),
                        chTEXT_PROFILE_MANAGER_HEADER);
    }
    List->Render(0);
    OkButton->Render(0);
    CancelButton->Render(0);
    AddButton->Render(0);
    Label(AddButton, chTEXT_PLAYER_SELECTION_ADD);
    DeleteButton->Render(0);
    Label(DeleteButton, chTEXT_PLAYER_SELECTION_DEL);
    if (!ListMode) NameDialog->Render(0);
    return 0;
}

char const* PAZZLE_PROFILE_MANAGER::GetCurString()
{
    return List->GetSelectedString();
}

void PAZZLE_PROFILE_MANAGER::AddName(char* name)
{
    // NOTE: the owner makes a folder of the chosen name; one that could leave the profile
    // folder is never offered.
    if (!IsSafePlayerName(name) || List->SearchMatches(name)) return;
    List->AddElement(ListFont, name);
}

void PAZZLE_PROFILE_MANAGER::AddTyped(char* name)
{
    if (!name) return;
    Typed.emplace_back(name);
    AddName(name);
}

void PAZZLE_PROFILE_MANAGER::DelName()
{
    List->DelElement();
    if (List->Elements.empty()) AddName(chTEXT_DEFAULT_NAME);
}

} // namespace GAME
