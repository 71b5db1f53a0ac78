// GAME::PROFILE with its player dialog: opening it with the player folders, OK, Cancel and
// Delete through clicks on the dialog's buttons, under a temporary documents folder.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GAME/players/profile.h"
#include "GAME/players/profile_manager.h"
#include "ST/base/globals.h"
#include "ST/file/file_test_util.h"
#include "ST/widget/button.h"
#include "ST/widget/listbox.h"
#include "ST/widget/textbox.h"
#include "tests/GAME/players/pages_fixture.h"
#include "tests/GAME/players/profile_fixture.h"

namespace fs = std::filesystem;
using filetest::ReadBytes;

namespace {

class ProfileDialog : public pages_test::PagesTest {
protected:
    static void SetUpTestSuite()
    {
        profile_test::PLAYERS_HOME::Path();
        PagesTest::SetUpTestSuite();
        chPLAYERSBACK = chPLAYERSSTROKE = chEDITBOX = pages_test::Text("part.png");
        chPTNS_GM_SLIDER = chBUTTONMINUS = chBUTTONPLUS = pages_test::Text("btn4.png");
    }
    void SetUp() override
    {
        PagesTest::SetUp();
        game = profile_test::UsePlayersHome(home);
        fs::create_directories(game);
    }
    int Press(GAME::PROFILE& p, JBUTTONMAP4* b)
    {
        return Click(static_cast<int>(b->Pos.x), static_cast<int>(b->Pos.y), [&] { return p.Update(); });
    }

    profile_test::PLAYERS_HOME home;
    std::string game;
};

TEST_F(ProfileDialog, OpensWithThePlayerFoldersAndOkSwitches)
{
    fs::create_directories(game + "Anna");
    fs::create_directories(game + "Boris");
    ASSERT_EQ(symlink(home.path.c_str(), (game + "Link").c_str()), 0);
    GAME::PROFILE p(comix);
    EXPECT_EQ(p.Update(), GAME::PROFILE_NONE);
    p.AddProfile();
    ASSERT_NE(p.Manager, nullptr);
    // Folders come last name first; the last one added is selected. Links are no players.
    EXPECT_EQ(p.Manager->List->Elements.size(), 3u);
    EXPECT_STREQ(p.Manager->GetCurString(), "Anna");
    EXPECT_EQ(p.Update(), GAME::PROFILE_DIALOG_OPEN);
    EXPECT_EQ(Press(p, p.Manager->OkButton), GAME::PROFILE_CHANGED);
    EXPECT_EQ(p.Manager, nullptr);
    EXPECT_EQ(p.Name, "Anna");
    EXPECT_EQ(ReadBytes(game + "LC.pzl"), "Anna");
    EXPECT_EQ(ReadBytes(game + "Anna/set.bin").size(), 76u);
}

TEST_F(ProfileDialog, CancelledNewNameLeavesNoFolder)
{
    GAME::PROFILE p(comix);
    p.AddProfile();
    Press(p, p.Manager->AddButton);
    p.Manager->NameDialog->TextBox->Text = u"Zoe";
    In().Keys[QOR::JVK_RETURN] = 1;
    EXPECT_EQ(p.Update(), GAME::PROFILE_DIALOG_OPEN);
    In().Keys[QOR::JVK_RETURN] = 0;
    EXPECT_STREQ(p.Manager->GetCurString(), "Zoe");
    EXPECT_EQ(Press(p, p.Manager->CancelButton), GAME::PROFILE_NONE);
    EXPECT_EQ(p.Manager, nullptr);
    EXPECT_FALSE(fs::exists(game + "Zoe"));
    EXPECT_EQ(p.Name, "Игрок");
}

TEST_F(ProfileDialog, DeletingTheOnlyPlayerKeepsTheDialogOpenWithAFreshDefaultPlayer)
{
    GAME::PROFILE p(comix);
    p.Settings->TotalScore = 40;
    p.SaveSettings();
    p.AddProfile();
    ASSERT_STREQ(p.Manager->GetCurString(), "Игрок");
    EXPECT_EQ(Press(p, p.Manager->DeleteButton), GAME::PROFILE_CHANGED);
    ASSERT_NE(p.Manager, nullptr);
    EXPECT_EQ(p.Manager->List->Elements.size(), 1u);
    EXPECT_EQ(p.Name, "Игрок");
    EXPECT_TRUE(fs::is_directory(game + "Игрок"));
    EXPECT_EQ(p.Settings->TotalScore, 0u);
    EXPECT_EQ(p.Update(), GAME::PROFILE_DIALOG_OPEN);
}

TEST_F(ProfileDialog, DeletingALinkedPlayerRemovesTheLinkOnly)
{
    std::string outside = home / "outside";
    fs::create_directories(outside);
    filetest::WriteBytes(outside + "/keep.txt", "keep");
    fs::create_directories(game + "Anna");
    GAME::PROFILE p(comix);
    p.AddProfile();
    // A typed name that is a link in the profile folder.
    ASSERT_EQ(symlink(outside.c_str(), (game + "Link").c_str()), 0);
    std::string link = "Link";
    p.Manager->AddName(link.data());
    EXPECT_EQ(Press(p, p.Manager->DeleteButton), GAME::PROFILE_CHANGED);
    EXPECT_FALSE(fs::exists(fs::symlink_status(game + "Link")));
    EXPECT_EQ(ReadBytes(outside + "/keep.txt"), "keep");
    EXPECT_TRUE(fs::is_directory(game + "Anna"));
}

} // namespace
