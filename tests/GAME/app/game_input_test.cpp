// Quick hands on the whole game, in-process on the generated game data: every click and key
// is pushed as SDL events the way the window receives them, a press and its release in the
// same frame (a touchpad tap, a quick key). A book tab and the player dialog's buttons take
// taps; a Cyrillic name typed in one frame arrives whole and a letter the font cannot draw is
// refused; Enter tapped on the menu starts a game; a tap in the game's first seconds where the
// unseen help page's OK will be is the board's, and a press held past the delay keeps the page
// back until its release; saves the loader would refuse are not listed and stay on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GAME/board/board.h"
#include "GAME/board/save_file.h"
#include "GAME/players/book.h"
#include "GAME/players/profile.h"
#include "GAME/players/profile_manager.h"
#include "GAME/records/catalogue.h"
#include "GAME/records/question_box.h"
#include "GAME/screens/help_pages.h"
#include "GAME/settings/settings_globals.h"
#include "ST/input/input.h"
#include "ST/widget/button.h"
#include "ST/widget/listbox.h"
#include "ST/widget/textbox.h"
#include "game_session.h"
#include "support/sdl_hands.h"

namespace {

using namespace app_test;
using namespace game_session;
using sdl_hands::KeyTap;

int X(const JSPRITE* s) { return static_cast<int>(s->Pos.x); }
int Y(const JSPRITE* s) { return static_cast<int>(s->Pos.y); }

void Tap(const JSPRITE* s)
{
    sdl_hands::Tap(X(s), Y(s));
}

// Turns until the input has read every event pushed so far, then a few more.
void Settle()
{
    Steps(2);
    StepUntil([] { return INPUTNAME->HeldBack() == 0; }, 200);
    Steps(3);
}

// A save of the picture pair with min pieces on the shorter side and a single piece.
void WriteSave(const fs::path& path, const std::string& image, const std::string& thumb)
{
    GAME::PZL_DOC d;
    d.ImgAdr = image;
    d.ImgSmAdr = thumb;
    d.ImgPkAdr = C_NAME_PACK_IMAGE_SMAL;
    d.Min = 3;
    d.RegF = 1;
    d.RegBr = 1;
    d.RegRes = 786432;
    d.Pieces.push_back({100, 100, 0, 0, 0});
    ASSERT_EQ(GAME::WriteSaveFile(path.c_str(), d), 0);
}

class GameInputTest : public ::testing::Test {
protected:
    void TearDown() override { EndGame(); }
};

TEST_F(GameInputTest, TapsAndQuickKeysAllCount)
{
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    ASSERT_TRUE(StartGame("input"));
    Steps(10);
    ASSERT_EQ(puzzle->Page, 1);

    // A tab tapped.
    Tap(puzzle->Book->CategoryTabs[1]);
    Settle();
    EXPECT_EQ(puzzle->Page, 2);
    Tap(puzzle->Book->CategoryTabs[0]);
    Settle();
    EXPECT_EQ(puzzle->Page, 1);

    // The player dialog, its Add button, and a name typed all within one frame: "Алёни",
    // Backspace, "а", and a Hebrew letter the name font has no glyph for.
    Tap(puzzle->TopPanel);
    Settle();
    GAME::PAZZLE_PROFILE_MANAGER* dialog = puzzle->Profile->Manager;
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->AddButton);
    Settle();
    ASSERT_FALSE(dialog->ListMode);
    platform::InjectKey(QOR::JVK_SHIFT, true);
    KeyTap('F', "А");
    platform::InjectKey(QOR::JVK_SHIFT, false);
    KeyTap('K', "л");
    KeyTap(192, "ё");
    KeyTap('Y', "н");
    KeyTap('B', "и");
    KeyTap(QOR::JVK_BACK);
    KeyTap('F', "а");
    platform::InjectText("\u05D0");
    Settle();
    EXPECT_EQ(dialog->NameDialog->TextBox->Text, u"Алёна");
    sdl_hands::Move(900, 700);
    Steps(2);
    Screenshot("input_name_dialog.png");
    KeyTap(QOR::JVK_RETURN);
    Settle();
    ASSERT_TRUE(dialog->ListMode);
    ASSERT_NE(dialog->GetCurString(), nullptr);
    EXPECT_STREQ(dialog->GetCurString(), "Алёна");

