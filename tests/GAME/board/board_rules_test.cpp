// The board's rules at their edges, played through the mouse: two joins in one drop, faded
// pieces, the fast collector, border-only mode at the last join, the little frame and the
// magnifier; the state machine; and the cases that showed the board's former faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GAME/board/fluing_frame.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/particle/particle.h"
#include "ST/pixel/pixel.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"
#include "play_fixture.h"
#include "tools/screendemo/stage.h"

using GAME::PUZZLE_PIECES;
using playtest::PlayedSounds;
using playtest::TABLE;

namespace {

int g_borderButtonReleased = 0;

bool Has(const std::vector<std::string>& v, const char* name) { return std::find(v.begin(), v.end(), name) != v.end(); }

class BoardRules : public testing::Test {
protected:
    void SetUp() override
    {
        if (!playtest::OpenShell(1024, 768)) GTEST_SKIP() << "no display or no game data";
        g_borderButtonReleased = 0;
        // The tool bar's border button, as the hub releases it.
        GAME::SetBorderLaidCallback([] { ++g_borderButtonReleased; });
    }
};

} // namespace

TEST_F(BoardRules, StatesRunFromPictureThroughPreviewAndCutToPlay)
{
    playtest::MakeSounds();
    GAME::PUZZLE_PLAYER_PROFILE profile;
    GAME::PUZZLE_PIECES_SYSTEM b;
    EXPECT_EQ(b.Update(0, 0), 0);
    EXPECT_EQ(b.State, GAME::BOARD_STATE_NEW);
    b.Init(playtest::Picture(360, 360).c_str(), 3, 0, &profile, false, 0, 0);
    b.State = GAME::BOARD_STATE_PREVIEW;
    EXPECT_EQ(b.Update(0, 0), 0);
    EXPECT_EQ(b.State, GAME::BOARD_STATE_CUT);
    EXPECT_TRUE(b.ZOrder.empty());
    EXPECT_EQ(b.Update(0, 0), 0);
    EXPECT_EQ(b.State, GAME::BOARD_STATE_PLAY);
    EXPECT_EQ(b.ZOrder.size(), 9u);
    EXPECT_EQ(b.JoinsLeft, 9);
    EXPECT_EQ(b.BorderLeft, 8);
    EXPECT_EQ(b.FlashesLeft, 12);
}

TEST_F(BoardRules, TwoJoinsInOneDropTheSecondSilentAndScoredAtTheFullRate)
{
    TABLE t(360, 360, 3, false);
    PUZZLE_PIECES* a = t.At(0, 1);
    PUZZLE_PIECES* b = t.At(1, 1);
    PUZZLE_PIECES* c = t.At(2, 1);
    const int cw = a->CellSize.x;
    // a and c lie two cells apart in line; b dropped between them joins both.
    t.DragPiece(a, 300, 400);
    t.Run(0.6f);
    t.DragPiece(c, 300 + 2 * cw, 400);
    t.Run(0.6f);
    PlayedSounds();
    const int before = t.B->Score;
    t.DragPiece(b, 300 + cw, 400);
    EXPECT_EQ(t.B->JoinsMade, 2);
    EXPECT_EQ(a->Group, c->Group);
    EXPECT_NE(a->Group, 0);
    const auto played = PlayedSounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "ConLo"), 1);
    // The second: parts of 2 and 1 and f = 2, so 2 * 3 + 12; the first at least 12.
    EXPECT_EQ(t.B->JoinSize, 3);
    EXPECT_EQ(t.B->PartSizeA * t.B->PartSizeB, 2);
    EXPECT_GE(t.B->Score - before, 2 * 3 + 12 + 12);
    EXPECT_EQ(t.B->SinceLastJoin, 0.0f);
}

TEST_F(BoardRules, AFadedPieceNeverJoins)
{
    TABLE t(360, 360, 3, false);
    PUZZLE_PIECES* border = t.At(0, 1);
    PUZZLE_PIECES* inner = t.At(1, 1);
    EXPECT_TRUE(t.B->SetBorder());
    EXPECT_TRUE(Has(PlayedSounds(), "ToolOn"));
    t.Run(0.5f);
    EXPECT_LT(inner->Alpha, 1.0f);
    EXPECT_GT(inner->Alpha, 0.0f);
    // Border-only mode: the fading inner piece cannot be taken, and a border piece dropped
    // beside it does not join it.
    EXPECT_EQ(t.B->WhoIn(inner->GetPosX(), inner->GetPosY()) > 0 &&
                  t.B->ZOrder[t.B->WhoIn(inner->GetPosX(), inner->GetPosY()) - 1] == inner,
              false);
    t.DragPiece(border, inner->GetPosX() - inner->CellSize.x, inner->GetPosY());
    EXPECT_EQ(border->Group, 0);
    EXPECT_EQ(inner->Group, 0);
}

