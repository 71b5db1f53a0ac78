// A board played through the mouse, frame by frame: joins with their counters, points and
// sounds, refused joins, turns, the rubber band, the pocket, hint and sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GAME/board/puzzle_pocket.h"
#include "ST/widget/button.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/particle/particle.h"
#include "ST/render/render_local.h"
#include "ST/render/texture_store.h"
#include "ST/sprite/sprite.h"
#include "ST/shell/shell.h"
#include "play_fixture.h"

using GAME::PUZZLE_PIECES;
using playtest::PlayedSounds;
using playtest::TABLE;

namespace {

bool Has(const std::vector<std::string>& v, const char* name) { return std::find(v.begin(), v.end(), name) != v.end(); }

class BoardPlay : public testing::Test {
protected:
    void SetUp() override
    {
        if (!playtest::OpenShell(1024, 768)) GTEST_SKIP() << "no display";
    }
};

// Seconds of play as the board adds them up, frame by frame in single precision.
float PlayedFor(const TABLE& t, size_t frames)
{
    float s = 0;
    for (size_t i = 0; i < frames; ++i) s += t.Dt;
    return s;
}

} // namespace

TEST_F(BoardPlay, TwoNeighboursDroppedTogetherJoin)
{
    TABLE t(360, 360, 3, false);
    ASSERT_EQ(t.B->Cols * t.B->Rows, 9);
    PUZZLE_PIECES* a = t.At(0, 0);
    PUZZLE_PIECES* b = t.At(1, 0);
    const int cw = a->CellSize.x;

    // The right neighbour is dropped one cell right of the left one, 4 pixels off the line.
    const int code = t.PutRightOf(b, a, 3, 4);
    EXPECT_EQ(code, GAME::BOARD_RESULT_HINT_OFF);
    // Play time runs from the frame after the cut to the release.
    const size_t frames = t.Codes.size() - 1;
    EXPECT_EQ(a->Group, 1);
    EXPECT_EQ(b->Group, 1);
    EXPECT_EQ(t.B->LastGroup, 1);
    // Moved exactly into line, one cell right.
    EXPECT_EQ(b->GetPosX() - a->GetPosX(), cw);
    EXPECT_EQ(b->GetPosY(), a->GetPosY());
    EXPECT_EQ(t.B->JoinsLeft, 8);
    EXPECT_EQ(t.B->JoinsMade, 1);
    EXPECT_EQ(t.B->LoosePieces, 7);
    EXPECT_EQ(t.B->BorderLeft, 2 * (3 + 3 - 2) - 1);
    EXPECT_EQ(t.B->JoinSize, 2);
    const float f = 2.0f / PlayedFor(t, frames);
    EXPECT_EQ(t.B->Score, static_cast<int>(f * 2 + 12));
    EXPECT_EQ(t.B->SpeedPoints, static_cast<int>(f));
    EXPECT_EQ(t.B->QuickJoins, 1);
    const auto played = PlayedSounds();
    EXPECT_TRUE(Has(played, "PickUp"));
    EXPECT_TRUE(Has(played, "Put"));
    EXPECT_TRUE(Has(played, "ConLo"));
    EXPECT_FALSE(Has(played, "ConMi"));
    // The burst, the points text and the bullet.
    EXPECT_EQ(t.B->Effects.size(), 2u);
    EXPECT_GT(partGlue->Sys.Count, 0);
    EXPECT_EQ(t.B->PulseGroup, 1);

    // The group moves as one, and a third piece joins the group: the parts are 2 and 1.
    PUZZLE_PIECES* c = t.At(2, 0);
    EXPECT_EQ(t.DragPiece(c, b->GetPosX() + cw, b->GetPosY()), GAME::BOARD_RESULT_HINT_OFF);
    EXPECT_EQ(c->Group, 2);
    EXPECT_EQ(a->Group, 2);
    EXPECT_EQ(t.B->PartSizeA + t.B->PartSizeB, 3);
    EXPECT_TRUE(Has(PlayedSounds(), "ConLo"));
    t.Run(0.8f);
    const int ax = a->GetPosX();
    t.DragPiece(b, b->GetPosX() + 40, b->GetPosY() + 30);
    EXPECT_EQ(a->GetPosX(), ax + 40);
    EXPECT_EQ(c->GetPosX() - a->GetPosX(), 2 * cw);
}

