// The whole game as a player plays it, in-process on the generated game data with a private
// documents folder: the shell's own loop turns (Step) run the program and every action goes
// through the engine's input state as mouse moves, presses and keys. The script reads where
// things are from the objects on screen (button positions, piece positions), never changes
// them. One story, since the program starts once per process: first start makes the default
// player; a picture of the first category at the smallest count is solved piece by piece; the
// win dialog comes and the progress file and score board hold the game; a second game is left
// with a save and resumed from the saved-game page with its pieces in place; Escape and the
// question end the program.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "GAME/board/board.h"
#include "GAME/board/piece.h"
#include "GAME/board/win_dialog.h"
#include "GAME/players/book.h"
#include "GAME/players/profile.h"
#include "GAME/players/saves_page.h"
#include "GAME/records/question_box.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/play_panel.h"
#include "GAME/screens/score_board.h"
#include "ST/input/input.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "game_session.h"
#include "tests/GAME/board/join_plan.h"

namespace {

using namespace app_test;
using namespace game_session;

GAME::PUZZLE_PIECES_SYSTEM* Board()
{
    return puzzle->Pieces;
}

// One join as a player makes it: a piece of the part on top is dragged beside a grid
// neighbour of another part. True when the board joined.
bool JoinStep()
{
    // The pocket's help page may come up during play.
    CloseHelp();
    playtest::JOIN_MOVE move;
    if (!playtest::PlanJoin(*Board(), &move)) return false;
    const int joins = Board()->JoinsMade;
    Drag(move.fromX, move.fromY, move.toX, move.toY, 3);
    return Board()->JoinsMade > joins;
}

// The piece-count strip from the change-pieces button, brought down to its smallest count,
// then OK: a game on the selected picture of the current page.
void StartSmallestGame()
{
    Click(puzzle->ButtonChange);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::PieceCount));
    ASSERT_NE(puzzle->PieceCountScreen, nullptr);
    PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
    for (int i = 0; i < 20 && strip->GetCount() > 3; ++i) Click(strip->CountSlider->ButtonMinus);
    ASSERT_EQ(strip->GetCount(), 3);
    Steps(4);
    Click(strip->ButtonOk);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    // The help page on mouse use comes after its delay.
    CloseHelp();
    ASSERT_EQ(puzzle->Faq, nullptr);
    // Cut, flown in, resting.
    ASSERT_TRUE(StepUntil([] { return Board() && Board()->State == GAME::BOARD_STATE_PLAY; }));
    Steps(300);
}

using PLACE = std::tuple<int, int, int, int>;   // x, y, quarter, group

std::map<int, PLACE> Places()
{
    std::map<int, PLACE> out;
    GAME::PUZZLE_PIECES_SYSTEM* b = Board();
    for (size_t i = 0; i < b->Grid.size(); ++i) {
        GAME::PUZZLE_PIECES* p = b->Grid[i];
        out[static_cast<int>(i)] = {p->GetPosX(), p->GetPosY(), p->Quarter, p->Group};
    }
    return out;
}

class GameStoryTest : public ::testing::Test {
protected:
    void TearDown() override { EndGame(); }
};