TEST_F(BoardRules, FastCollectorSnapsAnUnturnedPieceOntoItsPlaceAndLocksIt)
{
    TABLE t(360, 360, 3, true);
    t.Profile.FastCollector = true;
    // The picture lies centred on the screen: the place of piece (c, r).
    auto place = [&](const PUZZLE_PIECES* p) { return t.Place(p); };
    PUZZLE_PIECES* straight = nullptr;
    PUZZLE_PIECES* turned = nullptr;
    for (PUZZLE_PIECES* p : t.B->Grid) {
        if (p->Quarter == 0 && !straight) straight = p;
        if (p->Quarter != 0 && !turned) turned = p;
    }
    ASSERT_NE(straight, nullptr);
    ASSERT_NE(turned, nullptr);
    // 5 pixels off (a third of the 120-pixel cell is 40): snapped, locked, below the loose pieces.
    const ZRM::iPOINT s = place(straight);
    t.DragPiece(straight, s.x + 5, s.y);
    EXPECT_TRUE(straight->Locked);
    EXPECT_EQ(straight->GetPosX(), s.x);
    EXPECT_EQ(straight->GetPosY(), s.y);
    // A locked piece is not taken: a press on it starts a band.
    int x, y;
    ASSERT_TRUE(t.Spot(straight, &x, &y));
    t.Press(x, y);
    EXPECT_TRUE(t.B->Selecting);
    t.Release();
    // A turned piece on its place is left as it is.
    const ZRM::iPOINT u = place(turned);
    t.DragPiece(turned, u.x + 2, u.y);
    EXPECT_FALSE(turned->Locked);
}

TEST_F(BoardRules, FrameCompletedByTheLastJoinInBorderOnlyModeRunsNoWave)
{
    TABLE t(360, 360, 3, false);
    while (t.B->JoinsLeft > 2) ASSERT_TRUE(t.JoinStep());
    // The last join is a border piece's; border-only mode is on when it is made.
    t.B->SetBorder();
    t.Run(0.2f);
    ASSERT_TRUE(t.B->BorderOnly);
    ASSERT_TRUE(t.JoinStep());
    EXPECT_EQ(t.B->JoinsLeft, 1);
    EXPECT_FALSE(t.B->BorderOnly);
    EXPECT_EQ(g_borderButtonReleased, 1);
    EXPECT_EQ(t.B->FramePieces, 9);
    EXPECT_EQ(t.B->WaveIndex, -1);
    t.Run(0.5f);
    EXPECT_EQ(t.B->WaveIndex, -1);
}

TEST_F(BoardRules, LittleFrameClosesWithItsOwnButtonAndTheMagnifierTakesOnlyAPress)
{
    TABLE t(360, 360, 3, false);
    EXPECT_TRUE(t.B->bShowLitleFrame());
    t.Run(0.1f);
    GAME::FLUING_FRAME* f = t.B->LittleFrame;
    const int cx = static_cast<int>(f->Pos.x) + f->ShownW, cy = static_cast<int>(f->Pos.y);
    t.Press(cx, cy);
    EXPECT_EQ(t.Release(), GAME::BOARD_RESULT_LITTLE_FRAME_OFF);
    EXPECT_FALSE(t.B->LittleFrameShown);

    EXPECT_TRUE(t.B->SetMagnifer());
    t.Run(0.1f);
    PUZZLE_PIECES* p = t.B->ZOrder[0];
    EXPECT_EQ(t.Press(p->GetPosX(), p->GetPosY()), GAME::BOARD_RESULT_MAGNIFIER_OFF);
    t.Release();
    EXPECT_FALSE(t.B->MagnifierOn);
    EXPECT_EQ(p->LiftDir, 0);
}

// The magnifier draws the renderer's screen texture; a deleted board leaves it to the
// renderer, which goes on drawing its scene through it.
TEST_F(BoardRules, DeletedBoardWithTheMagnifierOnLeavesTheScreenTexture)
{
    const uint32_t screen = qor->GetScreen();
    {
        TABLE t(360, 360, 3, false);
        t.B->SetMagnifer();
        t.Run(0.2f);
    }
    EXPECT_EQ(qor->GetScreen(), screen);
    EXPECT_EQ(qor->GetTextureW(screen), qor->GetBackWidth());
    JSPRITE box(qor->TextureCreate(8, 8));
    GAMETOOLS::PillAll(0xFFFFFFFFu, box.GetTexture());
    box.SetColor(0xFFFF0000u);
    box.SetSizePix(100, 100);
    box.Pos = ZRM::fPOINT(200, 200);
    const std::vector<uint32_t> px = screendemo::Frame([&] { box.Render(0); }, [] {});
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(px[static_cast<size_t>(250) * qor->GetBackWidth() + 250] & 0x00FFFFFFu, 0x00FF0000u);
}

