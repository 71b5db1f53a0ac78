// Saving when nothing can be written, played in-process on the generated game data with every
// action sent as SDL events through the platform layer: a game saved once and resumed, then
// the disk refuses every byte (the file size limit set to 0, as a full disk answers a write).
// Ctrl+Q and the save question each show the message box and the game stays in play with the
// old save whole; closing the settings with set.bin refused says so too; a picture that fails
// to load starts no board and is told.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "GAME/board/board.h"
#include "GAME/players/book.h"
#include "GAME/players/profile.h"
#include "GAME/players/saves_page.h"
#include "GAME/records/question_box.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/help_pages.h"
#include "ST/file/file_test_util.h"
#include "ST/platform/events_sdl.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "game_session.h"
#include "tests/GAME/board/join_plan.h"

namespace {

using namespace app_test;
using namespace game_session;

constexpr int kCtrl = 17;
constexpr int kQ = 81;

void CtrlQ()
{
    platform::InjectKey(kCtrl, true);
    Steps(1);
    platform::InjectKey(kQ, true);
    Steps(2);
    platform::InjectKey(kQ, false);
    platform::InjectKey(kCtrl, false);
    Steps(2);
}

void Move(int x, int y)
{
    platform::InjectMouseMove(x, y, Game->GetWindow());
    Steps(2);
}

void CloseHelpPage()
{
    if (!puzzle->Faq) return;
    StepUntil([] { return puzzle->Faq == nullptr || puzzle->Faq->Visible; });
    if (puzzle->Faq) PlayerKey(kEnter);
}

bool Join()
{
    CloseHelpPage();
    playtest::JOIN_MOVE m;
    if (!puzzle->Pieces || !playtest::PlanJoin(*puzzle->Pieces, &m)) return false;
    const int joins = puzzle->Pieces->JoinsMade;
    Move(m.fromX, m.fromY);
    platform::InjectMouseButton(1, true, m.fromX, m.fromY);
    Steps(2);
    for (int i = 1; i <= 3; ++i) Move(m.fromX + (m.toX - m.fromX) * i / 3, m.fromY + (m.toY - m.fromY) * i / 3);
    platform::InjectMouseButton(1, false, m.toX, m.toY);
    Steps(2);
    return puzzle->Pieces->JoinsMade > joins;
}

void StartSmallestGame()
{
    PlayerClick(puzzle->ButtonChange);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::PieceCount));
    PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
    ASSERT_NE(strip, nullptr);
    for (int i = 0; i < 20 && strip->GetCount() > 3; ++i) PlayerClick(strip->CountSlider->ButtonMinus);
    Steps(4);
    PlayerClick(strip->ButtonOk);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    CloseHelpPage();
    ASSERT_TRUE(StepUntil([] { return puzzle->Pieces && puzzle->Pieces->State == GAME::BOARD_STATE_PLAY; }));
    Steps(300);
}

// Every write of a byte fails from now on, as on a full disk; undone by Allow.
void RefuseWrites()
{
    signal(SIGXFSZ, SIG_IGN);
    rlimit none{0, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
}

void AllowWrites()
{
    rlimit any{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &any);
}

// A screenshot needs a write of its own.
void ShotWhileRefused(const char* name)
{
    AllowWrites();
    Screenshot(name);
    RefuseWrites();
}

// The folder's files with their bytes.
std::map<std::string, std::string> Files(const fs::path& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = filetest::ReadBytes(e.path().string());
    return out;
}

class GameFailuresTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        AllowWrites();
        EndGame();
    }
};

