// A big game played to the end through the mouse: 405 pieces at 1920 x 1080.
#include <gtest/gtest.h>

#include "play_fixture.h"

using playtest::TABLE;

TEST(BoardSolve, FourHundredFivePiecesAtFullHd)
{
    if (!playtest::OpenShell(1920, 1080)) GTEST_SKIP() << "no display";
    TABLE t(1920, 1080, 15, false, 0.5f);
    ASSERT_EQ(t.B->Cols * t.B->Rows, 405);
    // Drawing (with the group re-alignment it does first) every fifth frame keeps the run short.
    t.DrawEvery = 5;
    EXPECT_EQ(t.Solve(), 1);
    EXPECT_EQ(t.B->JoinsMade, 404);
    EXPECT_EQ(t.B->LoosePieces, 0);
    EXPECT_EQ(t.B->FramePieces, 405);
    int complete = 0;
    while (t.B->FlashPiece != -2 && complete < 600) complete += t.Frame() == GAME::BOARD_RESULT_COMPLETE;
    EXPECT_EQ(t.B->FlashPiece, -2);
    // Every piece lies one cell from its right and lower neighbours.
    for (int r = 0; r < t.B->Rows; ++r)
        for (int c = 0; c < t.B->Cols; ++c) {
            const GAME::PUZZLE_PIECES* p = t.At(c, r);
            if (c + 1 < t.B->Cols) {
                EXPECT_EQ(t.At(c + 1, r)->GetPosX() - p->GetPosX(), p->CellSize.x) << c << "," << r;
            }
            if (r + 1 < t.B->Rows) {
                EXPECT_EQ(t.At(c, r + 1)->GetPosY() - p->GetPosY(), p->CellSize.y) << c << "," << r;
            }
        }
}
