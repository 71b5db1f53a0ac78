// The game object's records: a finished puzzle goes into the player's progress file once,
// the results and best-players boards are opened from it and from the players' records.
#include "GAME/hub/hub.h"
#include "GAME/settings/pack_bracket.h"

#include "GAME/board/board.h"
#include "GAME/players/profile.h"
#include "GAME/players/records_board.h"
#include "GAME/records/records.h"
#include "GAME/screens/play_panel.h"
#include "GAME/screens/score_board.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/widget/button.h"

namespace GAME {


std::string PUZZLE::ProgressPath()
{
    return std::string(Profile->GetPlayerDir()) + (C_NAME_PROGRESS_FILE ? C_NAME_PROGRESS_FILE : "");
}

void PUZZLE::SaveComplitePuzzle()
{
    if (!Pieces || Pieces->ResultSaved) return;
    Pieces->ResultSaved = true;
    Say("Saving score...");
    const std::string path = ProgressPath();
    if (QOR::ifile.CheckFileExist(path.c_str()) && IsThisPuzzleWasCollected(Pieces->SmallImagePath.c_str()) == -1)
        Say("100%    !!!");
    PROGRESS_ENTRY entry;
    entry.Face = Pieces->SmallImagePath;
    entry.Score = Pieces->Score;
    entry.Count = Pieces->Cols * Pieces->Rows;
    entry.Rotation = Pieces->Rotation;
    entry.Time = Pieces->PlayTime;
    AppendProgress(path.c_str(), entry);
    if (PlayPanel) PlayPanel->Deactivate();
    Profile->SaveSettings();
}

int PUZZLE::IsThisPuzzleWasCollected(char const* face)
{
    return GAME::IsThisPuzzleWasCollected(ProgressPath().c_str(), face);
}

void PUZZLE::OnOffScores()
{
    if (ScoreBoard) {
        delete ScoreBoard;
        ScoreBoard = nullptr;
        return;
    }
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    ScoreBoard = new SCORE_BOARD(comix);
    ClearPack();
    std::vector<PROGRESS_ENTRY> entries;
    ReadProgress(ProgressPath().c_str(), &entries);
    for (PROGRESS_ENTRY const& e : entries) ScoreBoard->AddScoreItem(RegFromProgress(e), e.Face.c_str());
}

void PUZZLE::OnOffLiders()
{
    if (LiderBoard) {
        delete LiderBoard;
        LiderBoard = nullptr;
        return;
    }
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    LiderBoard = new LIDER_BOARD(comix);
    ClearPack();
    for (QOR::QORVECPTR<char*>* node = Profile->GetNames(); node; node = node->Next) {
        if (!node->Value) continue;
        const int score = Profile->GetScore4Player(node->Value);
        if (score != -1) LiderBoard->AddLider({node->Value, score});
    }
}

void PUZZLE::CheckScoreBoard()
{
    const bool exists = QOR::ifile.CheckFileExist(ProgressPath().c_str());
    ButtonScore->Activate(exists);
    ButtonScore->SetState(exists ? 0 : 3);
}

} // namespace GAME
