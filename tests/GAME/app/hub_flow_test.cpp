// The hub's frame as the player meets it, in-process on the generated game data with the
// player's clicks and keys as SDL events: a click while the magnifier is on only switches it
// off; a help page on screen takes all input until it is closed; the piece-count strip's
// changes reach the preview board and its Cancel goes back to the menu; Ctrl+Q keeps the game
// in play and ends the program; deleting the last saved game leads back to page 1; another
// player brings that player's saves and preferences.
#include <filesystem>

#include "GAME/board/board.h"
#include "GAME/players/book.h"
#include "GAME/players/saves_page.h"
#include "GAME/players/profile.h"
#include "GAME/players/profile_manager.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/play_panel.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "game_session.h"
#include "tests/GAME/board/join_plan.h"

namespace {

using namespace app_test;
using namespace game_session;

class HubFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
        ASSERT_TRUE(StartGame("hub-flow"));
        Steps(10);
    }
    void TearDown() override
    {
        EndGame();
        FreeLoaderObjects();
    }

    // From the change-pieces button through the strip's OK to a board at rest, the help page
    // left as it comes up when keepHelp.
    static void Play(bool keepHelp = false)
    {
        PlayerClick(puzzle->ButtonChange);
        ASSERT_NE(puzzle->PieceCountScreen, nullptr);
        PlayerClick(puzzle->PieceCountScreen->ButtonOk);
        ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
        if (!keepHelp) CloseHelp();
        ASSERT_TRUE(StepUntil([] { return puzzle->Pieces && puzzle->Pieces->State == GAME::BOARD_STATE_PLAY; }));
        Steps(300);
    }

    // A game with one join, left with its save: back on the menu with a saved game.
    static void LeaveWithASave()
    {
        ASSERT_NO_FATAL_FAILURE(Play());
        for (int tries = 0; puzzle->Pieces->JoinsMade == 0 && tries < 20; ++tries) {
            CloseHelp();
            playtest::JOIN_MOVE move;
            if (playtest::PlanJoin(*puzzle->Pieces, &move)) Drag(move.fromX, move.fromY, move.toX, move.toY, 3);
            Steps(60);
        }
        ASSERT_GT(puzzle->Pieces->JoinsMade, 0);
        PlayerKey(kEscape);
        PlayerKey(kEnter);
        ASSERT_NE(puzzle->SaveQuest, nullptr);
        PlayerKey(kEnter);
        ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
        ASSERT_TRUE(puzzle->HaveSaves);
        ASSERT_EQ(SavedGames(), 1);
    }

    static int SavedGames()
    {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(puzzle->Profile->GetPlayerDir(), ec))
            n += e.path().extension() == ".pzl";
        return n;
    }
};

TEST_F(HubFlow, AClickWithTheMagnifierOnOnlySwitchesItOff)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    PLAY_PANEL* panel = puzzle->PlayPanel;
    PlayerClick(panel->ToolMag);
    ASSERT_TRUE(puzzle->Pieces->MagnifierOn);
    EXPECT_FALSE(panel->ToolMag->Active);
    // On the exit tool: no exit question, the magnifier off and its tool back.
    PlayerClick(panel->ToolExit);
    EXPECT_FALSE(puzzle->Pieces->MagnifierOn);
    EXPECT_TRUE(panel->ToolMag->Active);
    EXPECT_EQ(puzzle->QuitQuest, nullptr);
    // On a piece: it stays where it lies and is not held.
    PlayerClick(panel->ToolMag);
    ASSERT_TRUE(puzzle->Pieces->MagnifierOn);
    GAME::PUZZLE_PIECES* piece = puzzle->Pieces->Grid[0];
    const int x = static_cast<int>(piece->GetPosX()), y = static_cast<int>(piece->GetPosY());
    platform::InjectMouseMove(x, y, Game->App.hWnd);
    Steps(2);
    platform::InjectMouseButton(1, true, x, y);
    Steps(2);
    EXPECT_FALSE(puzzle->Pieces->MagnifierOn);
    EXPECT_EQ(puzzle->Pieces->Held, 0);
    platform::InjectMouseButton(1, false, x, y);
    Steps(2);
    EXPECT_EQ(static_cast<int>(piece->GetPosX()), x);
    EXPECT_EQ(static_cast<int>(piece->GetPosY()), y);
}

