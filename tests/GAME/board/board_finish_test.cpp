// Games that must always be finishable, played through the mouse: the game's own pictures laid
// piece by piece on their places at the smallest video mode, the fast collector's locked
// pieces beside the laid frame and in a rubber-band selection, border-only mode switched on
// while the frame's wave runs; and the play screen's sights around them: a hint beside the
// laid frame, pieces in the closed pocket, the pocket after the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GAME/board/puzzle_pocket.h"
#include "GAME/records/catalogue.h"
#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"
#include "play_fixture.h"
#include "tools/screendemo/stage.h"

using GAME::PUZZLE_PIECES;
using playtest::TABLE;

namespace {

constexpr int kWinFrames = 60 * 8;

class BoardFinish : public testing::Test {
protected:
    void SetUp() override
    {
        if (!playtest::OpenShell(1024, 768)) GTEST_SKIP() << "no display or no game data";
    }
};

// Drags p so that its centre lands at its place shifted by (dx, dy); false when p cannot be
// taken (hidden under other pieces).
bool Lay(TABLE& t, PUZZLE_PIECES* p, int dx = 0, int dy = 0)
{
    int x, y;
    if (!t.Spot(p, &x, &y)) return false;
    const ZRM::iPOINT to = t.Place(p);
    t.DragPiece(p, to.x + dx, to.y + dy);
    t.Run(0.1f);
    return true;
}

// The border ring joined piece by piece at its places shifted by (dx, dy).
void BuildFrame(TABLE& t, int dx, int dy)
{
    for (PUZZLE_PIECES* p : t.B->BorderRing) ASSERT_TRUE(Lay(t, p, dx, dy)) << p->Col << "," << p->Row;
    ASSERT_EQ(t.B->BorderLeft, 1);
}

bool InFrame(TABLE& t, const PUZZLE_PIECES* p) { return p->Group && p->Group == t.B->Grid[0]->Group; }

// The first pictures of the catalogue that are 4:3 and 16:9.
std::vector<std::string> CataloguePictures()
{
    std::vector<std::string> found;
    bool square = false, wide = false;
    for (const auto& category : GAME::LoadCatalogue("pzls.xml"))
        for (const auto& picture : category) {
            if (square && wide) return found;
            QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_IMAGE_SMAL);
            QOR::ifile.ZipSetCurrentPass(C_PAS_IMAGE);
            JSPRITE s(picture.Image.c_str(), 0);
            QOR::ifile.ZipSetCurrentPack(nullptr);
            QOR::ifile.ZipSetCurrentPass(nullptr);
            const bool isWide = s.ImageSize.x * 9 == s.ImageSize.y * 16;
            if (isWide ? wide : square) continue;
            (isWide ? wide : square) = true;
            found.push_back(picture.Image);
        }
    return found;
}

} // namespace

// The smallest mode: every piece of the game's pictures can be laid on its place, and the
// finished picture wins, with the fast collector and without.
TEST_F(BoardFinish, GamePicturesLaidOnTheirPlacesAtTheSmallestModeAreWon)
{
    const std::vector<std::string> pictures = CataloguePictures();
    ASSERT_EQ(pictures.size(), 2u) << "a 4:3 and a 16:9 picture";
    for (const std::string& picture : pictures)
        for (bool fast : {false, true}) {
            SCOPED_TRACE(picture + (fast ? " with the fast collector" : ""));
            TABLE t(picture, 3, false);
            t.Draw = false;
            t.Profile.FastCollector = fast;
            // The ghost picture and the laid pieces are one picture, inside the play rectangle.
            EXPECT_EQ(t.B->Picture->Scale.x, 1.0f);
            const ZRM::iPOINT size = t.B->Picture->ImageSize;
            EXPECT_GE(512 - size.x / 2, t.B->ClipLeft);
            EXPECT_LE(512 + size.x / 2, t.B->ClipRight);
            EXPECT_GE(384 - size.y / 2, t.B->ClipTop);
            EXPECT_LE(384 + size.y / 2, t.B->ClipBottom);
            // Each time the topmost piece that shows and is not on its place yet.
            auto laid = [&](const PUZZLE_PIECES* p) {
                return p->GetPosX() == t.Place(p).x && p->GetPosY() == t.Place(p).y;
            };
            for (size_t n = 0; n < 2 * t.B->Grid.size() && t.B->JoinsLeft > 1; ++n) {
                PUZZLE_PIECES* next = nullptr;
                int x, y;
                for (PUZZLE_PIECES* p : t.B->ZOrder)
                    if (!laid(p) && t.Spot(p, &x, &y)) {
                        next = p;
                        break;
                    }
                if (!next) {
                    // A part just joined floats on top until it has sunk.
                    t.Run(0.6f);
                    continue;
                }
                Lay(t, next);
            }
            EXPECT_EQ(t.B->JoinsLeft, 1);
            EXPECT_TRUE(t.RunUntil(GAME::BOARD_RESULT_WON, kWinFrames));
            for (PUZZLE_PIECES* p : t.B->Grid) {
                EXPECT_EQ(p->GetPosX(), t.Place(p).x) << p->Col << "," << p->Row;
                EXPECT_EQ(p->GetPosY(), t.Place(p).y) << p->Col << "," << p->Row;
            }
        }
}