// A press that the help page takes (126) leaves the piece held where it lies; a joined group
// above it in the order sinks and goes to the back meanwhile. The drag still moves that piece.
TEST_F(BoardRules, HeldPieceStaysTheSamePieceWhenTheOrderChanges)
{
    TABLE t(360, 360, 3, false);
    PUZZLE_PIECES* a = t.At(0, 0);
    PUZZLE_PIECES* b = t.At(1, 0);
    t.PutRightOf(b, a);
    ASSERT_NE(a->Group, 0);
    ASSERT_EQ(t.B->LoweringGroup, a->Group);
    // A loose piece below the new group in the order that shows.
    PUZZLE_PIECES* held = nullptr;
    int x = 0, y = 0;
    for (size_t i = 2; i < t.B->ZOrder.size() && !held; ++i)
        if (t.Spot(t.B->ZOrder[i], &x, &y)) held = t.B->ZOrder[i];
    ASSERT_NE(held, nullptr);
    t.Profile.ShowHelp = true;
    t.B->HelpPageClosed = true;
    EXPECT_EQ(t.Press(x, y), GAME::BOARD_RESULT_POCKET_HELP);
    t.Profile.ShowHelp = false;
    std::vector<ZRM::iPOINT> before;
    for (PUZZLE_PIECES* p : t.B->Grid) before.emplace_back(p->GetPosX(), p->GetPosY());
    // The group sinks in half a second and is then put at the back, under the held piece.
    for (int i = 1; i <= 45; ++i) {
        t.MoveTo(x + i, y);
        t.Frame();
    }
    EXPECT_EQ(t.B->LoweringGroup, -1);
    t.Release();
    for (size_t i = 0; i < t.B->Grid.size(); ++i) {
        PUZZLE_PIECES* p = t.B->Grid[i];
        if (p == held || p->Group) continue;
        EXPECT_EQ(p->GetPosX(), before[i].x) << "piece " << i << " moved";
    }
    const size_t hi = std::find(t.B->Grid.begin(), t.B->Grid.end(), held) - t.B->Grid.begin();
    EXPECT_GE(held->GetPosX(), before[hi].x + 40);
}

// A pocket narrower than a cell: the drop point is the middle of the pocket's area.
TEST_F(BoardRules, EmptyRandomRangesTakeTheMiddle)
{
    TABLE t(360, 360, 3, false);
    PUZZLE_POCKET* pocket = t.B->Pocket;
    pocket->Width = 60;
    pocket->Height = 50;
    PUZZLE_PIECES* p = t.At(1, 1);
    t.DragPiece(p, 3, 3);
    ASSERT_EQ(p->InPocket, 1);
    EXPECT_EQ(p->GetPosX(), 30);
    EXPECT_EQ(p->GetPosY(), 25);
    // A play rectangle that ends left of the centre: the right quarters have no room, and
    // sort sends their pieces (grid 3 to 5 of 9) to the middle of the right half.
    t.B->ClipRight = 500;
    t.B->Sort();
    for (int i = 3; i <= 5; ++i) {
        const PUZZLE_PIECES* q = t.B->Grid[i];
        if (q->InPocket) continue;
        EXPECT_EQ(q->Dest.x, (512 + 500) / 2) << i;
    }
}

// The join burst is drawn: the frame differs where the burst is, with and without it.
TEST_F(BoardRules, JoinBurstIsDrawn)
{
    TABLE t(360, 360, 3, false);
    PUZZLE_PIECES* a = t.At(1, 1);
    PUZZLE_PIECES* b = t.At(2, 1);
    t.PutRightOf(b, a);
    ASSERT_NE(b->Group, 0);
    t.Run(0.3f);
    ASSERT_GT(partGlue->Sys.Count, 0);
    const auto with = screendemo::Frame([&] { t.B->Render(0); }, [] {});
    QOR::QORPARTICLE* head = partGlue->Sys.Head;
    partGlue->Sys.Head = nullptr;
    const auto without = screendemo::Frame([&] { t.B->Render(0); }, [] {});
    partGlue->Sys.Head = head;
    ASSERT_EQ(with.size(), without.size());
    size_t differ = 0;
    for (size_t i = 0; i < with.size(); ++i) differ += with[i] != without[i];
    EXPECT_GT(differ, 50u);
}
