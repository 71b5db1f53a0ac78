// A player's moves on a real board, worked out from where the pieces lie: a point where a
// press finds a given piece on top, and the next join (a piece of the part on top dragged to
// where it lies beside a grid neighbour outside that part). Shared by the board's scripted
// games and the whole-game story. Header-only.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "GAME/board/board.h"
#include "GAME/board/piece.h"

namespace playtest {

// A point where a press finds p on top, searched outwards from its centre; false when p is
// hidden there.
inline bool PressSpot(GAME::PUZZLE_PIECES_SYSTEM& b, GAME::PUZZLE_PIECES* p, int* x, int* y)
{
    const int px = p->GetPosX(), py = p->GetPosY();
    const int rx = p->CellSize.x * 2 / 5, ry = p->CellSize.y * 2 / 5;
    for (int r = 0; r <= 8; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const int sx = px + dx * rx / 8, sy = py + dy * ry / 8;
                const int who = b.WhoIn(sx, sy);
                if (who && b.ZOrder[who - 1] == p) {
                    *x = sx;
                    *y = sy;
                    return true;
                }
            }
    return false;
}

// A drag from (fromX, fromY) to (toX, toY).
struct JOIN_MOVE {
    int fromX, fromY, toX, toY;
};

// The next join's drag; false when there is none to make.
inline bool PlanJoin(GAME::PUZZLE_PIECES_SYSTEM& b, JOIN_MOVE* move)
{
    // The part on top: all of it shows, so any of its pieces can be taken. A laid border
    // frame stays where it is.
    const bool laid = b.BorderLeft == 1;
    const int frame = b.Grid[0]->Group;
    GAME::PUZZLE_PIECES* top = nullptr;
    for (GAME::PUZZLE_PIECES* p : b.ZOrder)
        if (!(laid && frame && p->Group == frame)) {
            top = p;
            break;
        }
    if (!top) return false;
    auto inTop = [&](const GAME::PUZZLE_PIECES* p) { return top->Group ? p->Group == top->Group : p == top; };
    // A piece of the top part and a grid neighbour outside it; inner neighbours first, so the
    // border frame is completed last.
    GAME::PUZZLE_PIECES *mover = nullptr, *to = nullptr;
    for (GAME::PUZZLE_PIECES* m : b.ZOrder) {
        if (!inTop(m)) continue;
        const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : dirs) {
            const int c = m->Col + d[0], r = m->Row + d[1];
            if (c < 0 || r < 0 || c >= b.Cols || r >= b.Rows) continue;
            GAME::PUZZLE_PIECES* n = b.Grid[static_cast<size_t>(r * b.Cols + c)];
            if (inTop(n)) continue;
            if (!to || (to->Border && !n->Border)) {
                mover = m;
                to = n;
            }
        }
    }
    if (!to) return false;
    int sx, sy;
    if (!PressSpot(b, mover, &sx, &sy)) return false;
    // The mover goes where it lies beside its neighbour in the picture (no turns here).
    const int tx = to->GetPosX() + (mover->Col - to->Col) * to->CellSize.x;
    const int ty = to->GetPosY() + (mover->Row - to->Row) * to->CellSize.y;
    *move = JOIN_MOVE{sx, sy, sx + tx - mover->GetPosX(), sy + ty - mover->GetPosY()};
    return true;
}

} // namespace playtest
