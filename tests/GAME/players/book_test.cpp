// The picture book: its layout at 1024x768, tab clicks and the current tab, the saves tab.
#include <algorithm>

#include "GAME/players/book.h"
#include "ST/widget/button.h"
#include "ST/widget/tile_map9.h"
#include "tests/GAME/players/pages_fixture.h"

namespace {

int g_clicked = 0;
void Tab1() { g_clicked = 1; }
void Tab2() { g_clicked = 2; }
void Tab3() { g_clicked = 3; }
void Tab4() { g_clicked = 4; }
void TabS() { g_clicked = 10; }

class Book : public pages_test::PagesTest {
protected:
    static void SetUpTestSuite()
    {
        PagesTest::SetUpTestSuite();
        toolkit_test::WriteStrip("tab.png", 150, 60, {0xFF800000u, 0xFF900000u, 0xFFA00000u, 0xFF400000u});
        toolkit_test::WriteStrip("spine.png", 48, 16, {0xFF806040u});
        chGALLERY_BUTTON = pages_test::Text("tab.png");
        for (char** p : {&chBOOK_1_1, &chBOOK_2_1, &chBOOK_4_1, &chBOOK_5_1, &chBOOK_1_2, &chBOOK_2_2, &chBOOK_4_2,
                         &chBOOK_5_2, &chBOOK_1_3, &chBOOK_2_3, &chBOOK_4_3, &chBOOK_5_3})
            *p = pages_test::Text("part.png");
        chBOOK_3_1 = chBOOK_3_2 = chBOOK_3_3 = pages_test::Text("spine.png");
    }

    GAME::PUZZLE_BOOK book{{Tab1, Tab2, Tab3, Tab4, TabS}};

    int ClickTab(BUTTONACT* t)
    {
        g_clicked = 0;
        Click(static_cast<int>(t->Pos.x), static_cast<int>(t->Pos.y), [&] { return book.Update(); });
        return g_clicked;
    }
};

TEST_F(Book, LayoutAt1024x768)
{
    book.Reset(1024, 768);
    EXPECT_EQ(book.TopLeft.x, 102);
    EXPECT_EQ(book.TopLeft.y, 115);
    EXPECT_EQ(book.BottomRight.x, 921);
    EXPECT_EQ(book.BottomRight.y, 652);
    EXPECT_EQ(book.SpineWidth, 48);
    const float tabY[4] = {222, 300, 378, 456};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(book.CategoryTabs[static_cast<size_t>(k)]->Pos.y, tabY[k]) << "tab " << k + 1;
        // Half a tab left of the page's edge plus the offset: 102 + 65 - 75 + 47.
        EXPECT_EQ(book.CategoryTabs[static_cast<size_t>(k)]->Pos.x, 139);
    }
    EXPECT_EQ(book.SavesTab->Pos.y, 534);
    // Pages of 434 x 537, meeting over the spine.
    EXPECT_EQ(book.LeftPage->Pos.x, 320);
    EXPECT_EQ(book.RightPage->Pos.x, 703);
    EXPECT_EQ(book.LeftPage->Pos.y, 384);
    const float leftOuter = book.LeftPage->TopLeft->Pos.x - 8, rightOuter = book.RightPage->TopRight->Pos.x + 8;
    EXPECT_NEAR(rightOuter - leftOuter, 434 * 2 - 51, 2);
    // The left page's spine column is not drawn.
    EXPECT_EQ(book.LeftPage->TopRight->GetTexture(), 0u);
    EXPECT_EQ(book.LeftPage->Right->GetTexture(), 0u);
    EXPECT_EQ(book.LeftPage->BottomRight->GetTexture(), 0u);
    EXPECT_NE(book.RightPage->TopLeft->GetTexture(), 0u);
}

TEST_F(Book, TabsCallBackExceptTheCurrentOne)
{
    book.Reset(1024, 768);
    EXPECT_EQ(ClickTab(book.CategoryTabs[2]), 3);
    book.DropButton(3);
    EXPECT_FALSE(book.CategoryTabs[2]->Active);
    EXPECT_EQ(book.CategoryTabs[2]->GetState(), 3);
    EXPECT_EQ(ClickTab(book.CategoryTabs[2]), 0);
    EXPECT_EQ(ClickTab(book.CategoryTabs[0]), 1);
    book.DropButton(1);
    EXPECT_TRUE(book.CategoryTabs[2]->Active);
    EXPECT_FALSE(book.CategoryTabs[0]->Active);
}

TEST_F(Book, SavesTabReactsOnlyWhileShown)
{
    book.Reset(1024, 768);
    EXPECT_FALSE(book.SavesShown);
    EXPECT_EQ(ClickTab(book.SavesTab), 0);
    book.Saves(true);
    EXPECT_EQ(ClickTab(book.SavesTab), 10);
    book.DropButton(10);
    EXPECT_FALSE(book.SavesTab->Active);
    EXPECT_EQ(ClickTab(book.SavesTab), 0);
    book.DropButton(7);   // no such tab: all enabled
    EXPECT_TRUE(book.SavesTab->Active);
    for (BUTTONACT* t : book.CategoryTabs) EXPECT_TRUE(t->Active);
}

TEST_F(Book, TabsWithoutACategoryDoNotReact)
{
    book.Reset(1024, 768);
    for (int categories : {0, 2, 4, 9}) {
        book.Categories(categories);
        for (int k = 0; k < 4; ++k) {
            const int expected = k < std::min(categories, 4) ? k + 1 : 0;
            EXPECT_EQ(ClickTab(book.CategoryTabs[static_cast<size_t>(k)]), expected)
                << categories << " categories, tab " << k + 1;
        }
    }
}

} // namespace
