// The win: the pocket closes, the trophy rules run against the player's record, the win
// dialog opens with the result record and the saved game this puzzle came from is deleted.
#include <ctime>

#include "GAME/board/board.h"
#include "GAME/board/board_local.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/board/win_dialog.h"
#include "GAME/board/win_rules.h"
#include "GAME/records/records.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"

namespace GAME {

void PUZZLE_PIECES_SYSTEM::LevelWin()
{
    if (Pocket) Pocket->Close();
    WIN_GAME g;
    g.FramePieces = FramePieces;
    g.Score = Score;
    g.Cols = Cols;
    g.Rows = Rows;
    g.PlayTime = PlayTime;
    g.QuickJoins = QuickJoins;
    g.PocketUsed = PocketUsed;
    g.Hints = Hints;
    g.SortUsed = SortUsed;
    g.SpeedPoints = SpeedPoints;
    g.Rotation = Rotation;
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    REG* result = ApplyWin(Profile, g, now);

    board::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    WinDialog = new JDIALOGWIN(chSTBACK, "", comix, result, 25, 10, 10, 50);
    board::ClearPack();

    // A finished saved game leaves the saved-game page.
    if (!SavePath.empty()) QOR::ifile.FileDel(SavePath.c_str());
    board::Say("Level win OK");
}

int PUZZLE_PIECES_SYSTEM::UpdateWinDialog()
{
    return WinDialog ? WinDialog->Update(0, 0) : 0;
}

void PUZZLE_PIECES_SYSTEM::RenderWinDialog()
{
    if (WinDialog) WinDialog->Render(0);
}

void PUZZLE_PIECES_SYSTEM::DeleteWinDialog()
{
    delete WinDialog;
    WinDialog = nullptr;
}

} // namespace GAME
