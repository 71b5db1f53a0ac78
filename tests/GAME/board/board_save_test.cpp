// Saved games on the real board, with a catalogue picture of the generated game data: a
// scripted game saved and loaded again is the same game; saving it again replaces its file; a
// game saved at another video mode asks; a complete frame lies at the bottom; refused files
// start nothing and stay as they were; the win deletes the save it came from and opens the
// dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "GAME/board/board.h"
#include "GAME/board/play_fixture.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/board/save_file.h"
#include "GAME/board/win_dialog.h"
#include "GAME/records/catalogue.h"
#include "GAME/records/records.h"
#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/file/file_test_util.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"

namespace {

using GAME::PUZZLE_PIECES_SYSTEM;
constexpr int kRes1024 = 786432;

void SetPack(char* name, char* password)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(password);
}

// The table's board replaced by a game of the first catalogue picture, started as the menu
// starts one, played until the pieces have flown in.
void StartCatalogueGame(playtest::TABLE& t, int min, bool rotation, float distortion)
{
    const auto cats = GAME::LoadCatalogue("pzls.xml");
    ASSERT_FALSE(cats.empty() || cats[0].empty());
    t.Draw = false;
    delete t.B;
    t.B = new PUZZLE_PIECES_SYSTEM;
    SetPack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
    t.B->Init(cats[0][0].Image.c_str(), min, 0, &t.Profile, rotation, distortion, 0);
    SetPack(nullptr, nullptr);
    t.B->SetSmImg(cats[0][0].Thumb.c_str());
    t.B->State = GAME::BOARD_STATE_CUT;
    t.Frame();
    t.Run(2.2f);
}

std::unique_ptr<PUZZLE_PIECES_SYSTEM> Load(const std::string& path, GAME::PUZZLE_PLAYER_PROFILE* p, int res, int* code)
{
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> b(new PUZZLE_PIECES_SYSTEM);
    *code = b->LoadPuzzleState(path.c_str(), p, res);
    return b;
}

void ExpectSameGame(const PUZZLE_PIECES_SYSTEM& a, const PUZZLE_PIECES_SYSTEM& b)
{
    EXPECT_EQ(a.ImagePath, b.ImagePath);
    EXPECT_EQ(a.SmallImagePath, b.SmallImagePath);
    EXPECT_EQ(a.PackName, b.PackName);
    EXPECT_EQ(a.MinCount, b.MinCount);
    EXPECT_EQ(a.Distortion, b.Distortion);
    EXPECT_EQ(a.Rotation, b.Rotation);
    EXPECT_EQ(a.Cols, b.Cols);
    EXPECT_EQ(a.Rows, b.Rows);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.JoinsMade, b.JoinsMade);
    EXPECT_EQ(a.JoinsLeft, b.JoinsLeft);
    EXPECT_EQ(a.BorderLeft, b.BorderLeft);
    EXPECT_EQ(a.LastGroup, b.LastGroup);
    EXPECT_EQ(a.Hints, b.Hints);
    EXPECT_EQ(a.SpeedPoints, b.SpeedPoints);
    EXPECT_EQ(a.QuickJoins, b.QuickJoins);
    EXPECT_EQ(a.FramePieces, b.FramePieces);
    EXPECT_EQ(a.PocketUsed, b.PocketUsed);
    EXPECT_EQ(a.SortUsed, b.SortUsed);
    EXPECT_NEAR(a.PlayTime, b.PlayTime, 0.01);
    ASSERT_EQ(a.Grid.size(), b.Grid.size());
    for (size_t k = 0; k < a.Grid.size(); ++k) {
        const GAME::PUZZLE_PIECES* p = a.Grid[k];
        const GAME::PUZZLE_PIECES* q = b.Grid[k];
        EXPECT_NEAR(p->Sprite->Pos.x, q->Sprite->Pos.x, 0.01) << k;
        EXPECT_NEAR(p->Sprite->Pos.y, q->Sprite->Pos.y, 0.01) << k;
        EXPECT_EQ(p->Quarter, q->Quarter) << k;
        EXPECT_NEAR(std::fmod(q->Sprite->Angle, 6.2831853f), q->Quarter * 1.5707963f, 1e-3) << k;
        EXPECT_EQ(p->Group, q->Group) << k;
        EXPECT_EQ(p->InPocket, q->InPocket) << k;
        EXPECT_EQ(p->Sprite->ImageSize.x, q->Sprite->ImageSize.x) << k;
        // The same shape, turned the same way.
        const QOR::QORCUTVECTOR *n = p->Outline ? p->Outline->Next : nullptr, *m = q->Outline ? q->Outline->Next : nullptr;
        for (; n && m; n = n->Next, m = m->Next) {
            EXPECT_NEAR(n->X, m->X, 1e-3) << k;
            EXPECT_NEAR(n->Y, m->Y, 1e-3) << k;
        }
        EXPECT_EQ(n == nullptr, m == nullptr) << k;
    }
}

