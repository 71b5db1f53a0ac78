// Demo scenes of the play screen: the tool bar with the pointer near a tool, the piece-count
// strip under a cut preview, and the three help pages over a picture.
#include <memory>

#include "GAME/board/board.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/play_panel.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/render/render.h"
#include "ST/file/file.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"
#include "ST/widget/widget.h"
#include "tools/screendemo/scenes.h"
#include "tools/screendemo/stage.h"

namespace screendemo {

// A picture of the game data, fitted into w x h at (x, y) (its centre).
std::shared_ptr<JSPRITE> DemoPicture(const char* name, int x, int y, int w, int h)
{
    QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_IMAGE_SMAL);
    QOR::ifile.ZipSetCurrentPass(C_PAS_IMAGE);
    auto s = std::make_shared<JSPRITE>(name, 0);
    QOR::ifile.ZipSetCurrentPack(nullptr);
    QOR::ifile.ZipSetCurrentPass(nullptr);
    const float k = std::min(static_cast<float>(w) / s->ImageSize.x, static_cast<float>(h) / s->ImageSize.y);
    s->SetSize(k, k);
    s->SetPos(x, y);
    return s;
}

namespace {

Scene Panel(int w, int h)
{
    QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_LEVEL);
    QOR::ifile.ZipSetCurrentPass(C_PAS_LEVEL);
    auto panel = std::make_shared<PLAY_PANEL>(chGAME_PLAY_PANEL);
    panel->SetPos(w / 2, static_cast<int>(h * 0.97f));
    panel->PushButton(PLAY_PANEL_FLY);
    auto back = DemoPicture("nature_dune.jpg", w / 2, h / 2 - 40, w - 100, h - 200);
    Scene s;
    // A little left of the hint tool: it grows most, its neighbours less and pushed aside.
    s.MouseX = static_cast<int>(panel->ToolHelp->Pos.x) - 18;
    s.MouseY = static_cast<int>(panel->ToolHelp->Pos.y) - 10;
    s.Update = [panel] { panel->Update(0, 0); };
    s.Draw = [panel, back] {
        back->Render(0);
        panel->Render(0);
    };
    s.Overlay = [panel] { panel->PostRender(); };
    s.Destroy = [] {};
    return s;
}

Scene Strip(int w, int h)
{
    auto strip = std::make_shared<PUZZLE_IMG_HCANGE_SCREEN>();
    strip->RotationBox->Checked = 1;
    auto board = std::make_shared<GAME::PUZZLE_PIECES_SYSTEM>();
    const int count = 6;
    const float distort = 0.45f;
    // The sliders show the values the preview was cut with.
    strip->CountSlider->SetValue(static_cast<int>((count - 3) * 100 / 12.0f));
    strip->DistortSlider->SetValue(static_cast<int>(distort * 100));
    board->SetOptions(count, distort, true, 0);
    board->SetClip(w, h - strip->GetWidth());
    auto pic = DemoPicture("nature_dune.jpg", w / 2, (h - strip->GetWidth()) / 2, w - 100, h - strip->GetWidth() - 60);
    board->Picture = new JSPRITE(pic->GetTexture());
    board->Picture->ImageSize = pic->ImageSize;
    board->GridMask = new JSPRITE(qor->TextureCreate(pic->ImageSize.x, pic->ImageSize.y));
    board->DrawGrid(0xFFFFFFFFu, 1, 0);
    board->GridMask->SetSize(pic->Scale.x, pic->Scale.y);
    board->GridMask->SetPos(static_cast<int>(pic->Pos.x), static_cast<int>(pic->Pos.y));
    // The board borrowed the picture's texture; only the board's sprite is freed by it.
    board->Picture->SetTexture(0);
    Scene s;
    s.MouseX = static_cast<int>(strip->DistortSlider->KnobX);
    s.MouseY = static_cast<int>(strip->DistortSlider->KnobY);
    s.Update = [strip] { strip->Update(); };
    s.Draw = [strip, board, pic, distort] {
        pic->Render(0);
        board->GridMask->Render(0);
        strip->Render(static_cast<int>(distort * 100), board->Cols * board->Rows);
    };
    s.Overlay = [] {};
    s.Destroy = [] {};
    return s;
}

Scene Help(int type, int w, int h)
{
    QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_GUI);
    QOR::ifile.ZipSetCurrentPass(C_PAS_GUI);
    auto page = std::make_shared<FAQ_SCREEN>(type);
    QOR::ifile.ZipSetCurrentPack(nullptr);
    QOR::ifile.ZipSetCurrentPass(nullptr);
    // Past the delay of the mouse pages.
    page->Timer = 3.5f;
    auto back = DemoPicture("nature_garden.jpg", w / 2, h / 2, w - 100, h - 100);
    Scene s;
    s.MouseX = static_cast<int>(page->ButtonOk->Pos.x);
    s.MouseY = static_cast<int>(page->ButtonOk->Pos.y);
    s.Update = [page] { page->Update(0, 0); };
    s.Draw = [back] { back->Render(0); };
    s.Overlay = [page] { page->Render(0); };
    s.Destroy = [] {};
    return s;
}

} // namespace

std::vector<SceneMaker> PlayScenes()
{
    return {
        {"panel", Panel},
        {"strip", Strip},
        {"help_rotation", [](int w, int h) { return Help(FAQ_MOUSE_ROTATION, w, h); }},
        {"help_mouse", [](int w, int h) { return Help(FAQ_MOUSE, w, h); }},
        {"help_pocket", [](int w, int h) { return Help(FAQ_POCKET, w, h); }},
    };
}

} // namespace screendemo
