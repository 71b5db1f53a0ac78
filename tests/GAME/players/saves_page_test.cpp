// The saved-game page on a player folder of small .pzl files: paging of 9 saves, deleting
// (the only save on page 2, the last of all, with no valid selection), percents (none for a
// count of 1 or 0), damaged saves skipped and kept on disk, refills with fewer saves and
// refills that read only the changed files.
// Saves are written by the saved puzzle writer, as the game writes them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

    // A save as the game writes it, with one piece.
    static std::string Save(int min, int joins, const char* thumb = "thumb43.png", bool rot = false)
    {
        GAME::PZL_DOC d;
        d.ImgAdr = "full.jpg";
        d.ImgSmAdr = thumb;
        d.Min = min;
        d.RegCg = joins;
        d.Rt = rot;
        d.RegF = 1;
        d.Pieces.push_back({1, 2, 0, 0, 0});
        return GAME::FormatSave(d);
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

TEST(SavePercent, CountsOfOneOrZeroShowNone)
{
    const struct {
        int joins, count, percent;
    } cases[] = {{47, 48, 100}, {0, 48, 0}, {23, 48, 49}, {0, 1, -1}, {5, 0, -1}, {3, -12, -1},
                 {900, 48, 100}, {-40, 48, 0}, {2147483647, 2, 100}};
    for (const auto& c : cases) EXPECT_EQ(GAME::SavePercent(c.joins, c.count), c.percent) << c.joins << "/" << c.count;
}

TEST_F(SavesPage, BadgeCountsAndPercents)
{
    const struct {
        const char* file;
        int min, joins, count, percent;
    } cases[] = {{"1.pzl", 6, 47, 48, 100}, {"2.pzl", 6, 0, 48, 0}, {"3.pzl", 6, 23, 48, 49}, {"4.pzl", 3, 11, 12, 100}};
    for (const auto& c : cases) Write(c.file, Save(c.min, c.joins));
    ASSERT_EQ(panel.Fill("player/"), 4);
    for (const auto& c : cases) {
        GAME::FRAME* f = nullptr;
        for (GAME::FRAME* g : panel.Frames)
            if (g->SavePath == std::string("player/") + c.file) f = g;
        ASSERT_NE(f, nullptr) << c.file;
        EXPECT_EQ(f->Info->Count, c.count) << c.file;
        EXPECT_EQ(f->Info->Percent, c.percent) << c.file;
        EXPECT_GT(f->Info->PercentWidth, 0) << c.file;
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
    // A piece count of 1 or 0 along the shorter side is no game to resume.
    Write("8.pzl", Save(1, 0));
    Write("9.pzl", Save(0, 0));
    Write("10.pzl", Save(6, -40));
    fs::create_directory("player/7.pzl");
    ASSERT_EQ(panel.Fill("player/"), 2);
    while (panel.Count()) panel.DeleteSave(-1);
    EXPECT_EQ(FilesOnDisk(), 8);
    EXPECT_TRUE(fs::exists("player/3.pzl"));
    EXPECT_TRUE(fs::exists("player/5.pzl"));
}

// Saves the owner says the game would refuse (here: those of the picture "gone.jpg") are not
// listed and stay on disk.
TEST_F(SavesPage, SavesTheGameWouldRefuseAreNotListedAndKept)
{
    WriteSaves(3);
    GAME::PZL_DOC d;
    d.ImgAdr = "gone.jpg";
    d.ImgSmAdr = "thumb43.png";
    d.Min = 6;
    d.RegF = 1;
    d.Pieces.push_back({1, 2, 0, 0, 0});
    Write("4.pzl", GAME::FormatSave(d));
    std::vector<std::string> asked;
    panel.CanLoad = [&](char const* path) {
        asked.push_back(path);
        GAME::PZL_DOC doc;
        std::string why;
        return GAME::ReadSaveFile(path, &doc, &why) == GAME::SAVE_OK && doc.ImgAdr != "gone.jpg";
    };
    ASSERT_EQ(panel.Fill("player/"), 3);
    EXPECT_EQ(asked.size(), 4u);
    for (const GAME::FRAME* f : panel.Frames) EXPECT_NE(f->SavePath, "player/4.pzl");
    EXPECT_TRUE(fs::exists("player/4.pzl"));
    panel.Clear();
    EXPECT_EQ(panel.Fill("player/"), 3);
    EXPECT_TRUE(fs::exists("player/4.pzl"));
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
        if (f->SavePath == "player/3.pzl") {
            EXPECT_EQ(f->Info->Percent, 85);
        }
    }
}

} // namespace