TEST_F(GameFailuresTest, RefusedSavesAreToldAndTheGameStaysInPlay)
{
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    ASSERT_TRUE(StartGame("failures"));
    Steps(10);
    const fs::path player = fs::path(Game->GetGameProfileDirg()) / puzzle->Profile->Name;

    // A game with a join, saved through the question and resumed: the old save.
    ASSERT_NO_FATAL_FAILURE(StartSmallestGame());
    for (int tries = 0; puzzle->Pieces->JoinsMade == 0 && tries < 20; ++tries)
        if (!Join()) Steps(60);
    ASSERT_GT(puzzle->Pieces->JoinsMade, 0);
    Steps(120);
    PlayerKey(kEscape);
    PlayerKey(kEnter);
    ASSERT_NE(puzzle->SaveQuest, nullptr);
    PlayerKey(kEnter);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
    PlayerClick(puzzle->Book->SavesTab);
    PlayerKey(kEnter);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    ASSERT_TRUE(StepUntil([] { return puzzle->Pieces && puzzle->Pieces->State == GAME::BOARD_STATE_PLAY; }));
    CloseHelpPage();
    const auto before = Files(player);
    ASSERT_EQ(before.count("1.pzl"), 1u);

    RefuseWrites();
    // Ctrl+Q: the game is not saved, so it does not quit.
    CtrlQ();
    EXPECT_EQ(Game->Running, 1);
    ASSERT_NE(puzzle->Notice, nullptr);
    EXPECT_EQ(puzzle->Notice->Text, GAME::notices::kGameNotSaved);
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    ASSERT_NE(puzzle->Pieces, nullptr);
    Steps(30);
    ShotWhileRefused("failure_game_not_saved_1024x768.png");
    PlayerKey(kEnter);
    EXPECT_EQ(puzzle->Notice, nullptr);
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));

    // The question's save: told, still in play.
    PlayerKey(kEscape);
    ASSERT_NE(puzzle->QuitQuest, nullptr);
    PlayerKey(kEnter);
    ASSERT_NE(puzzle->SaveQuest, nullptr);
    PlayerKey(kEnter);
    EXPECT_EQ(puzzle->SaveQuest, nullptr);
    ASSERT_NE(puzzle->Notice, nullptr);
    EXPECT_EQ(puzzle->Notice->Text, GAME::notices::kGameNotSaved);
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    EXPECT_NE(puzzle->Pieces, nullptr);
    PlayerKey(kEnter);
    EXPECT_EQ(puzzle->Notice, nullptr);
    EXPECT_EQ(Files(player), before) << "the old save and record stay whole, no temporary is left";

    // Left without saving; the settings closed with OK cannot write set.bin.
    PlayerKey(kEscape);
    PlayerKey(kEnter);
    ASSERT_NE(puzzle->SaveQuest, nullptr);
    PlayerKey(kEscape);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
    if (puzzle->Notice) PlayerKey(kEnter);
    PlayerClick(puzzle->ButtonOptions);
    ASSERT_NE(puzzle->SettingsMenu, nullptr);
    PlayerKey(kEnter);
    ASSERT_NE(puzzle->Notice, nullptr);
    EXPECT_EQ(puzzle->Notice->Text, GAME::notices::kSettingsNotSaved);
    Steps(30);
    ShotWhileRefused("failure_settings_not_saved_1024x768.png");
    PlayerKey(kEnter);
    EXPECT_EQ(puzzle->Notice, nullptr);
    EXPECT_EQ(Files(player), before);
    AllowWrites();

    // The picture pack cut in half: neither Play, nor the piece-count strip, nor the saved
    // game opens a board; each tells the player, who stays on the menu.
    const fs::path low = g_workFolder / "DATA" / "low";
    const std::string pack = filetest::ReadBytes(low.string());
    filetest::WriteBytes(low.string(), pack.substr(0, pack.size() / 2));
    PlayerClick(puzzle->Book->CategoryTabs[0]);
    ASSERT_EQ(puzzle->Page, 1);
    struct {
        const char* what;
        JSPRITE* control;
    } starts[] = {{"play", puzzle->ButtonPlay}, {"piece count", puzzle->ButtonChange}, {"saved game", nullptr}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.what);
        if (s.control) {
            PlayerClick(s.control);
        } else {
            PlayerClick(puzzle->Book->SavesTab);
            ASSERT_TRUE(puzzle->HaveSaves);
            PlayerKey(kEnter);
        }
        EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
        EXPECT_EQ(puzzle->Pieces, nullptr);
        EXPECT_EQ(puzzle->PieceCountScreen, nullptr);
        ASSERT_NE(puzzle->Notice, nullptr);
        EXPECT_EQ(puzzle->Notice->Text, GAME::notices::kPictureNotOpened);
        Steps(30);
        if (!s.control) Screenshot("failure_picture_not_opened_1024x768.png");
        PlayerKey(kEnter);
        EXPECT_EQ(puzzle->Notice, nullptr);
    }
    EXPECT_EQ(Files(player), before) << "the saved game stays as it is";

    // With the disk back, Ctrl+Q from the menu quits as before.
    CtrlQ();
    EXPECT_EQ(Game->Running, 0);
}

} // namespace
