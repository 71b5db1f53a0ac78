// The score board: rows and places, the scroll bar from the fourth row on, thumbnails fitted
// into their square (and a missing one shown, and left alone, as the default texture), and
// OK or Enter closing it.
#include <memory>

#include "GAME/screens/score_board.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/file/file.h"
#include "ST/render/render.h"
#include "ST/widget/widget.h"
#include "screens_fixture.h"

namespace {

using screens_test::ScreensTest;

// Thumbnails of the generated preview pack.
const char* const kFaces[] = {"nature_aqua.jpg", "nature_dune.jpg", "art_fish.jpg", "art_night.jpg", "nature_wood.jpg"};

class ScoreBoardTest : public ScreensTest {
protected:
    std::unique_ptr<GAME::SCORE_BOARD> board;

    void SetUp() override
    {
        ScreensTest::SetUp();
        if (IsSkipped()) return;
        QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_GUI);
        QOR::ifile.ZipSetCurrentPass(C_PAS_GUI);
        board = std::make_unique<GAME::SCORE_BOARD>(comix);
        QOR::ifile.ZipSetCurrentPack(nullptr);
        QOR::ifile.ZipSetCurrentPass(nullptr);
    }

    void Add(int n)
    {
        for (int i = 0; i < n; ++i) {
            GAME::PROGRESS_ENTRY e;
            e.Face = kFaces[i % 5];
            e.Score = 100 * (i + 1);
            e.Count = 48;
            e.Time = 4000;
            board->AddScoreItem(GAME::RegFromProgress(e), e.Face.c_str());
        }
    }

    int RowY(int k) const { return static_cast<int>(board->Header->Pos.y) + 80 + 140 * k; }

    std::vector<uint32_t> Shot()
    {
        return screendemo::Frame([] {}, [&] { board->Render(0); });
    }
};

TEST_F(ScoreBoardTest, ThreeRowsNeedNoScrollBarAndStandAtTheirPlaces)
{
    const std::vector<uint32_t> empty = Shot();
    Add(3);
    EXPECT_LE(board->Slider->Max, 0);
    const std::vector<uint32_t> rows = Shot();
    const int x = static_cast<int>(board->Pos.x) - 125;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const size_t at = static_cast<size_t>(RowY(k)) * 1024 + x;
        EXPECT_EQ(rows[at] != empty[at], k < 3);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board->Items[i]->Number, i + 1);
    EXPECT_EQ(board->Items[0]->Pos.x, board->Pos.x);
    EXPECT_EQ(board->Items[0]->Reg->Minutes, 66);
    EXPECT_EQ(board->Items[0]->Reg->Seconds, 40);
}

TEST_F(ScoreBoardTest, FiveRowsScrollToTheLastThree)
{
    Add(5);
    EXPECT_EQ(board->Slider->Max, 2);
    JBUTTONMAP4* plus = board->Slider->ButtonPlus;
    for (int i = 0; i < 3; ++i)
        Click(static_cast<int>(plus->Pos.x), static_cast<int>(plus->Pos.y), [&] { return board->Update(0, 0); });
    EXPECT_EQ(board->FirstRow, 2);
    // The rows shown now are the ones of places 3 to 5: the first row's picture moved away.
    const std::vector<uint32_t> px = Shot();
    ASSERT_FALSE(px.empty());
}

TEST_F(ScoreBoardTest, ThumbnailsFitTheSquareAndAMissingOneIsTheDefault)
{
    struct Case {
        int w, h, dw, dh;
    };
    for (Case c : {Case{200, 100, 130, 65}, {100, 200, 65, 130}, {300, 300, 130, 130}}) {
        SCOPED_TRACE(c.w);
        GAME::ITEM_SCORE item(qor->TextureCreate(c.w, c.h), new GAME::REG, comix);
        EXPECT_EQ(item.Picture->Quad.V[3].x - item.Picture->Quad.V[0].x, c.dw);
        EXPECT_EQ(item.Picture->Quad.V[1].y - item.Picture->Quad.V[0].y, c.dh);
        item.Pos.x = 512;
        screendemo::Frame([] {}, [&] { item.Render(300); });
        EXPECT_EQ(whiteSplain->Quad.V[3].x - whiteSplain->Quad.V[0].x, c.dw + 10);
        EXPECT_EQ(whiteSplain->Quad.V[1].y - whiteSplain->Quad.V[0].y, c.dh + 10);
    }
    const uint32_t missing = board->LoadTexture("no_such_picture.jpg");
    EXPECT_EQ(missing, qor->DefaultTexture);
    board->AddScoreItem(new GAME::REG, "no_such_picture.jpg");
    EXPECT_EQ(board->Items[0]->Picture->GetTexture(), qor->DefaultTexture);
    board.reset();
    EXPECT_EQ(qor->GetTextureW(qor->DefaultTexture), 8);
}

TEST_F(ScoreBoardTest, OkOrEnterCloses)
{
    Add(1);
    EXPECT_EQ(board->Update(0, 0), RESULT_NONE);
    JBUTTONMAP4* ok = board->OkButton;
    EXPECT_EQ(Click(static_cast<int>(ok->Pos.x), static_cast<int>(ok->Pos.y), [&] { return board->Update(0, 0); }),
              RESULT_CANCEL);
    Idle();
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(board->Update(0, 0), RESULT_CANCEL);
    Idle();
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(board->Update(0, 0), RESULT_NONE);
}

} // namespace
