// One category of the book: paging of 8 and 9 pictures, the first selection, the grid with
// its wobble at 1024x768, clicks on frames, categories of one picture and of none, pictures
// whose thumbnail is missing, and a category of 10,000 entries.
#include <cmath>
#include <string>

#include "GAME/players/category_page.h"
#include "tests/GAME/players/pages_fixture.h"

namespace {

using GAME::FRAME_CHOISE_GROUP;

GAME::CATALOGUE_CATEGORY Pictures(int n, const char* thumb = "thumb43.png")
{
    GAME::CATALOGUE_CATEGORY c;
    for (int i = 0; i < n; ++i) c.push_back({thumb, 48, i % 2 == 0, "full" + std::to_string(i) + ".jpg"});
    return c;
}

class CategoryPage : public pages_test::PagesTest {};

TEST_F(CategoryPage, EightPicturesAreOnePageWithBothButtonsDisabled)
{
    FRAME_CHOISE_GROUP g(Pictures(8));
    EXPECT_EQ(g.PageCount, 1);
    EXPECT_FALSE(g.NextButton->Active);
    EXPECT_FALSE(g.PrevButton->Active);
    EXPECT_EQ(g.Selected, 1);   // a fresh group has its second picture selected
    g.Reset(1024, 768);
    // A click on the disabled next button turns nothing.
    Click(static_cast<int>(g.NextButton->Pos.x), static_cast<int>(g.NextButton->Pos.y), [&] { return g.Update(); });
    EXPECT_EQ(g.Page, 0);
    EXPECT_EQ(g.Selected, 1);
}

TEST_F(CategoryPage, NinePicturesTurnToASecondPageThatSelectsTheNinth)
{
    FRAME_CHOISE_GROUP g(Pictures(9));
    g.Reset(1024, 768);
    EXPECT_EQ(g.PageCount, 2);
    EXPECT_TRUE(g.NextButton->Active);
    EXPECT_FALSE(g.PrevButton->Active);
    Click(static_cast<int>(g.NextButton->Pos.x), static_cast<int>(g.NextButton->Pos.y), [&] { return g.Update(); });
    EXPECT_EQ(g.Page, 1);
    EXPECT_EQ(g.Selected, 8);
    EXPECT_EQ(g.SelectedFrame()->ImagePath, "full8.jpg");
    EXPECT_FALSE(g.NextButton->Active);
    EXPECT_TRUE(g.PrevButton->Active);
    Click(static_cast<int>(g.PrevButton->Pos.x), static_cast<int>(g.PrevButton->Pos.y), [&] { return g.Update(); });
    EXPECT_EQ(g.Page, 0);
    EXPECT_EQ(g.Selected, 0);
}

TEST_F(CategoryPage, GridAt1024x768)
{
    FRAME_CHOISE_GROUP g(Pictures(8));
    g.Reset(1024, 768);
    // Frames rectangle 167,155 - 856,612: cells of 172 x 228, frames 0.6 of a cell long.
    struct Slot {
        float x, y;
    };
    const Slot slots[8] = {{270.2f, 271.8f}, {407.8f, 271.8f}, {614.2f, 271.8f}, {751.8f, 271.8f},
                           {270.2f, 454.2f}, {407.8f, 454.2f}, {614.2f, 454.2f}, {751.8f, 454.2f}};
    for (int i = 0; i < 8; ++i) {
        GAME::FRAME* f = g.Frames[static_cast<size_t>(i)];
        EXPECT_NEAR(f->Pos.x, slots[i].x, 0.01) << "slot " << i + 1;
        EXPECT_NEAR(f->Pos.y, slots[i].y, 0.01) << "slot " << i + 1;
        EXPECT_EQ(f->DrawnW(), 103);
        EXPECT_EQ(f->DrawnH(), 77);
        EXPECT_EQ(f->HitW, 133);
        EXPECT_EQ(f->HitH, 100);
    }
    EXPECT_NEAR(g.NextButton->Pos.x, 667.68, 0.01);
    EXPECT_EQ(g.NextButton->Pos.y, 599);
    EXPECT_NEAR(g.PrevButton->Pos.x, 325.28, 0.01);
    EXPECT_EQ(g.PageLabelX, 483);
    EXPECT_EQ(g.PageLabelY, 580);
}

TEST_F(CategoryPage, PressingAFrameSelectsItWithEitherButton)
{
    FRAME_CHOISE_GROUP g(Pictures(9));
    g.Reset(1024, 768);
    GAME::FRAME* third = g.Frames[2];
    Mouse(static_cast<int>(third->Pos.x), static_cast<int>(third->Pos.y), 0, 1);
    EXPECT_EQ(g.Update(), 2);
    EXPECT_EQ(g.Selected, 2);
    GAME::FRAME* first = g.Frames[0];
    // Inside the enlarged click box, outside the picture.
    Mouse(static_cast<int>(first->Pos.x) + 60, static_cast<int>(first->Pos.y), 1);
    EXPECT_EQ(g.Update(), 0);
    EXPECT_EQ(g.Selected, 0);
    Mouse(static_cast<int>(first->Pos.x) + 70, static_cast<int>(first->Pos.y), 1);
    g.Update();
    EXPECT_EQ(g.Selected, 0);
}

TEST_F(CategoryPage, OnePictureAndEmptyCategoriesNeverSelectPastTheirEnd)
{
    FRAME_CHOISE_GROUP one(Pictures(1));
    EXPECT_EQ(one.Selected, 0);
    ASSERT_NE(one.SelectedFrame(), nullptr);
    EXPECT_EQ(one.SelectedFrame()->ImagePath, "full0.jpg");
    FRAME_CHOISE_GROUP none(Pictures(0));
    none.Reset(1024, 768);
    EXPECT_EQ(none.Update(), GAME::PAGE_EMPTY);
    EXPECT_EQ(none.SelectedFrame(), nullptr);
    EXPECT_EQ(none.PageCount, 0);
    none.Render();
    // A selection pushed past the end is brought back before it is used.
    FRAME_CHOISE_GROUP two(Pictures(2));
    two.Selected = 5;
    EXPECT_EQ(two.SelectedFrame(), two.Frames[1]);
}

TEST_F(CategoryPage, FromTheCatalogueWithMissingThumbnailsAndTenThousandEntries)
{
    std::string xml = "<r><c><p adrSm='thumb43.png' adrFm='a.jpg' amount='48'/><p adrSm='gone.png' adrFm='b.jpg'/>"
                      "<p adrSm='../thumb43.png' adrFm='c.jpg'/><p adrSm='thumb34.png' adrFm='d.jpg' rot='1'/></c><c>";
    for (int i = 0; i < 10000; ++i) xml += "<p adrSm='thumb34.png' adrFm='e.jpg' amount='" + std::to_string(i) + "'/>";
    xml += "</c></r>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    FRAME_CHOISE_GROUP g(doc.document_element().first_child());
    // The missing thumbnail keeps its slot (default texture); the unsafe name is left out.
    ASSERT_EQ(g.Frames.size(), 3u);
    EXPECT_EQ(g.Frames[0]->ImagePath, "a.jpg");
    EXPECT_EQ(g.Frames[1]->ImagePath, "b.jpg");
    EXPECT_FALSE(g.Frames[1]->HasThumbnail());
    EXPECT_EQ(g.Frames[2]->ImagePath, "d.jpg");
    EXPECT_TRUE(g.Frames[2]->Rotation);

    const int loads = GAME::ThumbnailLoads();
    FRAME_CHOISE_GROUP big(doc.document_element().first_child().next_sibling());
    EXPECT_EQ(big.Frames.size(), 10000u);
    EXPECT_EQ(big.PageCount, 1250);
    EXPECT_EQ(GAME::ThumbnailLoads(), loads);
    big.Reset(1024, 768);
    for (GAME::FRAME* f : big.Frames) {
        ASSERT_GE(f->ShortSide, GAME::kMinShortSide);
        ASSERT_LE(f->ShortSide, GAME::kMaxShortSide);
    }
}

} // namespace
