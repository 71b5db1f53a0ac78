// The board's per-frame work in play: piece animation, the push back into the play rectangle,
// lowering a dropped group, laying the finished frame onto the picture, the join glow, the
// border wave, the win flashes and the hint sparkles; and the re-alignment of every group.
#include <algorithm>

#include "GAME/board/board_local.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/settings/shared_objects.h"
#include "ST/particle/particle.h"

namespace GAME {

using namespace board;

namespace {

constexpr float kPi = 3.14159265f;
// Pixels per second at which resting pieces are pushed back into the play rectangle.
constexpr float kPushSpeed = 1000;
constexpr float kFlashSeconds = 0.3f;

} // namespace

void PUZZLE_PIECES_SYSTEM::Routin()
{
    const float dt = Dt();
    HeldTime = HeldIndex() >= 0 ? HeldTime + dt : 0;
    const float period = MinCount * 0.003f;
    const float step = kPushSpeed * dt;
    bool lowerReady = false;

    for (int i = 0; i < static_cast<int>(ZOrder.size()); ++i) {
        PUZZLE_PIECES* p = ZOrder[i];
        p->Update(BorderOnly);
        p->Highlight = false;

        if (p->Lift == 0 && p->Velocity.x == 0 && p->Velocity.y == 0) {
            const float g = p->CellSize.x / 2.0f;
            const float x = p->Sprite->Pos.x, y = p->Sprite->Pos.y;
            if (x > ClipRight - g) PieceMove(i, -step, 0);
            if (x < ClipLeft + g) PieceMove(i, step, 0);
            if (y < ClipTop + g) PieceMove(i, 0, step);
            if (y > ClipBottom - g) PieceMove(i, 0, -step);
            if (p->InPocket && Pocket) {
                if (p->Sprite->Pos.x > Pocket->Width - p->CellSize.x / 1.2f) PieceMove(i, -step, 0);
                if (p->Sprite->Pos.y > Pocket->Height - p->CellSize.y / 1.2f) PieceMove(i, 0, -step);
            }
        }
        if (LoweringGroup >= 0 && p->Group == LoweringGroup && p->Lift == 0) lowerReady = true;

        if (HintActive && p->HintMark && SparkleTime >= period && partHelp) {
            partHelp->ZoneR = std::min(static_cast<int>(0.7 * p->CellSize.x), static_cast<int>(0.7 * p->CellSize.y));
            float x = p->Sprite->Pos.x, y = p->Sprite->Pos.y;
            if (p->InPocket && Pocket) {
                x += Pocket->SlideX - Pocket->OpenX;
                y += Pocket->SlideY - Pocket->OpenY;
            }
            partHelp->ShootAt(1, static_cast<int>(x), static_cast<int>(y));
        }
    }

    if (lowerReady) {
        SwapStrUp(LoweringGroup, false);
        LoweringGroup = -1;
    }
    if (BorderLeft <= 1) BorderToCenter();
    JoinFixedParts();

    if (PulseTime > kPi) {
        PulseTime = 0;
        PulseGroup = -1;
    }
    if (PulseGroup > 0) PulseTime += dt * kPi;

    if (WaveIndex >= 0 && WaveTime > WaveStep) {
        WaveTime = 0;
        WaveIndex = WaveIndex + 1 < static_cast<int>(BorderRing.size()) ? WaveIndex + 1 : -2;
    }
    if (WaveIndex >= 0) WaveTime += dt;

    if (FlashPiece >= 0 && FlashTime > kFlashSeconds) {
        FlashTime = 0;
        if (FlashesLeft <= 0) {
            FlashPiece = -2;
        } else {
            FlashesLeft -= 1;
            const int last = Cols * Rows - 1;
            FlashPiece = RandIn(0, last, 0, last);
        }
    }
    if (FlashPiece >= 0) FlashTime += dt;

    if (SparkleTime >= period) SparkleTime = 0;
    SparkleTime += dt;
    if (BulletSprite) BulletSprite->Angle += 6 * dt;
}

void PUZZLE_PIECES_SYSTEM::Debug()
{
    int loose = 0;
    for (const PUZZLE_PIECES* p : ZOrder)
        if (!p->Group) ++loose;
    LoosePieces = loose;

    const int n = static_cast<int>(Grid.size());
    if (n < Cols * Rows || Cols <= 0) return;
    // Only real grid neighbours: no wrap from one row's end to the next row's start.
    for (int i = 0; i < n; ++i) {
        const PUZZLE_PIECES* p = Grid[i];
        if (!p->Group || Turning(p)) continue;
        const int c = i % Cols, r = i / Cols;
        auto same = [&](int j) { return Grid[j]->Group == p->Group; };
        if (r > 0 && same(i - Cols)) GlueTwoRot(i, i - Cols);
        if (c > 0 && same(i - 1)) GlueTwoRot(i, i - 1);
        if (c < Cols - 1 && same(i + 1)) GlueTwoRot(i + 1, i);
        if (r < Rows - 1 && same(i + Cols)) GlueTwoRot(i + Cols, i);
    }
}

void PUZZLE_PIECES_SYSTEM::BorderToCenter()
{
    SetFrame();
    if (Grid.empty() || !Picture) return;
    PUZZLE_PIECES* c = Grid[0];
    if (!c->Group) return;
    if (c->Quarter != 0) {
        bool turning = false;
        for (const PUZZLE_PIECES* p : GroupMembers(c->Group)) turning = turning || Turning(p);
        if (!turning) RotStr(c->Group, c->GetPosX(), c->GetPosY());
    }
    const int W = Picture->ImageSize.x, H = Picture->ImageSize.y;
    const int tx = static_cast<int>(Picture->Pos.x - W / 2.0f + c->CellSize.x / 2);
    const int ty = static_cast<int>(Picture->Pos.y - H / 2.0f + c->CellSize.y / 2);
    BorderLeft = 2;
    MoveStr(c->Group, tx - c->GetPosX(), ty - c->GetPosY());
    BorderLeft = 1;
}

void PUZZLE_PIECES_SYSTEM::CompleteVectorBorder()
{
    BorderRing.clear();
    if (Cols <= 0 || Rows <= 0 || static_cast<int>(Grid.size()) < Cols * Rows) return;
    auto at = [&](int c, int r) { return Grid[static_cast<size_t>(r) * Cols + c]; };
    for (int c = 0; c <= Cols - 2; ++c) BorderRing.push_back(at(c, 0));
    for (int r = 0; r <= Rows - 2; ++r) BorderRing.push_back(at(Cols - 1, r));
    for (int c = Cols - 1; c >= 1; --c) BorderRing.push_back(at(c, Rows - 1));
    for (int r = Rows - 1; r >= 1; --r) BorderRing.push_back(at(0, r));
}

} // namespace GAME
