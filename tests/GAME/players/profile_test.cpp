// Players under a temporary documents folder: first start, switching, deleting, scores, the
// video mode rule, and a table of hostile names and files after which nothing outside the
// game profile folder has changed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "GAME/players/profile.h"
#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/file/file_test_util.h"
#include "ST/shell/shell.h"
#include "tests/GAME/players/profile_fixture.h"

namespace fs = std::filesystem;
using filetest::ReadBytes;
using filetest::WriteBytes;

namespace {

class Profiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        QOR::BindEngineGlobals();
        game = profile_test::UsePlayersHome(home);
        docs = home / "Documents";
    }

    // Every path below root (links not followed) with the bytes of each file.
    static std::map<std::string, std::string> Listing(std::string const& root)
    {
        std::map<std::string, std::string> out;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::string rel = fs::relative(it->path(), root).string();
            if (it->is_symlink()) out[rel] = "-> " + fs::read_symlink(it->path()).string();
            else if (it->is_regular_file()) out[rel] = ReadBytes(it->path().string());
            else out[rel] = "/";
        }
        return out;
    }

    profile_test::PLAYERS_HOME home;
    std::string docs, game;
};

TEST_F(Profiles, FirstStartMakesTheDefaultPlayer)
{
    GAME::PROFILE p(nullptr);
    EXPECT_EQ(p.Dir, game);
    EXPECT_EQ(p.Name, "Игрок");
    EXPECT_TRUE(fs::is_directory(game + "Игрок"));
    EXPECT_EQ(ReadBytes(game + "LC.pzl"), "Игрок");
    EXPECT_EQ(p.GetScore4Player("Игрок"), 0);
}

TEST_F(Profiles, FolderWithoutLastCharacterGivesTheDefaultPlayer)
{
    fs::create_directories(game);
    GAME::PROFILE p(nullptr);
    EXPECT_EQ(p.Name, "Игрок");
    EXPECT_TRUE(fs::is_directory(game + "Игрок"));
    EXPECT_EQ(ReadBytes(game + "LC.pzl"), "Игрок");
    EXPECT_FALSE(fs::exists(game + "Игрок/set.bin"));
    EXPECT_TRUE(p.Settings->Cursor);
    EXPECT_EQ(p.Settings->Color, -1);
    p.SaveSettings();
    EXPECT_EQ(ReadBytes(game + "Игрок/set.bin").size(), 76u);
}

TEST_F(Profiles, SwitchingPlayersKeepsWhatWasSavedAndNothingElse)
{
    fs::create_directories(game);
    GAME::PROFILE p(nullptr);
    p.ChoosePlayer("Anna");
    EXPECT_EQ(ReadBytes(game + "LC.pzl"), "Anna");
    // A new player's default record is written at once.
    EXPECT_EQ(ReadBytes(game + "Anna/set.bin").size(), 76u);
    p.Settings->TotalScore = 26;
    p.Settings->FinishedCount = 10;
    p.SaveSettings();
    p.Settings->TotalScore = 999;   // not saved
    EXPECT_EQ(p.GetScore4Player("Anna"), 999);
    p.ChoosePlayer("Игрок");
    EXPECT_EQ(p.Settings->TotalScore, 0u);
    EXPECT_EQ(p.GetScore4Player("Anna"), 26);
    EXPECT_EQ(p.GetScore4Player("Nobody"), -1);
    fs::create_directories(game + "Empty");
    EXPECT_EQ(p.GetScore4Player("Empty"), -1);

    // A real total beyond the int range stays apart from "no record".
    GAME::PUZZLE_PLAYER_PROFILE rich;
    rich.TotalScore = 0xFFFFFFFFu;
    fs::create_directories(game + "Rich");
    ASSERT_EQ(GAME::SaveProfileRecord((game + "Rich/set.bin").c_str(), rich), 0);
    EXPECT_EQ(p.GetScore4Player("Rich"), INT_MAX);

    // The next start finds the last player and its record.
    p.ChoosePlayer("Anna");
    GAME::PROFILE again(nullptr);
    EXPECT_EQ(again.Name, "Anna");
    EXPECT_EQ(again.Settings->TotalScore, 26u);
    EXPECT_EQ(again.Settings->FinishedCount, 10);

    // Folders are listed sorted, last name first; links and odd names are not players.
    fs::create_directories(game + "..odd");
    ASSERT_EQ(symlink(docs.c_str(), (game + "Zed").c_str()), 0);
    std::string names;
    for (auto* n = again.GetNames(); n; n = n->Next) names += std::string(n->Value) + ",";
    EXPECT_EQ(names, "Игрок,Rich,Empty,Anna,..odd,");
}

