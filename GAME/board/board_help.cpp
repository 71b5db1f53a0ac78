// The helping tools: the hint (two neighbouring pieces raised and blinking), sort (loose pieces
// flown to the four quarters of the table, the corners to the corners) and the fast collector
// (a dropped piece near its place on the picture snaps there and is locked).
#include <cmath>
#include <cstdlib>

#include "GAME/board/board_local.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/settings/shared_objects.h"

namespace GAME {

using namespace board;

namespace {

bool Adjacent(const PUZZLE_PIECES* a, const PUZZLE_PIECES* b)
{
    return (a->Col == b->Col && std::abs(a->Row - b->Row) == 1) || (a->Row == b->Row && std::abs(a->Col - b->Col) == 1);
}

} // namespace

bool PUZZLE_PIECES_SYSTEM::Help()
{
    if (JoinsLeft <= 1 || ZOrder.empty()) return false;
    Play(eToolHint);
    const bool pocketClosed = !Pocket || !Pocket->Open;
    auto hidden = [&](const PUZZLE_PIECES* p) { return p->InPocket && pocketClosed; };
    // A loose piece goes to the front; a grouped one that is not a border piece brings its group,
    // unless that group is the laid frame, which stays down on the picture.
    auto raise = [this](PUZZLE_PIECES* p) {
        if (!p->Group) {
            const int i = IndexOf(p);
            ZOrder.erase(ZOrder.begin() + i);
            ZOrder.push_front(p);
            HeldIndex();
        } else if (!p->Border && !(FrameLaid() && IsFrameGroup(p->Group))) {
            SwapStrDown(p->Group, 0, true);
        }
    };
    const int tries = 2 * Cols * Rows;
    for (int t = 0; t < tries; ++t) {
        const int last = static_cast<int>(ZOrder.size()) - 1;
        PUZZLE_PIECES* q = ZOrder[GameRandom().GetRandomI(0, last, 0)];
        if (BorderOnly && !q->Border) continue;
        if (hidden(q)) continue;
        if (q->Row == HintA.y || q->Row == HintB.y || q->Col == HintA.x || q->Col == HintB.x) continue;
        HintA = ZRM::iPOINT(q->Col, q->Row);
        raise(q);
        HelpOff();
        q->HintMark = true;
        for (PUZZLE_PIECES* p : ZOrder) {
            if (p == q || (BorderOnly && !p->Border) || hidden(p)) continue;
            if (q->Group && p->Group == q->Group) continue;
            if (!Adjacent(p, q)) continue;
            p->HintMark = true;
            raise(p);
            HintB = ZRM::iPOINT(p->Col, p->Row);
            HintActive = true;
            Hints += 1;
            return true;
        }
        q->HintMark = false;
    }
    HelpOff();
    return false;
}

void PUZZLE_PIECES_SYSTEM::HelpOff()
{
    HintActive = false;
    for (PUZZLE_PIECES* p : ZOrder) p->HintMark = false;
}

void PUZZLE_PIECES_SYSTEM::Sort()
{
    Play(eToolSort);
    SortUsed = true;
    if (Grid.empty()) return;
    std::vector<PUZZLE_PIECES*> list;
    for (PUZZLE_PIECES* p : Grid)
        if (!p->InPocket) list.push_back(p);
    const int n = static_cast<int>(list.size());
    const int q = n / 4 + 1;
    const int m = Grid[0]->CellSize.x;
    const ZRM::iPOINT c = Middle();
    auto sendable = [](const PUZZLE_PIECES* p) { return !p->Group && !p->InPocket && p->Alpha != 0 && !p->Locked; };
    // Quarter k: x range left or right of the centre, y range above or below it.
    const float xs[2][2] = {{float(ClipLeft + m), float(c.x - m)}, {float(c.x + m), float(ClipRight - m)}};
    const float ys[2][2] = {{float(ClipTop + m), float(c.y - m)}, {float(c.y + m), float(ClipBottom - m)}};
    const float xa[2][2] = {{float(ClipLeft), float(c.x)}, {float(c.x), float(ClipRight)}};
    const float ya[2][2] = {{float(ClipTop), float(c.y)}, {float(c.y), float(ClipBottom)}};
    for (int k = 0; k < q; ++k)
        for (int quarter = 0; quarter < 4; ++quarter) {
            const int i = quarter * q + k;
            if (i >= n) continue;
            const int right = quarter & 1, bottom = quarter >> 1;
            const float y = RandInF(ys[bottom][0], ys[bottom][1], ya[bottom][0], ya[bottom][1]);
            const float x = RandInF(xs[right][0], xs[right][1], xa[right][0], xa[right][1]);
            if (sendable(list[i])) list[i]->SetDestPoint(ZRM::iPOINT(static_cast<int>(x), static_cast<int>(y)));
        }
    const size_t size = Grid.size();
    PUZZLE_PIECES* corners[4] = {Grid[0], Grid[Cols - 1], Grid[size - Cols], Grid[size - 1]};
    const ZRM::iPOINT to[4] = {{ClipLeft + m, ClipTop + m},
                               {ClipRight - m, ClipTop + m},
                               {ClipLeft + m, ClipBottom - m},
                               {ClipRight - m, ClipBottom - m}};
    for (int i = 0; i < 4; ++i)
        if (sendable(corners[i])) corners[i]->SetDestPoint(to[i]);
}

bool PUZZLE_PIECES_SYSTEM::TestFastCollector(int index)
{
    if (index < 0 || index >= static_cast<int>(ZOrder.size()) || Grid.empty() || !Picture) return false;
    PUZZLE_PIECES* p = ZOrder[index];
    if (p->Quarter != 0) return false;
    const int cw = Grid[0]->CellSize.x, ch = Grid[0]->CellSize.y;
    const int W = Picture->ImageSize.x, H = Picture->ImageSize.y;
    const ZRM::iPOINT c = Middle();
    const int px = static_cast<int>(c.x - W / 2.0f + cw / 2) + p->Col * cw;
    const int py = static_cast<int>(c.y - H / 2.0f + ch / 2) + p->Row * ch;
    const double dx = px - p->GetPosX(), dy = py - p->GetPosY();
    const int d = std::abs(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
    if (d < p->CellSize.x / 3 || d < p->CellSize.y / 3) {
        PieceMove(index, static_cast<float>(px - p->Sprite->Pos.x), static_cast<float>(py - p->Sprite->Pos.y));
        DisablePieces(index);
        return true;
    }
    return false;
}

} // namespace GAME
