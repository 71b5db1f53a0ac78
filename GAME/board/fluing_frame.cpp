// The floating preview's controls: layout on screen, size buttons, close button, dragging.
#include "GAME/board/fluing_frame.h"

#include <algorithm>

#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/input/input.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/widget/button.h"

namespace GAME {

FLUING_FRAME::FLUING_FRAME(int pictureW, int pictureH)
    : Input(Game ? Game->GetInput() : nullptr), ButtonX1(new JBUTTONMAP4(chX1)), ButtonX2(new JBUTTONMAP4(chX2)),
      ButtonX3(new JBUTTONMAP4(chX3)), ButtonClose(new JBUTTONMAP4(chX)), PictureW(pictureW), PictureH(pictureH),
      ShownW(0), ShownH(0), SizeScale(0.6f), Dragging(false)
{
    Pos = ZRM::fPOINT(0, 0);
    Angle = 0;
    Scale = ZRM::fPOINT(1, 1);
    Repos();
}

FLUING_FRAME::~FLUING_FRAME()
{
    delete ButtonX1;
    delete ButtonX2;
    delete ButtonX3;
    delete ButtonClose;
}

void FLUING_FRAME::SetPos(int x, int y)
{
    Pos = ZRM::fPOINT(static_cast<float>(x), static_cast<float>(y));
    Repos();
}

void FLUING_FRAME::KeepBelow(int y, int margin)
{
    MinTop = y + std::max(margin, ButtonClose->ImageSize.y / 2);
    Repos();
}

void FLUING_FRAME::Move(int dx, int dy)
{
    Pos.x += dx;
    Pos.y += dy;
    Repos();
}

void FLUING_FRAME::SetSize(int size)
{
    ButtonX1->Activate(true);
    ButtonX2->Activate(true);
    ButtonX3->Activate(true);
    if (size == 1) ButtonX1->Activate(false);
    if (size == 2) ButtonX2->Activate(false);
    if (size == 3) ButtonX3->Activate(false);
    SizeScale = size * 0.3f;
    Repos();
}

void FLUING_FRAME::Repos()
{
    int screenW = qor ? qor->GetBackWidth() : 0;
    int screenH = qor ? qor->GetBackHeight() : 0;
    // The old size keeps the preview on screen; the new one applies from the next frame. The
    // top-left limits come last: on a preview taller than the room below MinTop its buttons
    // along the top edge stay where they can be clicked.
    if (Pos.x > screenW - ShownW) Pos.x = static_cast<float>(screenW - ShownW);
    if (Pos.y > screenH - ShownH) Pos.y = static_cast<float>(screenH - ShownH);
    if (Pos.x < 0) Pos.x = 0;
    if (Pos.y < MinTop) Pos.y = static_cast<float>(MinTop);
    ShownW = static_cast<int32_t>(PictureW * SizeScale);
    ShownH = static_cast<int32_t>(PictureH * SizeScale);

    int x = static_cast<int>(Pos.x), y = static_cast<int>(Pos.y);
    int w1 = ButtonX1->ImageSize.x, h1 = ButtonX1->ImageSize.y;
    int w2 = ButtonX2->ImageSize.x, h2 = ButtonX2->ImageSize.y;
    int w3 = ButtonX3->ImageSize.x, h3 = ButtonX3->ImageSize.y;
    // A strip holds four frames: w/8 is half a frame, w/4 a whole one.
    ButtonX1->SetPos(x + w1 / 8, y + h1 / 2);
    ButtonX2->SetPos(x + w1 / 4 + w2 / 8, y + h2 / 2);
    ButtonX3->SetPos(x + w1 / 4 + w2 / 4 + w3 / 8, y + h3 / 2);
    ButtonClose->SetPos(x + ShownW, y);
}

int FLUING_FRAME::Update(int, float)
{
    int code = FLUING_FRAME_NONE;
    if (ButtonX1->Update(0, 0) == 1) code = FLUING_FRAME_X1;
    if (ButtonX2->Update(0, 0) == 1 && !code) code = FLUING_FRAME_X2;
    if (ButtonX3->Update(0, 0) == 1 && !code) code = FLUING_FRAME_X3;
    if (ButtonClose->Update(0, 0) == 1 && !code) code = FLUING_FRAME_CLOSE;
    if (code) return code;
    if (ButtonClose->GetState() != 0) return FLUING_FRAME_OVER;
    if (!Input || !Input->IsMouseInFrame(static_cast<int>(Pos.x), static_cast<int>(Pos.y), ShownW, ShownH)) {
        Dragging = false;
        return FLUING_FRAME_NONE;
    }
    int l = Input->Lkm(), r = Input->Rkm();
    if ((l == 1 || r == 1) && !Dragging) {
        Dragging = true;
        return FLUING_FRAME_DRAG;
    }
    if (Dragging && (l > 1 || r > 1)) return FLUING_FRAME_DRAG;
    Dragging = false;
    return FLUING_FRAME_OVER;
}

int FLUING_FRAME::Render(int)
{
    ButtonX1->Render(0);
    ButtonX2->Render(0);
    ButtonX3->Render(0);
    ButtonClose->Render(0);
    return 1;
}

} // namespace GAME
