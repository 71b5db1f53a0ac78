// The score board: rows and places, the scroll bar from the fourth row on, thumbnails fitted
// into their square (and a missing one shown, and left alone, as the default texture), and
// OK or Enter closing it.
#include <algorithm>
#include <cstdlib>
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
    const std::vector<uint32_t> top = Shot();
    JBUTTONMAP4* plus = board->Slider->ButtonPlus;
    for (int i = 0; i < 3; ++i)
        screendemo::PlayerClick(static_cast<int>(plus->Pos.x), static_cast<int>(plus->Pos.y),
                                [&] { return board->Update(0, 0); });
    EXPECT_EQ(board->FirstRow, 2);
    Idle();
    const std::vector<uint32_t> scrolled = Shot();
    ASSERT_EQ(scrolled.size(), top.size());
    // How far the insides of two rows' thumbnails are apart: the mean of each pixel's largest
    // channel difference. The same picture drawn in another row differs only by its filtering.
    auto apart = [&](const std::vector<uint32_t>& a, int ka, const std::vector<uint32_t>& b, int kb) {
        const int cx = static_cast<int>(board->Pos.x) - 125;
        long sum = 0, n = 0;
        for (int dy = -40; dy < 40; ++dy)
            for (int x = cx - 55; x < cx + 55; ++x, ++n) {
                const uint32_t p = a[static_cast<size_t>(RowY(ka) + dy) * 1024 + x];
                const uint32_t q = b[static_cast<size_t>(RowY(kb) + dy) * 1024 + x];
                int d = 0;
                for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
                sum += d;
            }
        return static_cast<double>(sum) / n;
    };
    // Place 3 moved from the third row to the first, and places 4 and 5 follow it.
    EXPECT_LT(apart(scrolled, 0, top, 2), 8);
    EXPECT_GT(apart(scrolled, 0, top, 0), 40);
    EXPECT_GT(apart(scrolled, 1, top, 1), 40);
    EXPECT_GT(apart(scrolled, 2, top, 2), 40);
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
