// The saved-game page on a player folder of small .pzl files: paging of 9 saves, deleting
// (the only save on page 2, the last of all, with no valid selection), percents with counts
// of 48, 1 and 0, damaged saves skipped and kept on disk, refills with fewer saves and
// refills that read only the changed files.
#include <filesystem>
#include <fstream>
#include <string>

#include "GAME/players/saves_page.h"
#include "ST/widget/button.h"
#include "tests/GAME/players/pages_fixture.h"

namespace fs = std::filesystem;

namespace {

class SavesPage : public pages_test::PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        fs::remove_all("player");
        fs::create_directory("player");
    }

    static void Write(const std::string& name, const std::string& text)
    {
        std::ofstream("player/" + name) << text;
    }

    static std::string Save(int min, int joins, const char* thumb = "thumb43.png", const char* rot = "false")
    {
        return std::string("<?xml version=\"1.0\"?>\n<Save ImgAdr=\"full.jpg\" ImgSmAdr=\"") + thumb + "\" Min=\"" +
               std::to_string(min) + "\" regCg=\"" + std::to_string(joins) + "\" rt=\"" + rot +
               "\">\n\t<Piece posx=\"1\" posy=\"2\" trt=\"0\" nstr=\"0\" BK=\"0\" />\n</Save>\n";
    }

    static void WriteSaves(int n)
    {
        for (int i = 1; i <= n; ++i) Write(std::to_string(i) + ".pzl", Save(6, i));
    }

    static int FilesOnDisk()
    {
        int n = 0;
        for (const auto& e : fs::directory_iterator("player")) n += e.path().extension() == ".pzl";
        return n;
    }

    PUZZLE_SAVEPANEL panel;
};

TEST_F(SavesPage, NineSavesTurnPagesAndSelectTheFirstOfEach)
{
    WriteSaves(9);
    ASSERT_EQ(panel.Fill("player/"), 9);
    panel.Reset(167, 155, 856, 612);
    EXPECT_TRUE(panel.NextButton->Active);
    EXPECT_FALSE(panel.PrevButton->Active);
    Click(static_cast<int>(panel.NextButton->Pos.x), static_cast<int>(panel.NextButton->Pos.y), [&] { return panel.Update(); });
    EXPECT_EQ(panel.Page, 1);
    EXPECT_EQ(panel.Selected, 8);
    EXPECT_FALSE(panel.NextButton->Active);
    EXPECT_TRUE(panel.PrevButton->Active);
    // Trash and page buttons at their places on a 1024x768 book.
    EXPECT_NEAR(panel.NextButton->Pos.x, 0.65 * 856, 0.01);
    EXPECT_NEAR(panel.PrevButton->Pos.x, 0.51 * 856, 0.01);
    EXPECT_EQ(panel.TrashButton->Pos.x, 813);
    EXPECT_EQ(panel.TrashButton->Pos.y, 550);
}

TEST_F(SavesPage, DeletingTheOnlySaveOnPageTwoShowsTheLastOfPageOne)
{
    WriteSaves(9);
    panel.Fill("player/");
    panel.Reset(167, 155, 856, 612);
    Click(static_cast<int>(panel.NextButton->Pos.x), static_cast<int>(panel.NextButton->Pos.y), [&] { return panel.Update(); });
    const std::string doomed = panel.Frames[8]->SavePath;
    EXPECT_EQ(Click(static_cast<int>(panel.TrashButton->Pos.x), static_cast<int>(panel.TrashButton->Pos.y),
                    [&] { return panel.Update(); }),
              GAME::PAGE_NONE);
    EXPECT_FALSE(fs::exists(doomed));
    EXPECT_EQ(panel.Count(), 8);
    EXPECT_EQ(panel.Page, 0);
    EXPECT_EQ(panel.Selected, 7);
    EXPECT_FALSE(panel.NextButton->Active);
    EXPECT_FALSE(panel.PrevButton->Active);
}

TEST_F(SavesPage, DeletingTheLastSaveReportsEmptyInTheSameUpdate)
{
    WriteSaves(1);
    panel.Fill("player/");
    panel.Reset(167, 155, 856, 612);
    EXPECT_EQ(Click(static_cast<int>(panel.TrashButton->Pos.x), static_cast<int>(panel.TrashButton->Pos.y),
                    [&] { return panel.Update(); }),
              GAME::PAGE_EMPTY);
    EXPECT_EQ(FilesOnDisk(), 0);
    EXPECT_EQ(panel.Update(), GAME::PAGE_EMPTY);
    EXPECT_EQ(panel.DeleteSave(-1), -1);
}

