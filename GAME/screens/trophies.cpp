// The trophy item and the trophies window. The item's hint fades in over 0.3 s of hover to a
// half-transparent box with opaque text and goes at once when the mouse leaves.
#include "GAME/screens/trophies.h"

#include <cstdio>

#include "GAME/players/profile_record.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace {

constexpr float kFade = 0.3f;

int QuadW(const JSPRITE& s)
{
    return static_cast<int>(s.Quad.V[2].x - s.Quad.V[0].x);
}

int QuadH(const JSPRITE& s)
{
    return static_cast<int>(s.Quad.V[2].y - s.Quad.V[0].y);
}

char* const* StemOf(int kind)
{
    static char* const* stems[TROFEI_KIND_COUNT] = {
        &chTEXT_TROFEI_COLLECTOR_PATH, &chTEXT_TROFEI_JIGSAW_MASTER_PATH, &chTEXT_TROFEI_ENDURANCE_PATH,
        &chTEXT_TROFEI_MEDITATION_PATH, &chTEXT_TROFEI_BICH_PATH, &chTEXT_TROFEI_SAGE_PATH,
        &chTEXT_TROFEI_OVERLORD_PATH,
    };
    return stems[kind];
}

// Top row from the left: meditation, collector, jigsaw master, endurance; bottom row:
// overlord, inconstancy, sage. w is the trophy's picture width.
int PanelOffsetX(int kind, int w)
{
    switch (kind) {
    case TROFEI_COLLECTOR: return -(w / 2) - 10;
    case TROFEI_JIGSAW_MASTER: return w / 2 + 10;
    case TROFEI_ENDURANCE: return 3 * (w / 2) + 30;
    case TROFEI_MEDITATION: return -3 * (w / 2) - 30;
    case TROFEI_SAGE: return w + 10;
    case TROFEI_OVERLORD: return -w - 10;
    default: return 0;
    }
}

const char* Text(char* const* global)
{
    return *global ? *global : "";
}

} // namespace

std::string TrofeiPicture(int kind, int level)
{
    if (kind < 0 || kind >= TROFEI_KIND_COUNT) return "";
    if (kind == TROFEI_OVERLORD) return Text(StemOf(kind));
    return std::string(Text(StemOf(kind))) + std::to_string(level) + Text(&chTEXT_TROFEI_EXTENSION);
}

char const* TrofeiPanelHint(int kind)
{
    static char* const* hints[TROFEI_KIND_COUNT] = {
        &chTEXT_TROFEI_COLLECTOR, &chTEXT_TROFEI_JIGSAW_MASTER, &chTEXT_TROFEI_ENDURANCE, &chTEXT_TROFEI_MEDITATION,
        &chTEXT_TROFEI_BICH,      &chTEXT_TROFEI_SAGE,          &chTEXT_TROFEI_OVERLORD,
    };
    return kind >= 0 && kind < TROFEI_KIND_COUNT ? Text(hints[kind]) : "";
}

char const* TrofeiWinHint(int kind)
{
    static char* const* hints[TROFEI_KIND_COUNT] = {
        &chTEXT_TROFEI_COLLECTOR_HEADER, &chTEXT_TROFEI_JIGSAW_MASTER_HEADER, &chTEXT_TROFEI_ENDURANCE_HEADER,
        &chTEXT_TROFEI_MEDITATION_HEADER, &chTEXT_TROFEI_BICH_HEADER, &chTEXT_TROFEI_SAGE_HEADER,
        &chTEXT_TROFEI_OVERLORD_HEADER,
    };
    return kind >= 0 && kind < TROFEI_KIND_COUNT ? Text(hints[kind]) : "";
}

// ---- TROFEI -------------------------------------------------------------------------------

TROFEI::TROFEI(char const* image, int mode)
    : JSPRITE(image, 0), HintBackColor(0x88000000u), HintBorderColor(0xFFFFCC00u),
      HintTextColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR)), HintMode(mode)
{
}

void TROFEI::Update()
{
    FadeTime += Game->GetDt();
    if (FadeTime > kFade) FadeTime = kFade;
    if (!Hint.empty() && Font) {
        const int w = QuadW(*this), h = QuadH(*this);
        const int left = static_cast<int>(Pos.x - w / 2.0f), top = static_cast<int>(Pos.y - h / 2.0f);
        if (Game->GetInput()->IsMouseInFrame(left, top, w, h)) {
            MouseOver = true;
        } else {
            MouseOver = false;
            FadeTime = 0;
        }
    }
    HintBackColor.a = FadeTime / kFade * 0.5f;
    HintBorderColor.a = FadeTime / kFade * 0.5f;
    HintTextColor.a = FadeTime / kFade;
}

void TROFEI::Render()
{
    JSPRITE::Render(0);
}