// The middle piece is locked on its place first; the frame is built elsewhere and then laid
// around it by the board: the two join.
TEST_F(BoardFinish, ALockedPieceAndTheFrameLaidAroundItJoin)
{
    TABLE t(360, 360, 3, false);
    t.Profile.FastCollector = true;
    PUZZLE_PIECES* middle = t.At(1, 1);
    ASSERT_TRUE(Lay(t, middle, 4, 0));
    ASSERT_TRUE(middle->Locked);
    BuildFrame(t, 150, 0);
    EXPECT_TRUE(t.RunUntil(GAME::BOARD_RESULT_WON, kWinFrames));
    EXPECT_EQ(t.B->JoinsLeft, 1);
    EXPECT_EQ(middle->GetPosX(), t.Place(middle).x);
}

// A band takes the middle piece and another; the middle one dropped on its place snaps and
// leaves the selection, so the other one's moves and the push back do not carry it off.
TEST_F(BoardFinish, APieceSnappedOutOfASelectionStaysOnItsPlace)
{
    TABLE t(360, 360, 3, false);
    t.Profile.FastCollector = true;
    PUZZLE_PIECES* middle = t.At(1, 1);
    PUZZLE_PIECES* other = t.At(2, 2);
    // Both to the free right of the table, then a band from the screen's corner around them.
    t.DragPiece(middle, 880, 620);
    t.Run(0.3f);
    t.DragPiece(other, 880, 480);
    t.Run(0.3f);
    t.Drag(1020, 764, 800, 400);
    ASSERT_TRUE(middle->Selected && other->Selected);
    ASSERT_TRUE(Lay(t, middle));
    EXPECT_TRUE(middle->Locked);
    EXPECT_FALSE(middle->Selected);
    const ZRM::iPOINT place = t.Place(middle);
    t.DragPiece(other, 200, 150);
    // Off the table: the push back brings it in.
    t.DragPiece(other, 1010, 300);
    t.Run(1.0f);
    EXPECT_EQ(middle->GetPosX(), place.x);
    EXPECT_EQ(middle->GetPosY(), place.y);
    BuildFrame(t, 150, 0);
    EXPECT_TRUE(t.RunUntil(GAME::BOARD_RESULT_WON, kWinFrames));
}

// Border-only mode switched on while the wave runs along the finished frame: the inner piece
// must not stay hidden.
TEST_F(BoardFinish, BorderOnlyCannotHideTheInnerPiecesOnceTheFrameIsComplete)
{
    TABLE t(360, 360, 3, false);
    BuildFrame(t, 0, 0);
    ASSERT_GE(t.B->WaveIndex, 0);
    t.B->SetBorder();
    t.Run(2.5f);
    ASSERT_EQ(t.B->WaveIndex, -2);
    // A player who sees the mode on switches it off.
    if (t.B->BorderOnly) t.B->SetBorder();
    EXPECT_FALSE(t.B->BorderOnly);
    t.Run(1.0f);
    ASSERT_TRUE(Lay(t, t.At(1, 1)));
    EXPECT_TRUE(t.RunUntil(GAME::BOARD_RESULT_WON, kWinFrames));
}