TEST_F(SavesPage, DeletingWithoutAValidSelectionDeletesNothing)
{
    WriteSaves(3);
    panel.Fill("player/");
    for (int bad : {-1, 3, 99}) {
        panel.Selected = bad;
        EXPECT_EQ(panel.DeleteSave(-1), 0) << bad;
        EXPECT_EQ(panel.DeleteSave(bad == -1 ? -7 : bad), 0) << bad;
    }
    EXPECT_EQ(panel.Count(), 3);
    EXPECT_EQ(FilesOnDisk(), 3);
}

TEST_F(SavesPage, BadgeCountsAndPercents)
{
    const struct {
        const char* file;
        int min, joins, count, percent;
    } cases[] = {
        {"1.pzl", 6, 47, 48, 100}, {"2.pzl", 6, 0, 48, 0}, {"3.pzl", 6, 23, 48, 49},
        {"4.pzl", 1, 0, 1, -1},    {"5.pzl", 0, 5, 0, -1}, {"6.pzl", 6, 900, 48, 100}, {"7.pzl", 6, -40, 48, 0},
    };
    for (const auto& c : cases) Write(c.file, Save(c.min, c.joins));
    ASSERT_EQ(panel.Fill("player/"), 7);
    for (const auto& c : cases) {
        GAME::FRAME* f = nullptr;
        for (GAME::FRAME* g : panel.Frames)
            if (g->SavePath == std::string("player/") + c.file) f = g;
        ASSERT_NE(f, nullptr) << c.file;
        EXPECT_EQ(f->Info->Count, c.count) << c.file;
        EXPECT_EQ(f->Info->Percent, c.percent) << c.file;
        EXPECT_EQ(f->Info->PercentWidth > 0, c.percent >= 0) << c.file;
        EXPECT_EQ(f->ImagePath, "full.jpg");
    }
}

TEST_F(SavesPage, DamagedSavesAreSkippedAndKept)
{
    WriteSaves(2);
    Write("3.pzl", "this is not xml <");
    Write("4.pzl", "");
    Write("5.pzl", Save(6, 1, "../../thumb43.png"));
    Write("6.pzl", Save(6, 1, "/etc/passwd"));
    fs::create_directory("player/7.pzl");
    ASSERT_EQ(panel.Fill("player/"), 2);
    while (panel.Count()) panel.DeleteSave(-1);
    EXPECT_EQ(FilesOnDisk(), 5);
    EXPECT_TRUE(fs::exists("player/3.pzl"));
    EXPECT_TRUE(fs::exists("player/5.pzl"));
}

TEST_F(SavesPage, RefillWithFewerSavesBringsSelectionAndPageBack)
{
    WriteSaves(12);
    panel.Fill("player/");
    panel.Page = 1;
    panel.Selected = 11;
    for (int i = 4; i <= 12; ++i) fs::remove("player/" + std::to_string(i) + ".pzl");
    panel.Clear();
    EXPECT_EQ(panel.Fill("player/"), 3);
    EXPECT_EQ(panel.Page, 0);
    EXPECT_GE(panel.Selected, 0);
    EXPECT_LT(panel.Selected, 3);
    EXPECT_NE(panel.SelectedFrame(), nullptr);
    panel.Clear();
    fs::remove_all("player");
    fs::create_directory("player");
    EXPECT_EQ(panel.Fill("player/"), 0);
    EXPECT_EQ(panel.SelectedFrame(), nullptr);
    EXPECT_EQ(panel.Update(), GAME::PAGE_EMPTY);
    EXPECT_EQ(panel.Fill("no-such-player/"), 0);
}

TEST_F(SavesPage, RefillReadsOnlyChangedFiles)
{
    WriteSaves(9);
    panel.Fill("player/");
    EXPECT_EQ(panel.FilesRead, 9);
    panel.Clear();
    EXPECT_EQ(panel.Fill("player/"), 9);
    EXPECT_EQ(panel.FilesRead, 0);
    Write("3.pzl", Save(6, 40) + "\n");
    Write("10.pzl", Save(3, 1));
    panel.Clear();
    EXPECT_EQ(panel.Fill("player/"), 10);
    EXPECT_EQ(panel.FilesRead, 2);
    for (GAME::FRAME* f : panel.Frames) {
        if (f->SavePath == "player/3.pzl") EXPECT_EQ(f->Info->Percent, 85);
    }
}

} // namespace