TEST_F(GameStoryTest, FirstStartSolveWinSaveResumeQuit)
{
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    ASSERT_TRUE(StartGame("story"));
    const fs::path profile = Game->GetGameProfileDirg();
    Steps(10);

    // First start: the default player with its folder, LC.pzl and record.
    const std::string name = puzzle->Profile->Name;
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(fs::is_regular_file(profile / "LC.pzl"));
    EXPECT_TRUE(fs::is_regular_file(profile / name / "set.bin"));
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
    ASSERT_FALSE(puzzle->Groups.empty());
    EXPECT_FALSE(puzzle->ButtonScore->Active);   // no progress file yet
    MoveTo(512, 700);
    Screenshot("story_menu.png");

    // The first picture of the first category at the smallest count, solved by dragging.
    ASSERT_NO_FATAL_FAILURE(StartSmallestGame());
    ASSERT_NE(Board(), nullptr);
    const int pieces = Board()->Cols * Board()->Rows;
    Screenshot("story_play.png");
    EXPECT_EQ(std::min(Board()->Cols, Board()->Rows), 3);
    int failures = 0;
    testing::internal::CaptureStdout();
    while (Board()->JoinsLeft > 1 && failures < 40)
        if (!JoinStep()) {
            ++failures;
            Steps(60);
        }
    const bool complete = Board()->JoinsLeft == 1;
    // The border wave and the flashes, then the win dialog.
    const bool dialog = complete && StepUntil([] { return Board() && Board()->WinDialog != nullptr; });
    if (dialog) Steps(30);
    const std::string console = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(complete) << "the picture is not complete";
    ASSERT_TRUE(dialog);
    // One finished game, one score line.
    size_t lines = 0;
    for (size_t at = console.find("Saving score..."); at != std::string::npos; at = console.find("Saving score...", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
    Screenshot("story_win.png");
    Press(kEnter);
    ASSERT_TRUE(StepUntil([] { return puzzle->Screen == static_cast<int>(PuzzleScreen::Menu); }));
    EXPECT_EQ(Board(), nullptr);

    // The progress file holds the game, and the score board lists it.
    pugi::xml_document progress;
    ASSERT_TRUE(progress.load_file((profile / name / "Progress.xml").c_str()));
    int recorded = 0;
    for (pugi::xml_node e = progress.child("root").first_child(); e; e = e.next_sibling()) {
        ++recorded;
        EXPECT_EQ(e.attribute("count").as_int(), pieces);
    }
    EXPECT_EQ(recorded, 1);
    Steps(4);
    EXPECT_TRUE(puzzle->ButtonScore->Active);
    Click(puzzle->ButtonScore);
    ASSERT_NE(puzzle->ScoreBoard, nullptr);
    EXPECT_EQ(puzzle->ScoreBoard->Items.size(), 1u);
    Screenshot("story_scores.png");
    Press(kEnter);
    EXPECT_EQ(puzzle->ScoreBoard, nullptr);
    EXPECT_EQ(puzzle->QuitQuest, nullptr);

    // A second game with one join, left with a save.
    ASSERT_NO_FATAL_FAILURE(StartSmallestGame());
    int tries = 0;
    while (Board()->JoinsMade == 0 && tries++ < 20)
        if (!JoinStep()) Steps(60);
    ASSERT_GT(Board()->JoinsMade, 0);
    Steps(120);
    const std::map<int, PLACE> before = Places();
    const int score = Board()->Score;
    Press(kEscape);
    ASSERT_NE(puzzle->QuitQuest, nullptr);
    Press(kEnter);
    ASSERT_NE(puzzle->SaveQuest, nullptr);
    Press(kEnter);
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
    EXPECT_TRUE(puzzle->HaveSaves);

    // Resumed from the saved-game page: the same pieces in the same places.
    Click(puzzle->Book->SavesTab);
    ASSERT_EQ(puzzle->Page, static_cast<int>(BookPage::Saves));
    Press(kEnter);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    ASSERT_NE(Board(), nullptr);
    Steps(10);
    EXPECT_EQ(Board()->Score, score);
    EXPECT_EQ(Places(), before);

    // Out of the game without saving again, then Escape and the question end the program.
    Press(kEscape);
    Press(kEnter);
    if (puzzle->SaveQuest) Press(kEscape);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
    Press(kEscape);
    ASSERT_NE(puzzle->QuitQuest, nullptr);
    INPUTNAME->EventKeyDown(kEnter);
    Turn();
    EXPECT_EQ(Game->Running, 0) << "the question's yes ends the main loop";
    // The same Enter started nothing.
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
    INPUTNAME->EventKeyUp(kEnter);
}

} // namespace
