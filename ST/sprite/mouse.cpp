// The game's mouse pointer: follows the mouse and, drawn last in every frame, first paints
// black bars over the letterbox around the logical screen.
#include <algorithm>

#include "ST/base/globals.h"
#include "ST/input/input.h"
#include "ST/pixel/pixel.h"
#include "ST/sprite/sprite.h"

JMOUSEB::JMOUSEB(char const* file) : JSPRITE(file, 0)
{
    Input = INPUTNAME;
    Bar = nullptr;
    if (!Gfx) return;
    const uint32_t tex = Gfx->TextureCreate(2, 2);
    Bar = new JSPRITE(tex);
    GAMETOOLS::PillAll(0xFF000000u, tex);
}

JMOUSEB::~JMOUSEB()
{
    delete Bar;
}

int JMOUSEB::Update(int, float)
{
    if (Input) {
        Pos.x = static_cast<float>(Input->GetMouseX());
        Pos.y = static_cast<float>(Input->GetMouseY());
    }
    return 0;
}

int JMOUSEB::Render(int)
{
    if (!Gfx) return 1;
    if (Bar) {
        Gfx->SetDefaultView();
        // The bars reach the full back-buffer height, the height of the desktop in full screen.
        const int tall = Gfx->ModeH;
        Bar->CalculateHotSpot(QOR::JENUM::HOT_SPOT_LEFT_TOP);
        Bar->SetSizePix(Gfx->AdaptOffX, tall);
        Bar->Render(0.0f, 0.0f);
        Bar->Render(static_cast<float>(Gfx->AdaptOffX + Gfx->ScaledW), 0.0f);
        // NOTE: while a logical screen is set the back width is the logical width, so the top
        // and bottom bars are as wide as the logical screen.
        Bar->SetSizePix(Gfx->GetBackWidth(), Gfx->AdaptOffY);
        Bar->Render(0.0f, 0.0f);
        Bar->Render(0.0f, static_cast<float>(Gfx->AdaptOffY + Gfx->ScaledH));
        Gfx->SetAdaptScreen(Gfx->AdaptW, Gfx->AdaptH);
    }
    JSPRITE::Render(0);
    return 1;
}