TEST_F(Profiles, TheVideoModeInEffectWinsOverTheStoredOne)
{
    fs::create_directories(game + "Anna");
    WriteBytes(game + "LC.pzl", "Anna");
    GAME::PUZZLE_PLAYER_PROFILE stored;
    stored.SetDefaults(QOR::JENUM::SCREEN_RES_1440X900, false);
    ASSERT_EQ(GAME::SaveProfileRecord((game + "Anna/set.bin").c_str(), stored), 0);
    Game->resX = 1920;
    Game->resY = 1080;
    Game->ResPixels = 1920 * 1080;
    Game->FullScreen = true;
    GAME::PROFILE p(nullptr);
    EXPECT_EQ(p.Settings->Screen, QOR::JENUM::SCREEN_RES_DESKTOP);
    EXPECT_TRUE(p.Settings->Full);
    // Saving the desktop mode stores full screen at the desktop's size in game.xml.
    p.SaveSettings();
    EXPECT_NE(ReadBytes(game + "game.xml").find("resX=\"1920\""), std::string::npos);
}

TEST_F(Profiles, DeletingTheOnlyPlayerLeavesAFreshDefaultPlayer)
{
    fs::create_directories(game);
    GAME::PROFILE p(nullptr);
    p.Settings->TotalScore = 50;
    p.SaveSettings();
    WriteBytes(game + "Игрок/1.pzl", "saved game");
    p.DeletePlayer("Игрок");
    EXPECT_FALSE(fs::exists(game + "Игрок"));
    p.ChoosePlayer("Игрок");
    EXPECT_TRUE(fs::is_directory(game + "Игрок"));
    EXPECT_FALSE(fs::exists(game + "Игрок/1.pzl"));
    EXPECT_EQ(p.Settings->TotalScore, 0u);
    EXPECT_EQ(ReadBytes(game + "Игрок/set.bin").size(), 76u);
    EXPECT_EQ(ReadBytes(game + "LC.pzl"), "Игрок");
}

TEST_F(Profiles, PlainNames)
{
    struct CASE {
        std::string name;
        bool plain;
    } cases[] = {
        {"Anna", true}, {"Игрок", true}, {"a b-c_d", true}, {std::string(40, 'x'), true},
        {"日本語", true}, {"..a", true}, {"", false}, {".", false}, {"..", false}, {"../x", false},
        {"a/b", false}, {"a\\b", false}, {"tab\t", false}, {std::string("nul\0x", 5), false},
        {"del\x7f", false}, {"\xC2\x85", false}, {"\xC3\x28", false}, {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false}, {std::string(41, 'x'), false}, {std::string(255, 'a'), false},
    };
    for (auto const& c : cases) EXPECT_EQ(GAME::IsPlainPlayerName(c.name), c.plain) << c.name;
}