// Dropped beside the right neighbour with an offset across and along their common line.
TEST_F(BoardPlay, JoinOnlyWithinTheSnapTolerance)
{
    struct CASE {
        int along, across;
        bool joins;
    };
    const CASE cases[] = {{0, 9, true}, {0, 10, false}, {9, 0, true}, {11, 0, false}, {-40, 0, false}};
    for (const CASE& k : cases) {
        SCOPED_TRACE(testing::Message() << "along " << k.along << " across " << k.across);
        TABLE t(360, 360, 3, false);
        PUZZLE_PIECES* a = t.At(0, 1);
        PUZZLE_PIECES* b = t.At(1, 1);
        const int cw = a->CellSize.x;
        t.PutRightOf(b, a, k.along, k.across);
        EXPECT_EQ(b->Group != 0, k.joins);
        if (k.joins) {
            EXPECT_EQ(b->GetPosX() - a->GetPosX(), cw);
            EXPECT_EQ(b->GetPosY(), a->GetPosY());
        }
    }
}

TEST_F(BoardPlay, RightButtonTurnsAndTurnedNeighboursJoinAlongTheirTurnedLine)
{
    TABLE t(360, 360, 3, true);
    PUZZLE_PIECES* a = t.At(1, 1);
    PUZZLE_PIECES* b = t.At(2, 1);
    // Each turned to one quarter.
    for (PUZZLE_PIECES* p : {a, b}) {
        for (int i = 0; i < 4 && p->Quarter != 1; ++i) {
            t.RightClickPiece(p);
            const auto played = PlayedSounds();
            EXPECT_TRUE(Has(played, "Rotation")) << testing::PrintToString(played);
            t.Run(0.3f);
        }
        ASSERT_EQ(p->Quarter, 1);
    }
    // Not a hint piece: a turn ends the hint with 1004.
    EXPECT_EQ(t.RightClickPiece(a), GAME::BOARD_RESULT_HINT_OFF);
    t.Run(0.3f);
    EXPECT_EQ(a->Quarter, 2);
    for (int i = 0; i < 3; ++i) {
        t.RightClickPiece(a);
        t.Run(0.3f);
    }
    ASSERT_EQ(a->Quarter, 1);
    // Turned a quarter clockwise, the right neighbour lies below: beside it, it does not join.
    const int cw = a->CellSize.x;
    t.DragPiece(b, a->GetPosX() + cw, a->GetPosY());
    EXPECT_EQ(b->Group, 0);
    t.DragPiece(b, a->GetPosX(), a->GetPosY() + cw);
    EXPECT_NE(b->Group, 0);
    EXPECT_EQ(b->Group, a->Group);
}

TEST_F(BoardPlay, WithoutRotationTheRightButtonIsRefused)
{
    TABLE t(360, 360, 3, false);
    PUZZLE_PIECES* a = t.At(1, 1);
    EXPECT_EQ(t.RightClickPiece(a), 0);
    t.Run(0.3f);
    EXPECT_EQ(a->Quarter, 0);
    EXPECT_TRUE(Has(PlayedSounds(), "RotationWrong"));
}

