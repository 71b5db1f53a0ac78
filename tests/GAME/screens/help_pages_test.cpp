// The help pages: the delay before a mouse page shows (summed capped frame times, no button
// held), the pocket page shown at once, closing by Enter before or after showing and by OK
// once shown, and what a page not yet shown draws (nothing).
#include <memory>

#include "GAME/screens/help_pages.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "ST/file/file.h"
#include "ST/widget/button.h"
#include "screens_fixture.h"

namespace {

using screens_test::ScreensTest;

class HelpPagesTest : public ScreensTest {
protected:
    std::unique_ptr<FAQ_SCREEN> Open(int type)
    {
        QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_GUI);
        QOR::ifile.ZipSetCurrentPass(C_PAS_GUI);
        auto page = std::make_unique<FAQ_SCREEN>(type);
        QOR::ifile.ZipSetCurrentPack(nullptr);
        QOR::ifile.ZipSetCurrentPass(nullptr);
        return page;
    }

    // The centre pixel of a frame in which only the page is drawn.
    static uint32_t Centre(FAQ_SCREEN& page)
    {
        std::vector<uint32_t> px = screendemo::Frame([] {}, [&] { page.Render(0); });
        return px.empty() ? 0 : px[static_cast<size_t>(384) * 1024 + 700];
    }
};

TEST_F(HelpPagesTest, MousePagesShowOnceMoreThanThreeSecondsHavePassed)
{
    for (int type : {FAQ_MOUSE_ROTATION, FAQ_MOUSE}) {
        SCOPED_TRACE(type);
        auto page = Open(type);
        const uint32_t empty = Centre(*page);
        // 16 capped frames of 0.18 s are 2.88 s; a 5 s stall counts as one of them.
        Tick(5000);
        EXPECT_EQ(page->Update(0, 0), RESULT_NONE);
        for (int i = 1; i < 16; ++i) {
            Tick(180);
            page->Update(0, 0);
        }
        page->Render(0);
        EXPECT_FALSE(page->Visible);
        EXPECT_EQ(Centre(*page), empty);
        Tick(180);
        page->Update(0, 0);
        EXPECT_FALSE(page->Visible);
        EXPECT_NE(Centre(*page), empty);
        EXPECT_TRUE(page->Visible);
    }
}

TEST_F(HelpPagesTest, PocketPageIsShownFromTheStart)
{
    auto page = Open(FAQ_POCKET);
    EXPECT_TRUE(page->Visible);
    EXPECT_EQ(page->Picture2, nullptr);
    Tick(16);
    EXPECT_EQ(page->Update(0, 0), RESULT_NONE);
    EXPECT_NE(Centre(*page), screendemo::Frame([] {}, [] {})[static_cast<size_t>(384) * 1024 + 700]);
}

// Enter closes a page shown or not; a click on OK only a page that is shown: one on the spot
// where an unseen page's OK will be belongs to the board.
TEST_F(HelpPagesTest, EnterClosesShownOrNotAndOkOnlyWhenSeen)
{
    struct Case {
        int type;
        bool enter;
        int unseenClick;
    };
    for (Case c : {Case{FAQ_MOUSE, true, RESULT_OK}, {FAQ_MOUSE_ROTATION, false, RESULT_NONE},
                   {FAQ_POCKET, true, RESULT_OK}, {FAQ_POCKET, false, RESULT_OK}}) {
        SCOPED_TRACE(c.type);
        auto page = Open(c.type);
        Tick(16);
        Idle();
        if (c.enter) {
            Key(QOR::JVK_RETURN);
            EXPECT_EQ(page->Update(0, 0), RESULT_OK);
            continue;
        }
        const int x = static_cast<int>(page->ButtonOk->Pos.x), y = static_cast<int>(page->ButtonOk->Pos.y);
        EXPECT_EQ(Click(x, y, [&] { return page->Update(0, 0); }), c.unseenClick);
        if (c.unseenClick == RESULT_OK) continue;
        Tick(5000);
        for (int i = 0; i < 20; ++i) {
            Tick(180);
            page->Update(0, 0);
        }
        page->Render(0);
        ASSERT_TRUE(page->Visible);
        EXPECT_EQ(Click(x, y, [&] { return page->Update(0, 0); }), RESULT_OK);
    }
    // Escape is not a key of the help pages.
    auto page = Open(FAQ_POCKET);
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(page->Update(0, 0), RESULT_NONE);
}

// Past its delay a mouse page waits while a button is held (a press the board got) and shows
// once it is up.
TEST_F(HelpPagesTest, MousePageWaitsForTheButtonsToBeUp)
{
    for (int lkm : {2, 0}) {
        for (int rkm : {0, 3}) {
            if (lkm == 0 && rkm == 0) continue;
            SCOPED_TRACE(lkm * 10 + rkm);
            auto page = Open(FAQ_MOUSE);
            for (int i = 0; i < 20; ++i) {
                Tick(180);
                page->Update(0, 0);
            }
            screendemo::SetInput(10, 10, lkm);
            Game->Input.RkmCount = rkm;
            page->Render(0);
            EXPECT_FALSE(page->Visible);
            Idle();
            Game->Input.RkmCount = 0;
            page->Render(0);
            EXPECT_TRUE(page->Visible);
        }
    }
}

} // namespace
