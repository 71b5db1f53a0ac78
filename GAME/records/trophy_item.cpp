// The trophy item. Its hint fades in over 0.3 s of hover to a half-transparent box with opaque
// text and goes at once when the mouse leaves.
#include "GAME/records/trophy_item.h"

#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"

namespace {

constexpr float kFade = 0.3f;

char* const* StemOf(int kind)
{
    static char* const* stems[TROFEI_KIND_COUNT] = {
        &chTEXT_TROFEI_COLLECTOR_PATH, &chTEXT_TROFEI_JIGSAW_MASTER_PATH, &chTEXT_TROFEI_ENDURANCE_PATH,
        &chTEXT_TROFEI_MEDITATION_PATH, &chTEXT_TROFEI_BICH_PATH, &chTEXT_TROFEI_SAGE_PATH,
        &chTEXT_TROFEI_OVERLORD_PATH,
    };
    return stems[kind];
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
        const int w = static_cast<int>(Width()), h = static_cast<int>(Height());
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
        const float bottom = Pos.y + Scale.y * static_cast<int>(Height()) / 2.0f;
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