TEST_F(BoardPlay, RubberBandSelectsTwoLoosePiecesAndTheyMoveTogether)
{
    TABLE t(360, 360, 3, false);
    // The bottom right of the table is cleared, then two pieces are put there apart.
    auto inCorner = [](const PUZZLE_PIECES* p) { return p->GetPosX() > 640 && p->GetPosY() > 480; };
    for (int round = 0; round < 20; ++round) {
        PUZZLE_PIECES* in = nullptr;
        for (PUZZLE_PIECES* p : t.B->ZOrder)
            if (inCorner(p)) in = p;
        if (!in) break;
        t.DragPiece(in, 250, 250);
        t.Run(0.6f);
    }
    PUZZLE_PIECES* a = t.B->ZOrder[0];
    t.DragPiece(a, 760, 610);
    t.Run(0.6f);
    PUZZLE_PIECES* b = t.B->ZOrder[1];
    t.DragPiece(b, 900, 610);
    t.Run(0.6f);
    ASSERT_TRUE(inCorner(a) && inCorner(b));
    // The band starts off the table, where no piece lies.
    t.Drag(1020, 764, 660, 500);
    EXPECT_TRUE(a->Selected);
    EXPECT_TRUE(b->Selected);
    int selected = 0;
    for (PUZZLE_PIECES* p : t.B->Grid) selected += p->Selected;
    EXPECT_EQ(selected, 2);
    // Dragging one drags both; a selection never joins.
    const int bx = b->GetPosX();
    t.DragPiece(a, a->GetPosX() - 100, a->GetPosY() - 50);
    EXPECT_EQ(b->GetPosX(), bx - 100);
    EXPECT_EQ(a->Group, 0);
    // A band around one piece leaves nothing selected.
    t.Run(0.6f);
    t.Drag(1020, 764, b->GetPosX() - 20, b->GetPosY() - 20);
    selected = 0;
    for (PUZZLE_PIECES* p : t.B->Grid) selected += p->Selected;
    EXPECT_EQ(selected, 0);
}

TEST_F(BoardPlay, PocketTakesAPieceAndGivesItBack)
{
    TABLE t(360, 360, 3, false);
    PUZZLE_POCKET* pocket = t.B->Pocket;
    PUZZLE_PIECES* p = t.At(1, 1);
    // Dropped on the closed pocket's button: a random place in the pocket's area.
    const int code = t.DragPiece(p, 3, 3);
    EXPECT_EQ(code, GAME::BOARD_RESULT_HINT_OFF);
    EXPECT_EQ(p->InPocket, 1);
    const int cw = t.B->Grid[0]->CellSize.x;
    EXPECT_GE(p->GetPosX(), 0);
    EXPECT_LE(p->GetPosX(), pocket->Width - cw);
    EXPECT_LE(p->GetPosY(), pocket->Height - cw);
    // A closed pocket hides the piece from the mouse.
    EXPECT_EQ(t.B->WhoIn(p->GetPosX(), p->GetPosY()) == 0 || t.B->ZOrder[t.B->WhoIn(p->GetPosX(), p->GetPosY()) - 1] != p,
              true);

    // The pocket button opens the pocket.
    t.Press(3, 3);
    t.Release();
    EXPECT_TRUE(pocket->Open);
    EXPECT_TRUE(t.B->PocketUsed);
    t.Run(0.8f);
    // Out of the open pocket onto the table.
    t.DragPiece(p, 850, 650);
    EXPECT_EQ(p->InPocket, 0);
}

TEST_F(BoardPlay, HintMarksTwoNeighboursAndATurnOfAnotherPieceEndsIt)
{
    TABLE t(360, 360, 3, false);
    ASSERT_TRUE(t.B->Help());
    EXPECT_TRUE(Has(PlayedSounds(), "Hint"));
    std::vector<PUZZLE_PIECES*> marked;
    for (PUZZLE_PIECES* p : t.B->Grid)
        if (p->HintMark) marked.push_back(p);
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(std::abs(marked[0]->Col - marked[1]->Col) + std::abs(marked[0]->Row - marked[1]->Row), 1);
    EXPECT_EQ(t.B->Hints, 1);
    // The first hint avoids row 0 and column 0 (both hint places start at 0, 0).
    const ZRM::iPOINT ha = t.B->HintA;
    EXPECT_NE(ha.x, 0);
    EXPECT_NE(ha.y, 0);
    // Both raised to the top.
    EXPECT_TRUE(t.B->ZOrder[0]->HintMark && t.B->ZOrder[1]->HintMark);
    t.Run(0.5f);
    EXPECT_GT(partHelp->Sys.Count, 0);
    // Pressing another piece ends it (1004).
    PUZZLE_PIECES* other = nullptr;
    for (PUZZLE_PIECES* p : t.B->ZOrder)
        if (!p->HintMark && t.B->WhoIn(p->GetPosX(), p->GetPosY()) - 1 == static_cast<int>(std::find(t.B->ZOrder.begin(), t.B->ZOrder.end(), p) - t.B->ZOrder.begin())) {
            other = p;
            break;
        }
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(t.Press(other->GetPosX(), other->GetPosY()), GAME::BOARD_RESULT_HINT_OFF);
    t.Release();
    EXPECT_FALSE(t.B->HintActive);
}

