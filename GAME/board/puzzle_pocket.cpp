// The pocket panel: layout from the screen size, the slide, the button and the hover test.
#include "GAME/board/puzzle_pocket.h"

#include "GAME/settings/pack_bracket.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/input/input.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/sprite/sprite.h"
#include "ST/widget/button.h"

namespace {

void Play(QOR::ST_A* sound)
{
    if (sound) sound->Render(0);
}

// A w x h quad of the picture at its own scale, the picture repeated, anchored at hot.
void Tile(JSPRITE* s, int w, int h, QOR::JENUM::HOT_SPOT hot)
{
    s->SetSizePix(w, h);
    s->StreckenTexelz();
    s->CalculateHotSpot(hot);
}

} // namespace

PUZZLE_POCKET::PUZZLE_POCKET()
{
    GAME::SetPack(C_NAME_PACK_POCKET, C_PAS_POCKET);
    Corner = new JSPRITE(chPOCKETFIX, 0);
    EdgeW = new JSPRITE(chPOCKETTILEW, 0);
    EdgeH = new JSPRITE(chPOCKETTILEH, 0);
    Fill = new JSPRITE(chPOCKETTILEWH, 0);
    Button = new JBUTTONMAP4(chBTNPOCKET);
    GAME::ClearPack();
    Reset();
}

PUZZLE_POCKET::~PUZZLE_POCKET()
{
    delete Button;
    delete Corner;
    delete EdgeW;
    delete EdgeH;
    delete Fill;
}

void PUZZLE_POCKET::Reset()
{
    int screenW = qor ? qor->GetBackWidth() : 0;
    int screenH = qor ? qor->GetBackHeight() : 0;
    Width = static_cast<int32_t>(screenW * 0.6f);
    Height = static_cast<int32_t>(screenH * 0.6f);
    OpenX = Width - Corner->ImageSize.x;
    OpenY = Height - Corner->ImageSize.y;
    Corner->CalculateHotSpot(QOR::JENUM::HOT_SPOT_LEFT_TOP);
    Tile(EdgeW, OpenX, EdgeW->ImageSize.y, QOR::JENUM::HOT_SPOT_RIGHT_TOP);
    Tile(EdgeH, EdgeH->ImageSize.x, OpenY, QOR::JENUM::HOT_SPOT_LEFT_BOTTOM);
    Tile(Fill, OpenX, OpenY, QOR::JENUM::HOT_SPOT_RIGHT_BOTTOM);
    Button->SetPos(Button->FrameSize.x / 2, Button->FrameSize.y / 2);
    SlideX = SlideY = 20;
    Open = false;
    SlideDir = 0;
}

void PUZZLE_POCKET::StopAtTheEnd()
{
    if (SlideDir == 1 && (SlideX > OpenX - 5 || SlideY > OpenY - 5)) {
        SlideDir = 0;
        SlideX = static_cast<float>(OpenX);
        SlideY = static_cast<float>(OpenY);
    }
    if (SlideDir == -1 && SlideX < Corner->ImageSize.x) {
        SlideDir = 0;
        SlideX = SlideY = 20;
    }
}

void PUZZLE_POCKET::Advance()
{
    // Half a second from closed to open, whatever the frame rate.
    const float dt = Game ? Game->GetDt() : 0.0f;
    SlideX += SlideDir * 2 * dt * Width;
    SlideY += SlideDir * 2 * dt * Height;
}

void PUZZLE_POCKET::Slide()
{
    StopAtTheEnd();
    Advance();
}

void PUZZLE_POCKET::Close()
{
    if (!Open && SlideDir == 0) return;
    Open = false;
    SlideDir = -1;
    Button->Activate(true);
}

int PUZZLE_POCKET::Update()
{
    StopAtTheEnd();
    int code = POCKET_NONE;
    if (Button->Update(0, 0) == 1) {
        code = POCKET_CLICKED;
        if (Open) {
            Play(eClosePocket);
            Open = false;
            SlideDir = -1;
            Button->Activate(true);
        } else {
            Play(eUsePocket);
            Open = true;
            SlideDir = 1;
            // The disabled frame is the look of the open pocket; the button still clicks.
            Button->Activate(false);
        }
    } else if (Button->Armed) {
        code = POCKET_HELD;
    }
    Advance();
    return code;
}

void PUZZLE_POCKET::Render()
{
    if (shadowSplain) {
        shadowSplain->SetSizePix(Width + 10, Height + 10);
        shadowSplain->CalculateHotSpot(QOR::JENUM::HOT_SPOT_RIGHT_BOTTOM);
        shadowSplain->Render(SlideX + Corner->ImageSize.x + 20, SlideY + Corner->ImageSize.y + 20);
    }
    EdgeW->Render(SlideX, SlideY);
    EdgeH->Render(SlideX, SlideY);
    Fill->Render(SlideX, SlideY);
    Corner->Render(SlideX, SlideY);
}

void PUZZLE_POCKET::RenderButton()
{
    Button->Render(0);
}

bool PUZZLE_POCKET::MouseInPocket()
{
    QOR::ST_INPUT* in = Game ? Game->GetInput() : nullptr;
    if (!in) return false;
    int farX, farY;
    if (Open) {
        farX = static_cast<int>(SlideX) + Corner->ImageSize.x;
        farY = static_cast<int>(SlideY) + Corner->ImageSize.y;
    } else {
        farX = Button->FrameSize.x + 2;
        farY = Button->FrameSize.y + 2;
    }
    // Strict test from (-1, -1): the screen's first row and column count.
    return in->IsMouseInFrame(-1, -1, farX + 1, farY + 1);
}