void TROFEI::RenderHint()
{
    if (!MouseOver || !Font) return;
    const int tw = Font->GetStringLenght(Hint.c_str());
    const int th = Font->GetStringHeight(Hint.c_str());
    const uint32_t previous = Font->GetColor();
    int textX, textY;
    if (HintMode == TROFEI_HINT_CENTER) {
        const ZRM::iPOINT c = Game->Middle;
        HintLeft = c.x - tw / 2 - 5;
        HintTop = c.y + 180;
        HintRight = c.x + tw / 2 + 5;
        HintBottom = c.y + 180 + th;
        textX = c.x;
        textY = c.y + 190;
    } else {
        const float bottom = Pos.y + Scale.y * QuadH(*this) / 2.0f;
        const float lh = Font->LineHeight * 1.2f / 2.0f;
        HintLeft = static_cast<int>(Pos.x - tw / 2);
        HintTop = static_cast<int>(bottom - lh);
        HintRight = static_cast<int>(Pos.x + tw / 2 + 8);
        HintBottom = static_cast<int>(bottom + lh);
        textX = static_cast<int>(Pos.x);
        textY = static_cast<int>(bottom);
    }
    qor->RenderBox(static_cast<float>(HintLeft - 5), static_cast<float>(HintTop), static_cast<float>(HintRight + 5),
                   static_cast<float>(HintBottom), static_cast<uint32_t>(HintBorderColor),
                   static_cast<uint32_t>(HintBackColor));
    Font->SetColor(static_cast<uint32_t>(HintTextColor));
    Font->Align = QOR::JENUM::HOT_SPOT_CENTER;
    Font->Rende(textX, textY, Hint.c_str());
    Font->SetColor(previous);
    if (HintMode == TROFEI_HINT_CENTER) Font->SetDefaultHeight();
}

// ---- TROFEI_PANEL -------------------------------------------------------------------------

namespace QOR {

TROFEI_PANEL::TROFEI_PANEL(JFONT* font, GAME::PUZZLE_PLAYER_PROFILE* settings)
    : JSPRITE(chSTBACK, 0), Settings(settings), Font(font)
{
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    const int x = static_cast<int>(Pos.x), y = static_cast<int>(Pos.y);
    const int h = QuadH(*this);
    Back = new JSPRITE(chTROFEIPIC, 0);
    Back->SetPos(x, y - 230);
    ButtonOk = new JBUTTONMAP4(chBUTTON_OK);
    ButtonOk->SetPos(c.x, c.y + h / 2 - QuadH(*ButtonOk) / 4);
    Magnifier = new JSPRITE(chMagnifer, 0);
    Magnifier->SetPos(x - 80, y + h / 2 - 60);

    ifile.ZipSetCurrentPack(C_NAME_PACK_TROFEI);
    ifile.ZipSetCurrentPass(C_PAS_TROFEI);
    for (int kind = 0; kind < TROFEI_KIND_COUNT; ++kind) {
        const int level = settings ? settings->Trofei[kind] : 0;
        const bool overlord = kind == TROFEI_OVERLORD;
        const std::string name = TrofeiPicture(kind, level != 0 ? level : 1);
        if (level != 0 && !overlord) std::printf("%s\n", name.c_str());
        TROFEI* t = new TROFEI(name.c_str(), TROFEI_HINT_CENTER);
        // A kind not earned yet shows its first picture, faint.
        if (level == 0) t->SetColor(0x33FFFFFFu);
        t->Hint = TrofeiPanelHint(kind);
        t->Font = comix;
        t->SetPos(c.x + PanelOffsetX(kind, t->GetMyTexWidth(JENUM::POWER_OF_TWO_IMAGE)),
                  c.y + (kind < TROFEI_BICH ? -100 : 100));
        Trofeis.push_back(t);
    }
}

TROFEI_PANEL::~TROFEI_PANEL()
{
    delete ButtonOk;
    delete Back;
    delete Magnifier;
    for (TROFEI* t : Trofeis) {
        if (!t) break;
        delete t;
    }
}

int TROFEI_PANEL::Update(int, float)
{
    for (TROFEI* t : Trofeis) t->Update();
    if (ButtonOk->Update(0, 0) == 1 || Game->GetInput()->Key(13) == 1) {
        if (eButton) eButton->Render(0);
        return RESULT_CANCEL;
    }
    return RESULT_NONE;
}

int TROFEI_PANEL::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    Back->Render(0);
    Magnifier->Render(0);
    ButtonOk->Render(0);
    if (big) {
        big->Align = 0;
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->Rende(static_cast<int>(Pos.x), static_cast<int>(Pos.y - 255), Text(&chTEXT_TROFEI_BOARD_HEADER));
    }
    for (TROFEI* t : Trofeis) t->Render();
    for (TROFEI* t : Trofeis) t->RenderHint();
    if (Font) Font->SetSize(1.0f);
    return 0;
}

} // namespace QOR