// Hostile names and files: whatever they hold, nothing outside the game profile folder
// changes, and the current player is always a plain name.
TEST_F(Profiles, HostileNamesNeverLeaveTheProfileFolder)
{
    struct CASE {
        char const* what;
        std::string lastCharacter;   // LC.pzl
        std::string chosen;          // name chosen and deleted in the dialog
        bool linkPlayer;             // "Link" is a link to the sibling folder
    } cases[] = {
        {"parent step", "../Outside", "../Outside", false},
        {"two steps", "../../Company/Outside", "..", false},
        {"absolute", "/tmp", "/tmp", false},
        {"slash", "a/b", "Outside/..", false},
        {"backslash", "..\\Outside", "..\\Outside", false},
        {"control bytes", "Anna\n", "\x1b[2J", false},
        {"255 bytes", std::string(255, 'a'), std::string(255, 'b'), false},
        {"empty", "", "", false},
        {"dot", ".", ".", false},
        {"invalid UTF-8", "\xFF\xFE", "\xC0\xAE\xC0\xAE", false},
        {"1 MB", std::string(1 << 20, 'x'), "x", false},
        {"link to a folder outside", "Link", "Link", true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(docs);
        std::string outside = docs + "/Company/Outside";
        fs::create_directories(outside);
        fs::create_directories(game);
        GAME::PUZZLE_PLAYER_PROFILE theirs;
        theirs.TotalScore = 12345;
        GAME::SaveProfileRecord((outside + "/set.bin").c_str(), theirs);
        WriteBytes(outside + "/keep.txt", "keep");
        WriteBytes(home.path + "/set.bin", "home");
        if (c.linkPlayer) {
            ASSERT_EQ(symlink(outside.c_str(), (game + "Link").c_str()), 0);
        }
        WriteBytes(game + "LC.pzl", c.lastCharacter);
        auto before = Listing(docs + "/Company/Outside");
        auto homeBefore = ReadBytes(home.path + "/set.bin");

        GAME::PROFILE p(nullptr);
        EXPECT_TRUE(GAME::IsPlainPlayerName(p.Name));
        p.Settings->TotalScore = 777;
        p.SaveSettings();
        p.ChoosePlayer(c.chosen.c_str());
        EXPECT_TRUE(GAME::IsPlainPlayerName(p.Name));
        EXPECT_NE(p.Settings->TotalScore, 12345u);
        p.SaveSettings();
        int score = p.GetScore4Player(c.chosen.c_str());
        EXPECT_TRUE(score == -1 || score == 0 || score == 777) << score;
        p.DeletePlayer(c.chosen.c_str());
        p.DeletePlayer(c.lastCharacter.c_str());
        p.ChoosePlayer(nullptr);
        p.GetNames();
        p.AddProfile();
        p.SaveSettings();

        EXPECT_EQ(Listing(docs + "/Company/Outside"), before);
        EXPECT_EQ(ReadBytes(home.path + "/set.bin"), homeBefore);
        // Only the profile folder and its sibling remain in the company folder.
        std::string top;
        for (auto const& e : fs::directory_iterator(docs + "/Company")) top += e.path().filename().string() + ",";
        EXPECT_TRUE(top == "Puzzle,Outside," || top == "Outside,Puzzle,") << top;
        if (c.linkPlayer) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(game + "Link")));
        }
    }
}

