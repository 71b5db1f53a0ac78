// Drawing of the board: the picture and the cut-grid preview before play; in play the
// background, ghost picture, resting pieces, score panel, little frame, pocket, lifted and
// pocket pieces, the rubber band, particles and effects; and the overlays of the post pass
// (magnifier, win dialog, video-mode question).
#include <algorithm>
#include <cmath>

#include "GAME/board/board_local.h"
#include "GAME/board/fluing_frame.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/board/puzzle_score.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/input/input.h"
#include "ST/particle/particle.h"
#include "ST/render/render.h"

namespace GAME {

using namespace board;

namespace {

void Anisotropic(bool on)
{
    if (qor) qor->SetAnisotropic(on);
}

void Line(float x1, float y1, float x2, float y2, uint32_t colour)
{
    if (qor) qor->RenderLine(x1, y1, x2, y2, colour);
}

void DrawLoose(PUZZLE_PIECES* p)
{
    p->RenderShadow();
    p->Render();
}

} // namespace

int PUZZLE_PIECES_SYSTEM::Render(int)
{
    switch (State) {
    case BOARD_STATE_PICTURE:
        RenderFrame();
        return 0;
    case BOARD_STATE_PREVIEW:
        if (whiteSplain && Picture) {
            whiteSplain->SetSizePix(Picture->ImageSize.x + 65, Picture->ImageSize.y + 65);
            whiteSplain->Scale = Picture->Scale;
            whiteSplain->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
            Anisotropic(true);
            whiteSplain->Render(Picture->Pos.x, Picture->Pos.y);
            Anisotropic(false);
        }
        RenderFrame();
        RenderGrid();
        return 0;
    case BOARD_STATE_PLAY:
        break;
    default:
        return 0;
    }

    Debug();
    if (Background) Background->Render(0);
    if (GhostShown && Picture) {
        Picture->SetColor(0xAAFFFFFFu);
        Picture->Render(0);
        Picture->SetColor(0xFFFFFFFFu);
    }
    RenderPieces();
    if (ScorePanel) {
        ScorePanel->Render(0);
        if (ScoreCounter) ScoreCounter->Render(Middle().x, ScorePanel->ImageSize.y / 3 + 5);
    }
    RenderLitleFrame();
    if (Pocket) Pocket->Render();
    RenderRaised();
    if (Pocket) Pocket->RenderButton();
    if (Selecting && Band) {
        Band->Render(0);
        const float x = static_cast<float>(static_cast<int>(Band->Pos.x));
        const float y = static_cast<float>(static_cast<int>(Band->Pos.y));
        const float w = static_cast<int>(Band->Width()), h = static_cast<int>(Band->Height());
        Line(x, y, x + w, y, 0xFF1E90FFu);
        Line(x + w, y, x + w, y + h, 0xFF1E90FFu);
        Line(x + w, y + h, x, y + h, 0xFF1E90FFu);
        Line(x, y + h, x, y, 0xFF1E90FFu);
    }
    // The hint sparkles once per frame, over the pieces.
    if (partHelp) partHelp->Render(0);
    if (ePartBullet) ePartBullet->Render(0);
    RenderEffects();
    // The join burst goes over the effects.
    if (partGlue) partGlue->Render(0);
    return 0;
}

void PUZZLE_PIECES_SYSTEM::RenderFrame()
{
    if (Picture) Picture->Render(0);
}

void PUZZLE_PIECES_SYSTEM::RenderGrid()
{
    if (!GridMask) return;
    Anisotropic(true);
    GridMask->Render(0);
    Anisotropic(false);
}

void PUZZLE_PIECES_SYSTEM::RenderPieces()
{
    Anisotropic(true);
    for (int i = static_cast<int>(ZOrder.size()) - 1; i >= 0; --i) {
        PUZZLE_PIECES* p = ZOrder[i];
        if (p->InPocket || p->Lift != 0) continue;
        if (p->Group)
            i = DrawPieceShadowNstr(i);
        else
            DrawLoose(p);
    }
    Anisotropic(false);
}

void PUZZLE_PIECES_SYSTEM::RenderRaised()
{
    Anisotropic(true);
    const float sx = Pocket ? Pocket->SlideX - Pocket->OpenX : 0.0f;
    const float sy = Pocket ? Pocket->SlideY - Pocket->OpenY : 0.0f;
    // The closed panel keeps its pieces out of sight; they slide with it while it moves.
    const bool pocketShown = Pocket && (Pocket->Open || Pocket->SlideDir != 0);
    for (int i = static_cast<int>(ZOrder.size()) - 1; i >= 0; --i) {
        PUZZLE_PIECES* p = ZOrder[i];
        if (p->InPocket) {
            if (!pocketShown) continue;
            const float x = p->Sprite->Pos.x + sx, y = p->Sprite->Pos.y + sy;
            p->RenderShadow(x, y);
            p->Render(x, y);
        } else if (p->Lift != 0) {
            if (p->Group)
                i = DrawPieceShadowNstr(i);
            else
                DrawLoose(p);
        }
    }
    Anisotropic(false);
}

int PUZZLE_PIECES_SYSTEM::DrawPieceShadowNstr(int index)
{
    const int group = ZOrder[index]->Group;
    // The group's run ends where another group's piece comes, walking towards the top.
    int first = index;
    while (first > 0 && ZOrder[first - 1]->Group == group) --first;
    for (int i = index; i >= first; --i) ZOrder[i]->RenderShadow();
    const PUZZLE_PIECES* wave = WaveIndex >= 0 && WaveIndex < static_cast<int>(BorderRing.size()) ? BorderRing[WaveIndex] : nullptr;
    const PUZZLE_PIECES* flash = FlashPiece >= 0 && FlashPiece < static_cast<int>(Grid.size()) ? Grid[FlashPiece] : nullptr;
    for (int i = index; i >= first; --i) {
        PUZZLE_PIECES* p = ZOrder[i];
        p->Render();
        if (group == PulseGroup) p->RenderHelp(std::sin(PulseTime));
        if (p == wave) p->RenderHelp(std::sin(WaveTime * 6.2f));
        if (p == flash) p->RenderHelp(std::sin(FlashTime * 6.2f));
    }
    // The caller's walk goes on just above the group.
    return first;
}

void PUZZLE_PIECES_SYSTEM::RenderLitleFrame()
{
    if (!LittleFrameShown || !LittleFrame || !Picture) return;
    const float scale = LittleFrame->SizeScale;
    const float fx = LittleFrame->Pos.x, fy = LittleFrame->Pos.y;
    if (whiteSplain) {
        whiteSplain->SetSizePix(Picture->ImageSize.x + C_WHITE_SPLAIN_EXTRA, Picture->ImageSize.y + C_WHITE_SPLAIN_EXTRA);
        Anisotropic(true);
        whiteSplain->RenderMe(fx, fy, scale, scale, 0, C_WHITE_SPLAIN_EXTRA / 2, C_WHITE_SPLAIN_EXTRA / 2);
        Anisotropic(false);
    }
    Picture->SetColor(0xFFFFFFFFu);
    LittleFrame->Repos();
    Picture->RenderMe(LittleFrame->Pos.x, LittleFrame->Pos.y, scale, scale, 0, 0, 0);
    LittleFrame->Render(0);
}

void PUZZLE_PIECES_SYSTEM::PostRender()
{
    if (State == BOARD_STATE_PLAY && MagnifierOn && Magnifier && qor && Input && Game) {
        Anisotropic(true);
        const float sw = static_cast<float>(ScreenW()), sh = static_cast<float>(ScreenH());
        const float x = std::clamp(static_cast<float>(Input->GetMouseX()), 0.0f, sw);
        const float y = std::clamp(static_cast<float>(Input->GetMouseY()), 0.0f, sh);
        const float ww = static_cast<float>(Game->App.Width), wh = static_cast<float>(Game->App.Height);
        auto u = [&](float lx) { return (qor->AdaptOffX + qor->AdaptScaleX * lx) / ww; };
        auto v = [&](float ly) { return (qor->AdaptOffY + qor->AdaptScaleY * ly) / wh; };
        Magnifier->SetTexelCoord(u(x - 70), v(y - 52.5f), u(x + 70), v(y + 52.5f));
        Magnifier->SetHotSpot(100, 75);
        Magnifier->Render(x, y);
        Anisotropic(false);
        const float l = x - 100 < 0 ? 1 : x - 100, t = y - 75 < 0 ? 1 : y - 75;
        const float r = x + 100 > sw ? sw - 1 : x + 100, b = y + 75 > sh ? sh - 1 : y + 75;
        Line(l, t, r, t, 0xFF1A4780u);
        Line(r, t, r, b, 0xFF1A4780u);
        Line(r, b, l, b, 0xFF1A4780u);
        Line(l, b, l, t, 0xFF1A4780u);
    }
    if (FlashPiece == -2 && WinDialog) RenderWinDialog();
    if (ResolutionMessage) RenderResolutionMessage();
}

} // namespace GAME
