// The game object on the tests' fixture data, driven frame by frame: a video mode chosen in
// the settings is applied for its confirmation without reaching set.bin, and only the
// settings' closing stores it; closing the settings again with the same mode does not
// switch the mode. Fewer picture categories than tabs: the tabs without one do nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "GAME/players/book.h"
#include "GAME/players/profile.h"
#include "ST/shell/shell.h"
#include "app_test_env.h"

namespace {

using namespace app_test;

// Stands in the settings slot and answers what the test sets.
class SCRIPTED_MENU : public JSPRITE {
public:
    int* Code;
    explicit SCRIPTED_MENU(int* code) : Code(code) {}
    int Update(int msg, float) override { return msg == UPDATE_MSG_RESET ? 0 : *Code; }
    int Render(int) override { return 0; }
};

class HubTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterWorkFolder("hub"));
        blackTranslucent = new JSPRITE("none.png", 0);
        Mouse = new JMOUSEB("none.png");
        puzzle = new GAME::PUZZLE;
    }
    void TearDown() override { FreeLoaderObjects(); }

    // The video-mode code stored in the player's set.bin.
    static int32_t StoredScreen()
    {
        GAME::PUZZLE_PLAYER_PROFILE r;
        const std::string path = std::string(puzzle->Profile->GetPlayerDir()) + "set.bin";
        GAME::LoadProfileRecord(path.c_str(), r, -1, false);
        return r.Screen;
    }
};

TEST_F(HubTest, VideoModeReachesSetBinOnlyWhenTheSettingsClose)
{
    puzzle->Update(0, 0.0f);   // the first frame applies and stores the preferences
    const int32_t before = StoredScreen();
    ASSERT_NE(before, QOR::JENUM::SCREEN_RES_1440X900);

    int code = RESULT_APPLY_VIDEO_MODE;
    puzzle->SettingsMenu = new SCRIPTED_MENU(&code);
    puzzle->Profile->GetSettings()->Screen = QOR::JENUM::SCREEN_RES_1440X900;
    puzzle->Profile->GetSettings()->Full = false;
    puzzle->Update(0, 0.0f);
    EXPECT_EQ(Game->Middle.x, 720);
    EXPECT_EQ(puzzle->ScreenWidth, 1440);
    EXPECT_EQ(StoredScreen(), before) << "an unconfirmed mode was stored";

    code = RESULT_NONE;
    puzzle->Update(0, 0.0f);
    code = RESULT_OK;
    puzzle->Update(0, 0.0f);
    EXPECT_EQ(puzzle->SettingsMenu, nullptr);
    EXPECT_EQ(StoredScreen(), QOR::JENUM::SCREEN_RES_1440X900);
    EXPECT_EQ(puzzle->ScreenWidth, 1440);
}

TEST_F(HubTest, TabsPastTheCategoriesDoNothing)
{
    for (int categories : {0, 1, 3}) {
        delete puzzle;
        {
            std::ofstream xml("pzls.xml", std::ios::trunc);
            xml << "<?xml version=\"1.0\"?>\n<puzzles>";
            for (int k = 0; k < categories; ++k) xml << "<category/>";
            xml << "</puzzles>";
        }
        puzzle = new GAME::PUZZLE;
        ASSERT_EQ(puzzle->Groups.size(), static_cast<size_t>(categories));
        EXPECT_EQ(puzzle->Book->CategoriesShown, categories);
        for (void (*tab)() : {GAME::Set1, GAME::Set2, GAME::Set3, GAME::Set4}) {
            tab();
            puzzle->Update(0, 0.0f);
            GAME::SetPuzzleOptions();
            GAME::StartPuz();
            puzzle->Update(0, 0.0f);
            EXPECT_EQ(puzzle->Pieces, nullptr) << categories << " categories: an empty page started a game";
        }
    }
}

} // namespace