// A private save folder and a table on the stage; Start plays a catalogue game into it.
class SavedGame : public ::testing::Test {
protected:
    filetest::TempDir dir;
    const std::string folder = dir.path + "/";
    std::unique_ptr<playtest::TABLE> table;

    void SetUp() override { ASSERT_TRUE(playtest::OpenShell(1024, 768)) << "no display or no generated game data"; }

    // A game of min pieces on the shorter side, saved once as 1.pzl when save is set.
    playtest::TABLE& Start(int min, bool rotation, float distortion, bool save)
    {
        table.reset(new playtest::TABLE(64, 48, 3, false));
        StartCatalogueGame(*table, min, rotation, distortion);
        if (save) {
            EXPECT_EQ(table->B->SavePuzzleState(folder.c_str(), kRes1024), 0);
        }
        return *table;
    }
};

TEST_F(SavedGame, ScriptedGameComesBackTheSame)
{
    playtest::TABLE& t = Start(4, false, 0.57f, false);
    PUZZLE_PIECES_SYSTEM& b = *t.B;
    ASSERT_GT(b.Cols * b.Rows, 12);
    for (int i = 0; i < 5; ++i) t.JoinStep();
    ASSERT_GT(b.JoinsMade, 0);
    // Turn two loose pieces, park a third in the pocket.
    b.Rotation = true;
    int turned = 0;
    for (GAME::PUZZLE_PIECES* p : b.Grid)
        if (p->Group == 0 && turned < 2 && t.RightClickPiece(p) >= 0) ++turned;
    t.Run(1.0f);
    int quarters = 0;
    for (GAME::PUZZLE_PIECES* p : b.Grid) quarters += p->Quarter;
    EXPECT_GT(quarters, 0);
    // The pocket piece: the lowest loose piece, so the top of the board stays playable.
    for (auto it = b.ZOrder.rbegin(); it != b.ZOrder.rend(); ++it)
        if ((*it)->Group == 0) {
            (*it)->InPocket = 1;
            break;
        }
    b.Hints = 2;
    b.SortUsed = true;

    ASSERT_EQ(b.SavePuzzleState(folder.c_str(), kRes1024), 0);
    EXPECT_EQ(b.SavePath, folder + "1.pzl");
    // Saving the same game again replaces its file instead of filling a second slot.
    ASSERT_EQ(b.SavePuzzleState(folder.c_str(), kRes1024), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "2.pzl"));

    GAME::PUZZLE_PLAYER_PROFILE profile;
    EXPECT_TRUE(PUZZLE_PIECES_SYSTEM::SaveLoads((folder + "1.pzl").c_str(), GAME::LoadCatalogue("pzls.xml")));
    int code = 1;
    auto loaded = Load(folder + "1.pzl", &profile, kRes1024, &code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(loaded->State, GAME::BOARD_STATE_PLAY);
    EXPECT_EQ(loaded->ResolutionMessage, nullptr);
    EXPECT_EQ(loaded->SavePath, folder + "1.pzl");
    ExpectSameGame(b, *loaded);

    // The loaded game plays on: the next join takes the id after cstr.
    const int last = loaded->LastGroup;
    PUZZLE_PIECES_SYSTEM* played = t.B;
    t.B = loaded.release();
    delete played;
    t.Run(0.5f);
    // Turned back upright by the player, the loaded pieces join again.
    for (GAME::PUZZLE_PIECES* p : t.B->Grid)
        for (int i = 0; i < 4 && p->Quarter != 0; ++i) {
            t.RightClickPiece(p);
            t.Run(0.6f);
        }
    ASSERT_TRUE(t.JoinStep());
    EXPECT_EQ(t.B->LastGroup, last + 1);

    // A game saved at another video mode asks before it goes on.
    auto other = Load(folder + "1.pzl", &profile, 2073600, &code);
    ASSERT_EQ(code, 0);
    EXPECT_NE(other->ResolutionMessage, nullptr);
}

