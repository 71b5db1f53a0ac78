// The question boxes and the message box: layout at the screen centre, answers by click or
// key, drawing.
#include "GAME/records/question_box.h"

#include <string>
#include <vector>

#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace {

bool Pressed(int vk)
{
    return QOR::GetGame()->GetInput()->Key(vk) == QOR::JENUM::KEY_PRESSED;
}

} // namespace

void GAME::PlaceOkCancel(JSPRITE* ok, JSPRITE* cancel, float cx, float cy, float h)
{
    ok->Pos = ZRM::fPOINT(cx - ok->Width() / 8, cy + h / 2 - ok->Height() / 4);
    cancel->Pos = ZRM::fPOINT(cx + cancel->Width() / 8, cy + h / 2 - cancel->Height() / 4);
}

PUZZLE_QUESTION::PUZZLE_QUESTION(char const* logo, char* const* question)
    : JSPRITE(chWINDOWMINI, 0), Question(const_cast<char const* const*>(question))
{
    Logo = new JSPRITE(logo, 0);
    OkButton = new JBUTTONMAP4(chBUTTON_OK);
    CancelButton = new JBUTTONMAP4(chBUTTON_CANCEL);
    Reset();
}

PUZZLE_QUESTION::~PUZZLE_QUESTION()
{
    delete Logo;
    delete OkButton;
    delete CancelButton;
}

void PUZZLE_QUESTION::Reset()
{
    const ZRM::iPOINT c = QOR::GetGame()->Middle;
    const float cx = static_cast<float>(c.x), cy = static_cast<float>(c.y);
    const float W = Width() * Scale.x, H = Height() * Scale.y;
    Pos = ZRM::fPOINT(cx, cy);
    Logo->Pos = ZRM::fPOINT(cx - W / 4, cy);
    GAME::PlaceOkCancel(OkButton, CancelButton, cx, cy, H);
}

int PUZZLE_QUESTION::Update(int, float)
{
    // NOTE: a key counts only in the frame it went down, so a held Enter answers once.
    if (OkButton->Update(0, 0) == 1 || Pressed(QOR::JVK_RETURN)) {
        QOR::PlaySound(eButton);
        return RESULT_OK;
    }
    if (CancelButton->Update(0, 0) == 1 || Pressed(QOR::JVK_ESCAPE)) {
        QOR::PlaySound(eButton);
        return RESULT_CANCEL;
    }
    return RESULT_NONE;
}

int PUZZLE_QUESTION::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    Logo->Render(0);
    if (big && Question && *Question) {
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
        big->Rende(static_cast<int>(Logo->Pos.x + Logo->ImageSize.x / 2), static_cast<int>(Pos.y), *Question);
    }
    OkButton->Render(0);
    CancelButton->Render(0);
    return 1;
}

PUZZLE_SAVE_QUEST::PUZZLE_SAVE_QUEST() : PUZZLE_QUESTION(chSAVELOGO, &chTEXT_SAVE_PUZZLE) {}

PUZZLE_QUIT_QUEST::PUZZLE_QUIT_QUEST() : PUZZLE_QUESTION(chEXITQ, &chTEXT_EXIT_GAME) {}

// ---- PUZZLE_MESSAGE_RESOLUTION -----------------------------------------------------------------

PUZZLE_MESSAGE_RESOLUTION::PUZZLE_MESSAGE_RESOLUTION() : JSPRITE(chWINDOWMINI, 0)
{
    OkButton = new BUTTONACT(chBUTTON_OK, nullptr);
    CancelButton = new BUTTONACT(chBUTTON_CANCEL, nullptr);
    Reset();
}

PUZZLE_MESSAGE_RESOLUTION::~PUZZLE_MESSAGE_RESOLUTION()
{
    delete OkButton;
    delete CancelButton;
}

void PUZZLE_MESSAGE_RESOLUTION::Reset()
{
    const ZRM::iPOINT c = QOR::GetGame()->Middle;
    const float cx = static_cast<float>(c.x), cy = static_cast<float>(c.y);
    const float H = Height() * Scale.y;
    Pos = ZRM::fPOINT(cx, cy);
    OkButton->Pos = ZRM::fPOINT(cx - OkButton->Width() / 8, cy + H * BUTTONSOKANDCANCELINDENTY);
    CancelButton->Pos = ZRM::fPOINT(cx + CancelButton->Width() / 8, cy + H * BUTTONSOKANDCANCELINDENTY);
}

int PUZZLE_MESSAGE_RESOLUTION::Update()
{
    const bool cancel = CancelButton->Update(0, 0) == 1;
    const bool ok = OkButton->Update(0, 0) == 1;
    if (cancel || ok) QOR::PlaySound(eButton);
    if (cancel) return RESULT_CANCEL;
    if (ok) return RESULT_OK;
    return RESULT_NONE;
}

void PUZZLE_MESSAGE_RESOLUTION::Render()
{
    JSPRITE::Render(0);
    OkButton->Render(0);
    CancelButton->Render(0);
    if (comix && chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES) {
        comix->Align = QOR::JENUM::HOT_SPOT_CENTER;
        comix->Rende(static_cast<int>(Pos.x), static_cast<int>(Pos.y), chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES);
    }
}

// ---- PUZZLE_MESSAGE_BOX ------------------------------------------------------------------------

PUZZLE_MESSAGE_BOX::PUZZLE_MESSAGE_BOX(char const* text) : JSPRITE(chWINDOWMINI, 0), Text(text ? text : "")
{
    OkButton = new JBUTTONMAP4(chBUTTON_OK);
    Reset();
}

PUZZLE_MESSAGE_BOX::~PUZZLE_MESSAGE_BOX()
{
    delete OkButton;
}

void PUZZLE_MESSAGE_BOX::Reset()
{
    const ZRM::iPOINT c = QOR::GetGame()->Middle;
    const float cx = static_cast<float>(c.x), cy = static_cast<float>(c.y);
    const float H = Height() * Scale.y;
    Pos = ZRM::fPOINT(cx, cy);
    // Where the questions' two buttons meet: the one button sits on the centre line.
    OkButton->Pos = ZRM::fPOINT(cx, cy + H / 2 - OkButton->Height() / 4);
}

int PUZZLE_MESSAGE_BOX::Update(int, float)
{
    if (OkButton->Update(0, 0) == 1 || Pressed(QOR::JVK_RETURN) || Pressed(QOR::JVK_ESCAPE)) {
        QOR::PlaySound(eButton);
        return RESULT_OK;
    }
    return RESULT_NONE;
}

int PUZZLE_MESSAGE_BOX::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    if (comix && !Text.empty()) {
        // Each line centred on its own: the font aligns by the first line only.
        std::vector<std::string> lines;
        for (size_t at = 0;;) {
            const size_t end = Text.find('\n', at);
            lines.push_back(Text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        const float step = static_cast<float>(comix->LineHeight > 0 ? comix->LineHeight : 20);
        const float H = Height() * Scale.y;
        // The text fills the window above the button.
        const float middle = Pos.y - H * 0.06f;
        float y = middle - step * static_cast<float>(lines.size() - 1) / 2;
        comix->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        for (const std::string& line : lines) {
            comix->Align = QOR::JENUM::HOT_SPOT_CENTER;
            comix->Rende(static_cast<int>(Pos.x), static_cast<int>(y), line.c_str());
            y += step;
        }
    }
    OkButton->Render(0);
    return 1;
}
