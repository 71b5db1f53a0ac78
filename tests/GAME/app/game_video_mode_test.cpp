// The video mode changed as a player changes it: the settings, the video-mode screen, a mode
// box, OK and the countdown's OK, from 1024 x 768 to 1440 x 900 and then to the test display's
// own 1920 x 1080. After
// each change the menu is laid out for the new screen (the bottom row inside it and centred,
// the book inside it) and set.bin holds the mode; at 1920 x 1080 a 405-piece game is cut and
// laid out on the table. Screenshots of the menu, the piece-count strip and the play screen
// are left beside the test program. A mode chosen and left unconfirmed: the hub gives the
// window the new size and, when the countdown runs out, the old one.
#include <string>

#include "GAME/board/board.h"
#include "GAME/players/book.h"
#include "GAME/players/profile.h"
#include "GAME/records/profile_record.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/settings_menu.h"
#include "GAME/screens/video_mode.h"
#include "ST/platform/window_sdl.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "game_session.h"

namespace {

using namespace app_test;
using namespace game_session;

class GameVideoModeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EndGame();
        FreeLoaderObjects();
    }
};

int32_t StoredScreen()
{
    GAME::PUZZLE_PLAYER_PROFILE r;
    const std::string path = std::string(puzzle->Profile->GetPlayerDir()) + "set.bin";
    GAME::LoadProfileRecord(path.c_str(), r, -1, false);
    return r.Screen;
}

// The menu fits the screen: the bottom row centred and inside it, the book inside it.
void ExpectMenuLaidOutFor(int w, int h)
{
    EXPECT_EQ(Game->Middle.x * 2, w);
    EXPECT_EQ(Game->Middle.y * 2, h);
    EXPECT_EQ(puzzle->ScreenWidth, w);
    EXPECT_EQ(puzzle->ScreenHeight, h);
    EXPECT_EQ(static_cast<int>(puzzle->ButtonPlay->Pos.x), w / 2);
    for (JSPRITE* b : {static_cast<JSPRITE*>(puzzle->ButtonTrofei), static_cast<JSPRITE*>(puzzle->ButtonExit)}) {
        EXPECT_GT(b->Pos.x, 0);
        EXPECT_LT(b->Pos.x, w);
        EXPECT_GT(b->Pos.y, h * 3 / 4);
        EXPECT_LT(b->Pos.y, h);
    }
    EXPECT_GE(puzzle->Book->TopLeft.x, 0);
    EXPECT_GE(puzzle->Book->TopLeft.y, 0);
    EXPECT_LE(puzzle->Book->BottomRight.x, w);
    EXPECT_LE(puzzle->Book->BottomRight.y, h);
}

TEST_F(GameVideoModeTest, MenuAndPlayAfterModeChanges)
{
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    ASSERT_TRUE(StartGame("video"));
    Steps(10);
    ExpectMenuLaidOutFor(1024, 768);

    ASSERT_NO_FATAL_FAILURE(ChooseMode([](GAME::PUZZLE_RESOLUTION* s) { return s->Box1440x900; }));
    ExpectMenuLaidOutFor(1440, 900);
    EXPECT_EQ(StoredScreen(), QOR::JENUM::SCREEN_RES_1440X900);
    MoveTo(720, 880);
    Screenshot("video_menu_1440x900.png");

    // The test display is 1920 x 1080: its own mode, full screen (a window of that size is
    // offered only on a larger desktop).
    ASSERT_NO_FATAL_FAILURE(ChooseMode([](GAME::PUZZLE_RESOLUTION* s) { return s->BoxDesktop; }));
    ExpectMenuLaidOutFor(1920, 1080);
    EXPECT_EQ(StoredScreen(), QOR::JENUM::SCREEN_RES_DESKTOP);
    MoveTo(960, 1060);
    Screenshot("video_menu_1920x1080.png");

    // The menu's picture (16:9) at the largest count: 27 x 15 pieces.
    Click(puzzle->ButtonChange);
    PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
    ASSERT_NE(strip, nullptr);
    for (int i = 0; i < 20 && strip->GetCount() < 15; ++i) Click(strip->CountSlider->ButtonPlus);
    Steps(10);
    Screenshot("video_strip_1920x1080.png");
    Click(strip->ButtonOk);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    CloseHelp();
    ASSERT_TRUE(StepUntil([] { return puzzle->Pieces && puzzle->Pieces->State == GAME::BOARD_STATE_PLAY; }));
    Steps(300);
    GAME::PUZZLE_PIECES_SYSTEM* board = puzzle->Pieces;
    EXPECT_EQ(board->Cols * board->Rows, 405);
    // Every piece on the table, inside the screen.
    for (GAME::PUZZLE_PIECES* p : board->Grid) {
        EXPECT_GE(p->GetPosX(), 0);
        EXPECT_LT(p->GetPosX(), 1920);
        EXPECT_GE(p->GetPosY(), 0);
        EXPECT_LT(p->GetPosY(), 1080);
    }
    Screenshot("video_play_1920x1080.png");
}

ZRM::iPOINT WindowSize()
{
    int w = 0, h = 0;
    platform::WindowClientSize(Game->App.hWnd, &w, &h);
    return ZRM::iPOINT(w, h);
}

TEST_F(GameVideoModeTest, TheWindowTakesTheNewSizeAndGoesBackWhenTimeRunsOut)
{
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    ASSERT_TRUE(StartGame("video-back"));
    Steps(10);
    const int32_t stored = StoredScreen();
    GAME::PUZZLE_SETTINGS* settings = nullptr;
    GAME::PUZZLE_RESOLUTION* screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenVideoMode(&settings, &screen));
    if (!screen->Box1440x900) GTEST_SKIP() << "the display is smaller than 1440 x 900";
    PlayerClick(screen->Box1440x900->Box);
    PlayerClick(screen->ButtonOk);
    ASSERT_NE(screen->Apply, nullptr) << "no confirmation";
    Steps(2);
    EXPECT_EQ(WindowSize().x, 1440);
    EXPECT_EQ(WindowSize().y, 900);
    EXPECT_EQ(Game->Middle.x, 720);
    EXPECT_EQ(settings->Pos.x, 720);
    EXPECT_EQ(screen->Apply->Pos.y, 450);

    // Nobody confirms: 15 seconds on the program's clock later the old mode is back.
    ASSERT_TRUE(StepUntil([&] { return screen->Apply == nullptr; }, 60 * 30));
    Steps(2);
    EXPECT_EQ(WindowSize().x, 1024);
    EXPECT_EQ(WindowSize().y, 768);
    EXPECT_EQ(Game->Middle.x, 512);
    EXPECT_EQ(settings->Resolution, screen);
    EXPECT_EQ(settings->Pos.x, 512);
    EXPECT_EQ(puzzle->Profile->GetSettings()->Screen, QOR::JENUM::SCREEN_RES_1024X768);
    EXPECT_EQ(StoredScreen(), stored);
}

} // namespace