TEST_F(SavedGame, CompleteFrameLoadsAtTheBottom)
{
    playtest::TABLE& t = Start(3, false, 0, true);
    // The border pieces made one laid frame group, as a game saved after its frame was done.
    GAME::PZL_DOC d;
    std::string why;
    ASSERT_EQ(GAME::ReadSaveFile((folder + "1.pzl").c_str(), &d, &why), GAME::SAVE_OK) << why;
    const int cols = t.B->Cols, rows = t.B->Rows, count = cols * rows;
    int frame = 0;
    for (int k = 0; k < count; ++k) {
        const int c = k % cols, r = k / cols;
        if (c == 0 || r == 0 || c == cols - 1 || r == rows - 1) {
            d.Pieces[k].Group = 1;
            ++frame;
        }
    }
    d.Cstr = 1;
    d.RegBr = 1;
    d.RegFinishP = frame;
    d.RegCg = frame - 1;
    d.RegF = count - (frame - 1);
    ASSERT_EQ(GAME::WriteSaveFile((folder + "1.pzl").c_str(), d), 0);
    GAME::PUZZLE_PLAYER_PROFILE profile;
    EXPECT_TRUE(PUZZLE_PIECES_SYSTEM::SaveLoads((folder + "1.pzl").c_str(), GAME::LoadCatalogue("pzls.xml")));
    int code = 1;
    auto loaded = Load(folder + "1.pzl", &profile, kRes1024, &code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(loaded->WaveIndex, -2);
    EXPECT_FALSE(loaded->SetBorder()) << "the border tool cannot be switched on";
    for (int i = 0; i < frame; ++i)
        EXPECT_EQ(loaded->ZOrder[loaded->ZOrder.size() - 1 - i]->Group, 1) << "frame at the bottom";
}

TEST_F(SavedGame, RefusedFilesStartNothingAndStayAsTheyWere)
{
    Start(3, false, 0, true);
    const auto catalogue = GAME::LoadCatalogue("pzls.xml");
    GAME::PZL_DOC good;
    std::string why;
    ASSERT_EQ(GAME::ReadSaveFile((folder + "1.pzl").c_str(), &good, &why), GAME::SAVE_OK);
    struct Case {
        const char* name;
        void (*edit)(GAME::PZL_DOC&);
        int code;
    } cases[] = {
        {"picture not in the catalogue", [](GAME::PZL_DOC& d) { d.ImgAdr = "elsewhere.jpg"; }, GAME::SAVE_ERR_NAME},
        {"another pack", [](GAME::PZL_DOC& d) { d.ImgPkAdr = "DATA/gui"; }, GAME::SAVE_ERR_NAME},
        {"a piece missing", [](GAME::PZL_DOC& d) { d.Pieces.pop_back(); }, GAME::SAVE_ERR_PIECES},
        {"more pieces on the shorter side", [](GAME::PZL_DOC& d) { d.Min = 5; }, GAME::SAVE_ERR_PIECES},
        {"joins left above the count", [](GAME::PZL_DOC& d) { d.RegF = 500; }, GAME::SAVE_ERR_PIECES},
        {"pieces of another cut", [](GAME::PZL_DOC& d) { d.Min = 4; }, GAME::SAVE_ERR_PIECES},
    };
    for (const Case& c : cases) {
        GAME::PZL_DOC d = good;
        c.edit(d);
        const std::string path = folder + "bad.pzl";
        ASSERT_EQ(GAME::WriteSaveFile(path.c_str(), d), 0);
        const std::string before = filetest::ReadBytes(path);
        GAME::PUZZLE_PLAYER_PROFILE profile;
        int code = 0;
        auto b = Load(path, &profile, kRes1024, &code);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_NE(b->State, GAME::BOARD_STATE_PLAY) << c.name;
        // The saved-game page asks the same before it lists a file.
        EXPECT_FALSE(PUZZLE_PIECES_SYSTEM::SaveLoads(path.c_str(), catalogue)) << c.name;
        EXPECT_EQ(filetest::ReadBytes(path), before) << c.name;
    }
    EXPECT_TRUE(PUZZLE_PIECES_SYSTEM::SaveLoads((folder + "1.pzl").c_str(), catalogue));
    int code = 0;
    GAME::PUZZLE_PLAYER_PROFILE profile;
    Load(folder + "none.pzl", &profile, kRes1024, &code);
    EXPECT_EQ(code, GAME::SAVE_ERR_READ);
}

TEST_F(SavedGame, BoardNeverCutSavesNoPiecesAndLoadsAsAFreshCut)
{
    const auto cats = GAME::LoadCatalogue("pzls.xml");
    ASSERT_FALSE(cats.empty() || cats[0].empty());
    GAME::PUZZLE_PLAYER_PROFILE profile;
    PUZZLE_PIECES_SYSTEM preview;
    SetPack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
    preview.Init(cats[0][0].Image.c_str(), 5, 0, &profile, true, 0.3f, 0);
    SetPack(nullptr, nullptr);
    preview.SetSmImg(cats[0][0].Thumb.c_str());
    ASSERT_EQ(preview.SavePuzzleState(folder.c_str(), kRes1024), 0);
    EXPECT_EQ(filetest::ReadBytes(folder + "1.pzl").find("<Piece"), std::string::npos);
    EXPECT_TRUE(PUZZLE_PIECES_SYSTEM::SaveLoads((folder + "1.pzl").c_str(), cats));
    int code = 1;
    auto loaded = Load(folder + "1.pzl", &profile, kRes1024, &code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(loaded->State, GAME::BOARD_STATE_PLAY);
    EXPECT_EQ(static_cast<int>(loaded->Grid.size()), loaded->Cols * loaded->Rows);
    EXPECT_GT(loaded->Grid.size(), 20u);
    EXPECT_EQ(loaded->JoinsLeft, loaded->Cols * loaded->Rows);
    EXPECT_TRUE(loaded->Rotation);
}

TEST_F(SavedGame, WinOfALoadedGameDeletesItsSaveAndOpensTheDialog)
{
    playtest::TABLE& t = Start(3, false, 0, true);
    int code = 1;
    auto loaded = Load(folder + "1.pzl", &t.Profile, kRes1024, &code);
    ASSERT_EQ(code, 0);
    PUZZLE_PIECES_SYSTEM* fresh = t.B;
    t.B = loaded.release();
    delete fresh;
    t.Run(0.5f);
    ASSERT_EQ(t.Solve(), 1);
    t.Codes.clear();
    for (int i = 0; i < 900 && !t.B->WinDialog; ++i) t.Frame();
    ASSERT_NE(t.B->WinDialog, nullptr);
    EXPECT_EQ(t.Codes.back(), GAME::BOARD_RESULT_WON);
    EXPECT_FALSE(std::filesystem::exists(folder + "1.pzl"));
    EXPECT_EQ(t.Profile.FinishedCount, 1);
    EXPECT_EQ(t.Profile.Trofei[TROFEI_BICH], 1);
    EXPECT_EQ(t.B->WinDialog->Result->Pieces, t.B->Cols * t.B->Rows);
    EXPECT_EQ(t.B->WinDialog->Result->Trofei[TROFEI_BICH], 1);
    EXPECT_FALSE(t.B->Pocket->Open);
    // Enter closes the dialog and the board asks to be left.
    Game->GetInput()->Keys[13] = 1;
    EXPECT_EQ(t.Frame(), GAME::BOARD_RESULT_LEAVE);
    Game->GetInput()->Keys[13] = 0;
}

} // namespace