TEST_F(HubFlow, AHelpPageOnScreenTakesAllInputUntilItCloses)
{
    ASSERT_NO_FATAL_FAILURE(Play(true));
    ASSERT_TRUE(StepUntil([] { return puzzle->Faq && puzzle->Faq->Visible; })) << "no help page came";
    PlayerKey(kEscape);
    PlayerClick(puzzle->PlayPanel->ToolExit);
    PlayerClick(puzzle->PlayPanel->ToolMag);
    EXPECT_EQ(puzzle->QuitQuest, nullptr);
    EXPECT_FALSE(puzzle->Pieces->MagnifierOn);
    ASSERT_NE(puzzle->Faq, nullptr);
    PlayerKey(kEnter);
    EXPECT_EQ(puzzle->Faq, nullptr);
    // Closed, the same key reaches the game again.
    PlayerKey(kEscape);
    EXPECT_NE(puzzle->QuitQuest, nullptr);
}

TEST_F(HubFlow, TheStripsChangesReachThePreviewAndCancelGoesBackToTheMenu)
{
    PlayerClick(puzzle->ButtonChange);
    PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::PieceCount));
    GAME::PUZZLE_PIECES_SYSTEM* board = puzzle->Pieces;
    ASSERT_NE(board, nullptr);
    const int before = board->Cols * board->Rows, count = strip->GetCount();
    PlayerClick(strip->CountSlider->ButtonPlus);
    ASSERT_NE(strip->GetCount(), count);
    EXPECT_GT(board->Cols * board->Rows, before) << "the preview was not cut again";
    EXPECT_EQ(std::min(board->Cols, board->Rows), strip->GetCount());
    PlayerClick(strip->ButtonCancel);
    EXPECT_EQ(puzzle->PieceCountScreen, nullptr);
    EXPECT_EQ(puzzle->Pieces, nullptr);
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
}

TEST_F(HubFlow, CtrlQKeepsTheGameInPlayAndEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_EQ(SavedGames(), 0);
    platform::InjectKey(17, true);
    platform::InjectKey(81, true);
    // Each key-down comes a frame after the one before it.
    for (int i = 0; i < 10 && Game->Running; ++i) Steps(1);
    EXPECT_EQ(Game->Running, 0);
    EXPECT_EQ(SavedGames(), 1);
    platform::InjectKey(81, false);
    platform::InjectKey(17, false);
    Steps(2);
}

TEST_F(HubFlow, DeletingTheLastSaveGoesBackToPageOne)
{
    ASSERT_NO_FATAL_FAILURE(LeaveWithASave());
    PlayerClick(puzzle->Book->SavesTab);
    ASSERT_EQ(puzzle->Page, static_cast<int>(BookPage::Saves));
    EXPECT_FALSE(puzzle->ButtonChange->Active);
    PlayerClick(puzzle->SavePanel->TrashButton);
    EXPECT_EQ(SavedGames(), 0);
    EXPECT_FALSE(puzzle->HaveSaves);
    EXPECT_EQ(puzzle->Page, 1);
    EXPECT_TRUE(puzzle->ButtonChange->Active);
    EXPECT_FALSE(puzzle->Book->SavesShown);
}

TEST_F(HubFlow, AnotherPlayerBringsThatPlayersSavesAndPreferences)
{
    ASSERT_NO_FATAL_FAILURE(LeaveWithASave());
    // This player draws with the system's pointer (new players get the game's own).
    puzzle->Profile->GetSettings()->Cursor = false;
    puzzle->SetPrefences();
    ASSERT_EQ(Mouse->Quad.Color, 0u);
    PlayerClick(puzzle->TopPanel);
    ASSERT_NE(puzzle->Profile->Manager, nullptr);
    PlayerClick(puzzle->Profile->Manager->AddButton);
    platform::InjectText("Bob");
    Steps(2);
    PlayerKey(kEnter);
    PlayerClick(puzzle->Profile->Manager->OkButton);
    EXPECT_EQ(puzzle->Profile->Manager, nullptr);
    EXPECT_NE(std::string(puzzle->Profile->GetPlayerDir()).find("Bob"), std::string::npos);
    EXPECT_FALSE(puzzle->HaveSaves);
    EXPECT_EQ(puzzle->Page, 1);
    EXPECT_FALSE(puzzle->Book->SavesShown);
    EXPECT_TRUE(puzzle->Profile->GetSettings()->Cursor);
    EXPECT_EQ(Mouse->Quad.Color, 0xFFFFFFFFu);
}

} // namespace