TEST_F(Profiles, PlayerFolderThatIsALinkIsNeverUsed)
{
    // The link leads to a scratch folder outside the profile folder holding a player's files.
    const std::string scratch = home / "scratch";
    fs::create_directories(scratch);
    GAME::PUZZLE_PLAYER_PROFILE theirs;
    theirs.TotalScore = 12345;
    ASSERT_EQ(GAME::SaveProfileRecord((scratch + "/set.bin").c_str(), theirs), 0);
    WriteBytes(scratch + "/1.pzl", "<save/>");
    WriteBytes(scratch + "/Progress.xml", "<root/>");
    WriteBytes(scratch + "/2.pzl.tmp.AbCd12", "half");
    fs::create_directories(game);
    ASSERT_EQ(symlink(scratch.c_str(), (game + "Link").c_str()), 0);
    WriteBytes(game + "LC.pzl", "Link");
    const auto before = Listing(scratch);

    testing::internal::CaptureStdout();
    GAME::PROFILE p(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(p.Name, "Игрок");
    EXPECT_NE(out.find("The folder of player Link is a link or no folder; the default player Игрок is used"),
              std::string::npos)
        << out;
    EXPECT_EQ(ReadBytes(game + "LC.pzl"), "Игрок");

    testing::internal::CaptureStdout();
    p.ChoosePlayer("Link");
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(p.Name, "Игрок");
    EXPECT_NE(p.Settings->TotalScore, 12345u);
    p.SaveSettings();
    EXPECT_EQ(p.GetScore4Player("Link"), -1);

    // What the saves, the progress file and the record do with a player's folder.
    const std::string link = game + "Link/";
    EXPECT_EQ(QOR::ifile.FindDir(link.c_str(), "*.pzl", 0), nullptr);
    std::string bytes;
    for (const char* name : {"1.pzl", "Progress.xml", "set.bin"}) {
        SCOPED_TRACE(name);
        const std::string path = link + name;
        EXPECT_EQ(QOR::ReadRegularFile(path.c_str(), 1 << 20, &bytes), QOR::READ_NOT_PLAIN);
        EXPECT_EQ(QOR::ReplaceFileAtomic(path.c_str(), "x", 1), 1);
        EXPECT_EQ(QOR::ifile.FileDel(path.c_str()), 1);
        EXPECT_FALSE(QOR::MoveFileAside(path.c_str(), nullptr));
    }
    GAME::PUZZLE_PLAYER_PROFILE r;
    EXPECT_EQ(GAME::LoadProfileRecord((link + "set.bin").c_str(), r, 0, false), GAME::PROFILE_RECORD_MISSING);
    EXPECT_EQ(QOR::ifile.CreateDir((link + "sub").c_str()), 2);
    EXPECT_EQ(QOR::RemoveStaleTemporaries(link.c_str()), 0);
    p.DeletePlayer("Link");

    EXPECT_EQ(Listing(scratch), before);
    EXPECT_FALSE(fs::exists(fs::symlink_status(game + "Link"))) << "the link itself goes";
}

TEST_F(Profiles, StaleTemporariesOfAKilledSaveGoAtTheNextStart)
{
    fs::create_directories(game + "Anna");
    WriteBytes(game + "LC.pzl", "Anna");
    const std::string scratch = home / "scratch";
    fs::create_directories(scratch);
    WriteBytes(scratch + "/keep.tmp.AAAAAA", "theirs");
    const std::string gone[] = {"Anna/set.bin.tmp.x1Y2z3", "Anna/1.pzl.tmp.QWErty", "LC.pzl.tmp.000000",
                                "game.xml.tmp.abcXYZ"};
    const std::string kept[] = {"Anna/1.pzl",           "Anna/1.pzl.tmp.ABCDE",  "Anna/1.pzl.tmp.ABCDEFG",
                                "Anna/1.pzl.tmp.ABC-EF", "Anna/.tmp.ABCDEF",     "Anna/1.pzl.TMP.ABCDEF",
                                "Anna/notes.txt"};
    for (const std::string& name : gone) WriteBytes(game + name, "half");
    for (const std::string& name : kept) WriteBytes(game + name, "mine");
    fs::create_directories(game + "Anna/dir.tmp.ABCDEF");
    ASSERT_EQ(symlink((scratch + "/keep.tmp.AAAAAA").c_str(), (game + "Anna/link.tmp.ABCDEF").c_str()), 0);

    testing::internal::CaptureStdout();
    GAME::PROFILE p(nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(p.Name, "Anna");
    for (const std::string& name : gone) EXPECT_FALSE(fs::exists(game + name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(ReadBytes(game + name), "mine") << name;
    EXPECT_TRUE(fs::is_directory(game + "Anna/dir.tmp.ABCDEF"));
    EXPECT_TRUE(fs::is_symlink(game + "Anna/link.tmp.ABCDEF"));
    EXPECT_EQ(ReadBytes(scratch + "/keep.tmp.AAAAAA"), "theirs");
    EXPECT_NE(out.find("unfinished temporary file(s) removed from " + game + "Anna/"), std::string::npos) << out;
}

} // namespace