// Hints next to the laid frame, with an inner piece joined to it: the frame stays down.
TEST_F(BoardFinish, AHintNeverLiftsTheLaidFrame)
{
    TABLE t(360, 360, 4, false);
    BuildFrame(t, 0, 0);
    PUZZLE_PIECES* joined = t.At(1, 1);
    ASSERT_TRUE(Lay(t, joined));
    ASSERT_TRUE(InFrame(t, joined));
    t.Run(1.0f);
    int onJoined = 0;
    for (int i = 0; i < 40; ++i) {
        // Any row and column may be hinted again.
        t.B->HintA = t.B->HintB = ZRM::iPOINT(-1, -1);
        if (!t.B->Help()) continue;
        onJoined += joined->HintMark;
        t.Run(0.2f);
        for (PUZZLE_PIECES* p : t.B->Grid) {
            if (!InFrame(t, p)) continue;
            ASSERT_EQ(p->Lift, 0.0f) << "hint " << i << " lifted " << p->Col << "," << p->Row;
        }
        t.B->HelpOff();
    }
    EXPECT_GT(onJoined, 0);
}

// A piece parked in the closed pocket is not drawn anywhere; in the open pocket it is.
TEST_F(BoardFinish, PocketPiecesShowOnlyWithTheOpenPocket)
{
    TABLE t(360, 360, 3, false);
    PUZZLE_POCKET* pocket = t.B->Pocket;
    PUZZLE_PIECES* p = t.At(1, 1);
    t.DragPiece(p, 3, 3);
    ASSERT_EQ(p->InPocket, 1);
    ASSERT_FALSE(pocket->Open);
    // Where it would be drawn with the closed panel's shift: the middle of the table.
    const float shiftX = pocket->SlideX - pocket->OpenX, shiftY = pocket->SlideY - pocket->OpenY;
    const int x = 300, y = 400;
    auto frame = [&](float px, float py) {
        p->Sprite->Pos = ZRM::fPOINT(px, py);
        return screendemo::Frame([&] { t.B->Render(0); }, [] {});
    };
    const std::vector<uint32_t> parked = frame(x - shiftX, y - shiftY), away = frame(-5000, -5000);
    ASSERT_EQ(parked.size(), away.size());
    const int w = Game->GetScreenWidth();
    int differ = 0;
    for (int yy = y - 40; yy < y + 40; ++yy)
        for (int xx = x - 40; xx < x + 40; ++xx) differ += parked[yy * w + xx] != away[yy * w + xx];
    EXPECT_EQ(differ, 0);
    // Opened, the pocket shows its pieces where they lie in it.
    pocket->Open = true;
    pocket->SlideDir = 0;
    pocket->SlideX = static_cast<float>(pocket->OpenX);
    pocket->SlideY = static_cast<float>(pocket->OpenY);
    const std::vector<uint32_t> shown = frame(200, 200), hidden = frame(-5000, -5000);
    differ = 0;
    for (int yy = 160; yy < 240; ++yy)
        for (int xx = 160; xx < 240; ++xx) differ += shown[yy * w + xx] != hidden[yy * w + xx];
    EXPECT_GT(differ, 1000);
}

// The pocket open while the win flashes run closes behind the win dialog.
TEST_F(BoardFinish, ThePocketClosesAfterTheWin)
{
    TABLE t(360, 360, 3, false);
    ASSERT_EQ(t.Solve(), 1);
    ASSERT_GE(t.B->FlashPiece, 0);
    PUZZLE_POCKET* pocket = t.B->Pocket;
    t.Press(3, 3);
    t.Release();
    ASSERT_TRUE(pocket->Open);
    ASSERT_TRUE(t.RunUntil(GAME::BOARD_RESULT_WON, kWinFrames));
    t.Run(1.0f);
    EXPECT_FALSE(pocket->Open);
    EXPECT_EQ(pocket->SlideDir, 0);
    EXPECT_EQ(pocket->SlideX, 20.0f);
    EXPECT_EQ(pocket->SlideY, 20.0f);
}
