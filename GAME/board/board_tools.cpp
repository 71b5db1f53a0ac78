// The tool switches the hub calls for the tool bar (ghost picture, magnifier, little frame,
// border-only mode) and the board's list of short-lived effects.
#include "GAME/board/board_effects.h"
#include "GAME/board/board_local.h"
#include "GAME/settings/shared_objects.h"
#include "ST/particle/particle.h"

namespace GAME {

using namespace board;

namespace {

bool Toggle(bool& flag)
{
    flag = !flag;
    Play(flag ? eToolOn : eToolOff);
    return flag;
}

} // namespace

bool PUZZLE_PIECES_SYSTEM::bShowFrame()
{
    Toggle(GhostShown);
    if (Picture) {
        Picture->SetSize(1, 1);
        Picture->SetColor(0xAAFFFFFFu);
    }
    SetFrame();
    return GhostShown;
}

bool PUZZLE_PIECES_SYSTEM::SetMagnifer()
{
    MagnifierOn = !MagnifierOn;
    if (MagnifierOn) {
        if (Magnifier && qor) Magnifier->SetTexture(qor->GetScreen());
        Play(eToolOn);
    } else {
        Play(eToolOff);
    }
    return MagnifierOn;
}

bool PUZZLE_PIECES_SYSTEM::bShowLitleFrame() { return Toggle(LittleFrameShown); }

bool PUZZLE_PIECES_SYSTEM::SetBorder()
{
    // Once the frame is complete only inner pieces are left to take: the mode may still be
    // switched off, never on, or they would stay hidden for good.
    const bool frameComplete = WaveIndex == -2 || FramePieces > 0;
    if (frameComplete && !BorderOnly) return BorderOnly;
    return Toggle(BorderOnly);
}

void PUZZLE_PIECES_SYSTEM::UpdateEffects()
{
    size_t keep = 0;
    for (size_t i = 0; i < Effects.size(); ++i) {
        ZRM::STE* e = Effects[i];
        if (e->Update() == -1)
            delete e;
        else
            Effects[keep++] = e;
    }
    Effects.resize(keep);
}

void PUZZLE_PIECES_SYSTEM::RenderEffects()
{
    for (ZRM::STE* e : Effects) e->Render();
}

void PUZZLE_PIECES_SYSTEM::eAdd(ZRM::STE* effect)
{
    if (effect) Effects.push_back(effect);
}

ZRM::STE* PUZZLE_PIECES_SYSTEM::eCreateExpense(char const* text, int x, int y)
{
    return new PUZZLE_EXPENSE(expenseFont, 1.0f, text, x, y);
}

ZRM::STE* PUZZLE_PIECES_SYSTEM::eCreateBulletPartic(int x, int y)
{
    return new PARTICLE_BULLET(ePartBullet, BulletSprite, ZRM::iPOINT(x, y), ZRM::iPOINT(Middle().x, 1));
}

void PUZZLE_PIECES_SYSTEM::eCreateGlue(int x, int y, char const* text)
{
    if (partGlue) partGlue->ShootAt(300, x, y);
    eAdd(eCreateExpense(text, x, y));
    eAdd(eCreateBulletPartic(x, y));
}

} // namespace GAME