    // The player's folder already holds two saves the loader would refuse: a picture that is
    // no longer in the catalogue, and pieces that do not fit the cut of a catalogue picture.
    const fs::path folder = fs::path(Game->GetGameProfileDirg()) / "Алёна";
    fs::create_directories(folder);
    const auto catalogue = GAME::LoadCatalogue("pzls.xml");
    ASSERT_FALSE(catalogue.empty() || catalogue[0].empty());
    WriteSave(folder / "1.pzl", "gone.jpg", catalogue[0][0].Thumb);
    WriteSave(folder / "2.pzl", catalogue[0][0].Image, catalogue[0][0].Thumb);

    // OK: the player is switched and the saved-game page has nothing to offer, the refused
    // files kept.
    Tap(dialog->OkButton);
    Settle();
    EXPECT_EQ(puzzle->Profile->Manager, nullptr);
    ASSERT_EQ(puzzle->Profile->Name, "Алёна");
    EXPECT_FALSE(puzzle->HaveSaves);
    EXPECT_TRUE(fs::is_regular_file(folder / "1.pzl"));
    EXPECT_TRUE(fs::is_regular_file(folder / "2.pzl"));

    // Enter tapped on the menu starts the selected picture; its help page comes later.
    KeyTap(QOR::JVK_RETURN);
    Settle();
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    ASSERT_NE(puzzle->Faq, nullptr);
    ASSERT_FALSE(puzzle->Faq->Visible);
    GAME::PUZZLE_PIECES_SYSTEM* board = puzzle->Pieces;
    ASSERT_TRUE(StepUntil([&] { return board->State == GAME::BOARD_STATE_PLAY; }));
    Steps(5);
    ASSERT_LT(puzzle->Faq->Timer, 2.5f);

    // A tap where the OK of the page not yet shown will be: the board's, not the page's.
    const int okX = X(puzzle->Faq->ButtonOk), okY = Y(puzzle->Faq->ButtonOk);
    sdl_hands::Tap(okX, okY);
    Settle();
    ASSERT_NE(puzzle->Faq, nullptr) << "the unseen page took the click";
    EXPECT_LT(board->HeldIndex(), 0);
    EXPECT_FALSE(board->Selecting);

    // A press there held past the delay: the page waits; the release is the board's, and
    // then the page shows and takes a tap on its OK.
    sdl_hands::Move(okX, okY);
    sdl_hands::Button(okX, okY, true);
    ASSERT_TRUE(StepUntil([] { return puzzle->Faq->Timer > 3.5f; }));
    EXPECT_FALSE(puzzle->Faq->Visible);
    EXPECT_TRUE(board->HeldIndex() >= 0 || board->Selecting);
    sdl_hands::Button(okX, okY, false);
    Settle();
    EXPECT_LT(board->HeldIndex(), 0);
    EXPECT_FALSE(board->Selecting);
    ASSERT_NE(puzzle->Faq, nullptr);
    EXPECT_TRUE(puzzle->Faq->Visible);
    Tap(puzzle->Faq->ButtonOk);
    Settle();
    EXPECT_EQ(puzzle->Faq, nullptr);

    // Out of the game with Escape and the question.
    KeyTap(QOR::JVK_ESCAPE);
    Settle();
    ASSERT_NE(puzzle->QuitQuest, nullptr);
    KeyTap(QOR::JVK_RETURN);
    Settle();
    if (puzzle->SaveQuest) {
        KeyTap(QOR::JVK_ESCAPE);
        Settle();
    }
    EXPECT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Menu));
}

} // namespace
