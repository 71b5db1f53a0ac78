// What the board sets up after every cut: its join counters and the ring of border pieces.
#include "GAME/board/board.h"

namespace GAME {

void PUZZLE_PIECES_SYSTEM::ResetRegistr() {}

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