TEST_F(BoardPlay, SortSendsLoosePiecesToTheQuartersAndCornersToTheCorners)
{
    TABLE t(360, 360, 3, false);
    t.B->Sort();
    EXPECT_TRUE(t.B->SortUsed);
    EXPECT_TRUE(Has(PlayedSounds(), "Sort"));
    t.Run(1.5f);
    const GAME::PUZZLE_PIECES_SYSTEM& b = *t.B;
    const int cx = 512, cy = 384, m = b.Grid[0]->CellSize.x;
    // 9 pieces: q = 3: grid order 0-2 top left, 3-5 top right, 6-8 bottom left.
    const int corners[] = {0, 2, 6, 8};
    for (int i = 0; i < 9; ++i) {
        if (std::find(std::begin(corners), std::end(corners), i) != std::end(corners)) continue;
        SCOPED_TRACE(i);
        const PUZZLE_PIECES* p = b.Grid[i];
        const bool right = i / 3 == 1, bottom = i / 3 == 2;
        EXPECT_NEAR(p->Dest.x, right ? (cx + m + b.ClipRight - m) / 2 : (b.ClipLeft + m + cx - m) / 2,
                    std::abs(cx - m - b.ClipLeft - m) / 2 + 1);
        EXPECT_EQ(p->Dest.y >= cy, bottom);
    }
    EXPECT_EQ(b.Grid[0]->Dest.x, b.ClipLeft + m);
    EXPECT_EQ(b.Grid[0]->Dest.y, b.ClipTop + m);
    EXPECT_EQ(b.Grid[8]->Dest.x, b.ClipRight - m);
    EXPECT_EQ(b.Grid[8]->Dest.y, b.ClipBottom - m);
}

TEST_F(BoardPlay, NinePiecesSolvedByDraggingThenTheWinFlashesRunOut)
{
    TABLE t(360, 360, 3, false);
    EXPECT_EQ(t.Solve(), 1);
    EXPECT_EQ(t.B->JoinsMade, 8);
    EXPECT_EQ(t.B->LoosePieces, 0);
    EXPECT_EQ(t.B->FramePieces, 9);
    EXPECT_EQ(t.B->BorderLeft, 1);
    // The completion bonus is in the score, the win sound played and the flashes started.
    EXPECT_GE(t.B->Score, 8 * 12 + 9);
    EXPECT_TRUE(Has(PlayedSounds(), "LevelWin"));
    EXPECT_GE(t.B->FlashPiece, 0);
    // Complete every frame until the twelve flashes are over (3.9 s).
    int complete = 0;
    while (t.B->FlashPiece != -2 && complete < 600) complete += t.Frame() == GAME::BOARD_RESULT_COMPLETE;
    EXPECT_EQ(t.B->FlashPiece, -2);
    EXPECT_NEAR(complete * t.Dt, 3.9f, 0.1f);
    EXPECT_EQ(t.B->FlashesLeft, 0);
    // The laid picture sits on the picture's place, centred on the screen.
    const PUZZLE_PIECES* c = t.B->Grid[0];
    EXPECT_NEAR(c->GetPosX(), 512 - 180 + c->CellSize.x / 2, 1);
    EXPECT_NEAR(c->GetPosY(), 384 - 180 + c->CellSize.y / 2, 1);
}

