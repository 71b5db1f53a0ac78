// What the pages put on screen, read back from real frames: a saved game's badge with its
// count box and percent box (and no percent box without a percent), the page number that a
// category of 9 pictures shows and one of 8 does not, and the book's tab captions (none for a tab without a category).
#include <string>

#include "GAME/players/book.h"
#include "GAME/players/category_page.h"
#include "GAME/players/picture_frame.h"
#include "ST/base/globals.h"
#include "ST/widget/button.h"
#include "support/gl_fixture.h"
#include "tests/GAME/players/pages_fixture.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kWhite = 0xFFFFFFFFu;

class PagesDraw : public pages_test::PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        ASSERT_TRUE(fx.Open(400, 300)) << "no display";
        toolkit_test::WriteStrip("red.png", 8, 8, {kRed});
        // Shared objects made on this test's renderer.
        saved = {comix, big, sprInfoBack, sprRotPzl, sprNotRotPzl, shadowSplain, whiteSplain};
        comix = new QOR::JFONT("fixture.fnt", 0);
        big = new QOR::JFONT("fixture.fnt", 0);
        sprInfoBack = new JSPRITE("red.png", 0);
        sprRotPzl = sprNotRotPzl = nullptr;
        shadowSplain = whiteSplain = nullptr;
    }
    void TearDown() override
    {
        GAME::ForgetThumbnails();
        delete comix;
        delete big;
        delete sprInfoBack;
        comix = saved.comix;
        big = saved.big;
        sprInfoBack = saved.info;
        sprRotPzl = saved.rot;
        sprNotRotPzl = saved.notRot;
        shadowSplain = saved.shadow;
        whiteSplain = saved.white;
    }

    int Count(uint32_t c, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += testsupport::ColorNear(fx.Pixel(x, y), c, 24);
        return n;
    }

    struct {
        QOR::JFONT *comix, *big;
        JSPRITE *info, *rot, *notRot, *shadow, *white;
    } saved{};
    testsupport::GlFixture fx;
};

TEST_F(PagesDraw, SavedGameBadgeHasACountBoxAndAPercentBox)
{
    GAME::FRAME with("thumb43.png", false, 6), without("thumb43.png", false, 6);
    with.Info->SetPercent(50);
    for (GAME::FRAME* f : {&with, &without}) {
        f->SetSizePix(100, 76);
        f->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
        f->Angle = 0;
    }
    with.Pos = ZRM::fPOINT(100, 100);
    without.Pos = ZRM::fPOINT(300, 100);
    ASSERT_TRUE(fx.Frame(nullptr, [&] {
        for (GAME::FRAME* f : {&with, &without}) {
            f->Render(0);
            f->RenderHint(false);
        }
    }));
    const GAME::FRAME_INFO* i = with.Info;
    // Count box: right-bottom corner at (x + 50 + 10, y + 38 + 48).
    EXPECT_GT(Count(kRed, 160 - i->BoxWidth, 186 - i->BoxHeight, 160, 186), i->BoxWidth * i->BoxHeight / 3);
    EXPECT_GT(Count(kRed, 360 - i->BoxWidth, 186 - i->BoxHeight, 360, 186), i->BoxWidth * i->BoxHeight / 3);
    // Percent box: right-top corner at (x + 60, y - 38), over the picture's corner.
    EXPECT_GT(Count(kRed, 160 - i->PercentWidth, 62, 160, 62 + i->BoxHeight), i->PercentWidth * i->BoxHeight / 3);
    EXPECT_EQ(Count(kRed, 360 - i->PercentWidth, 62, 360, 62 + i->BoxHeight), 0);
}

TEST_F(PagesDraw, PageNumberShowsOnlyWithASecondPage)
{
    big->SetColor(kWhite);
    comix->SetColor(0xFF00FF00u);
    for (int n : {8, 9}) {
        GAME::CATALOGUE_CATEGORY c(static_cast<size_t>(n), {"thumb43.png", 48, false, "full.jpg"});
        GAME::FRAME_CHOISE_GROUP g(c);
        g.Reset(0, 0, 400, 300);
        ASSERT_TRUE(fx.Frame(nullptr, [&] { g.Render(); }));
        const int label = Count(kWhite, g.PageLabelX, g.PageLabelY, g.PageLabelX + 40, g.PageLabelY + 16);
        if (n == 9) EXPECT_GT(label, 10) << "no 1/2 at " << g.PageLabelX << "," << g.PageLabelY;
        else EXPECT_EQ(label, 0);
    }
}

TEST_F(PagesDraw, TabCaptionsTakeTheFontsColourThenTheMainColour)
{
    toolkit_test::WriteStrip("tab.png", 60, 20, {0xFF000040u, 0xFF000050u, 0xFF000060u, 0xFF000070u});
    chGALLERY_BUTTON = pages_test::Text("tab.png");
    for (char** p : {&chBOOK_1_1, &chBOOK_2_1, &chBOOK_3_1, &chBOOK_4_1, &chBOOK_5_1, &chBOOK_1_2, &chBOOK_2_2,
                     &chBOOK_3_2, &chBOOK_4_2, &chBOOK_5_2, &chBOOK_1_3, &chBOOK_2_3, &chBOOK_3_3, &chBOOK_4_3, &chBOOK_5_3})
        *p = pages_test::Text("part.png");
    chTEXT_BOOK_0 = chTEXT_BOOK_1 = chTEXT_BOOK_2 = chTEXT_BOOK_3 = chTEXT_BOOK_SAVE = pages_test::Text("AB");
    GAME::PUZZLE_BOOK book;
    book.Reset(400, 300);
    book.Saves(true);
    comix->SetColor(kRed);
    ASSERT_TRUE(fx.Frame(nullptr, [&] { book.RenderActiveButtons(); }));
    EXPECT_EQ(comix->GetColor(), static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    for (BUTTONACT* t : {book.CategoryTabs[0], book.CategoryTabs[3], book.SavesTab}) {
        const int x = static_cast<int>(t->Pos.x), y = static_cast<int>(t->Pos.y) - 5;
        EXPECT_GT(Count(kRed, x - 20, y - 10, x + 20, y + 10), 20) << "caption at " << x << "," << y;
    }
    // Two categories: the other two tabs have no caption.
    book.Categories(2);
    comix->SetColor(kRed);
    ASSERT_TRUE(fx.Frame(nullptr, [&] { book.RenderActiveButtons(); }));
    for (size_t k = 0; k < 4; ++k) {
        const BUTTONACT* t = book.CategoryTabs[k];
        const int x = static_cast<int>(t->Pos.x), y = static_cast<int>(t->Pos.y) - 5;
        const int red = Count(kRed, x - 20, y - 10, x + 20, y + 10);
        if (k < 2) EXPECT_GT(red, 20) << "tab " << k + 1;
        else EXPECT_EQ(red, 0) << "tab " << k + 1;
    }
}

} // namespace