// Frames that redraw only the tiles that changed must leave the table as drawing it whole does.
TEST_F(BoardPlay, ADraggedPieceLeavesNoTrace)
{
    TABLE t(360, 360, 3, false);
    int x = 0, y = 0;
    ASSERT_TRUE(t.Spot(t.At(1, 1), &x, &y));
    t.Press(x, y);
    for (int i = 1; i <= 20; ++i) {
        t.MoveTo(x + i * 13, y + i * 5);
        t.Frame();
    }
    // Held still until its lift has settled: the frames are the same from then on.
    t.Run(1.0f);
    const int w = Game->GetScreenWidth(), h = Game->GetScreenHeight();
    std::vector<uint32_t> kept(static_cast<size_t>(w) * h), whole(kept.size());
    const uint64_t before = Game->Gfx.Local->ScenePassesSkipped;
    t.Frame();
    EXPECT_GT(Game->Gfx.Local->ScenePassesSkipped, before);
    ASSERT_TRUE(Game->Gfx.ReadPixels(true, 0, 0, w, h, kept.data()));
    Game->Gfx.Local->ReuseScene = false;
    t.Frame();
    Game->Gfx.Local->ReuseScene = true;
    ASSERT_TRUE(Game->Gfx.ReadPixels(true, 0, 0, w, h, whole.data()));
    EXPECT_TRUE(kept == whole);
    t.Release();
}

// The piece-count screen draws the picture with the game's GL-copies-only rule on, yet the
// picture keeps its pixels as decoded, for the cut to read rather than read back from GL;
// the cut then leaves them to GL alone.
TEST_F(BoardPlay, ThePictureKeepsItsPixelsUntilTheCut)
{
    QOR::QORGFX& g = Game->Gfx;
    g.KeepGlCopiesOnly();
    GAME::PUZZLE_PLAYER_PROFILE profile;
    profile.SetDefaults(0, false);
    GAME::PUZZLE_PIECES_SYSTEM b;
    b.Init(playtest::Picture(360, 240).c_str(), 3, 0, &profile, false, 0, 0);
    b.State = GAME::BOARD_STATE_PREVIEW;
    b.DrawGrid(0xFFFFFFFFu, 1, 0);
    ASSERT_EQ(g.BeginFrame(), 0);
    b.Render(0);
    g.EndFrame();
    g.BeginPostFrame();
    g.EndPostFrame();
    const QOR::TEXTURE* picture = g.Store->Get(b.Picture->GetTexture());
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GlName, 0u);
    EXPECT_FALSE(picture->Released);
    ASSERT_EQ(picture->Pixels.size(), 360u * 240u);
    EXPECT_EQ(picture->Pixels[120 * 360 + 180], playtest::PictureTexel(180, 120, 360, 240));
    EXPECT_EQ(b.Narezator(), 0);
    EXPECT_FALSE(b.Grid.empty());
    EXPECT_TRUE(picture->Released);
    EXPECT_TRUE(picture->Pixels.empty());
}

// After the cut the mask keeps nothing (play never shows it) and the picture its GL copy
// only; the picture's pixels still read back whole for another cut.
TEST_F(BoardPlay, AfterTheCutTheMaskIsEmptyAndThePictureOnlyInGl)
{
    TABLE t(360, 240, 3, false);
    QOR::QORGFX& g = Game->Gfx;
    const QOR::TEXTURE* mask = g.Store->Get(t.B->GridMask->GetTexture());
    const QOR::TEXTURE* picture = g.Store->Get(t.B->Picture->GetTexture());
    ASSERT_TRUE(mask && picture);
    EXPECT_EQ(mask->GlName, 0u);
    EXPECT_TRUE(mask->Pixels.empty());
    EXPECT_TRUE(picture->Released);
    EXPECT_NE(picture->GlName, 0u);
    const uint32_t* px = g.TextureLockRead(t.B->Picture->GetTexture());
    ASSERT_NE(px, nullptr);
    int wrong = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 360; ++x)
            wrong += px[y * 360 + x] != playtest::PictureTexel(x, y, 360, 240);
    EXPECT_EQ(wrong, 0);
}
