// The saved game on the board: the file is written from the board's fields through the .pzl
// document, and read back with every value checked before the picture is cut again with the
// saved options, which gives the same pieces; then each piece takes its saved place, quarter,
// group and pocket state. A refused file starts no game and stays on disk.
#include <cstdio>
#include <string>

#include "GAME/board/board.h"
#include "GAME/board/board_local.h"
#include "GAME/board/puzzle_score.h"
#include "GAME/board/save_file.h"
#include "GAME/records/question_box.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "ST/render/render.h"

namespace GAME {

namespace {

// The pack a save's picture is read from.
void UsePicturePack(const PZL_DOC& d)
{
    // NOTE: the only pack a save may name is the picture pack, opened with its own password.
    board::ClearPack();
    if (!d.ImgPkAdr.empty()) board::SetPack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
}

int Refused(char const* path, int code, const std::string& why)
{
    std::printf("Saved game %s is not loaded: %s\n", path ? path : "", why.c_str());
    return code;
}

} // namespace

int PUZZLE_PIECES_SYSTEM::SavePuzzleState(char const* folder, int resolution)
{
    std::printf("Player dir%s\n", folder ? folder : "");
    const std::string path = !SavePath.empty() ? SavePath : NewSavePath(folder, C_MAX_SAVES);
    std::printf("writing %s\n", path.c_str());
    PZL_DOC d;
    d.ImgAdr = ImagePath;
    d.ImgSmAdr = SmallImagePath;
    d.ImgPkAdr = PackName;
    d.Min = MinCount;
    d.Distort = DistortPercent(Distortion);
    d.TypeBorder = TypeBorder;
    d.Fly = LittleFrameShown;
    d.Frame = GhostShown;
    d.RegT = SinceLastJoin;
    d.RegTa = PlayTime;
    d.RegH = Hints;
    d.RegCg = JoinsMade;
    d.RegSc = Score;
    d.RegPf = SpeedPoints;
    d.RegBr = BorderLeft;
    d.RegF = JoinsLeft;
    d.Rt = Rotation;
    d.RegGVN = PocketUsed ? 1 : 0;
    d.RegGVN2 = SortUsed ? 1 : 0;
    d.RegFastGlue = QuickJoins;
    d.RegFinishP = FramePieces;
    d.RegRes = resolution;
    d.Cstr = LastGroup;
    for (PUZZLE_PIECES* p : Grid) {
        if (!p) continue;
        float x, y;
        p->GetPos(&x, &y);
        d.Pieces.push_back({x, y, p->Quarter, p->Group, p->InPocket});
    }
    if (WriteSaveFile(path.c_str(), d) != 0) {
        std::printf("Saved game %s cannot be written; the previous file is kept\n", path.c_str());
        return 1;
    }
    // The same game saved again replaces this file.
    SavePath = path;
    return 0;
}

bool PUZZLE_PIECES_SYSTEM::SaveLoads(char const* path, const std::vector<CATALOGUE_CATEGORY>& catalogue)
{
    PZL_DOC d;
    std::string why;
    int code = ReadSaveFile(path, &d, &why);
    if (code == SAVE_OK) code = CheckSaveNames(d, catalogue, C_NAME_PACK_IMAGE_SMAL, &why);
    if (code == SAVE_OK) {
        UsePicturePack(d);
        int w = 0, h = 0;
        const bool sized = qor && qor->PictureSize(d.ImgAdr.c_str(), &w, &h);
        board::ClearPack();
        if (!sized) {
            code = SAVE_ERR_NAME;
            why = "its picture cannot be read";
        } else {
            const CUT_LAYOUT layout = ComputeCutLayout(w, h, d.Min, d.Distort / 100.0f);
            code = CheckSaveFitsCut(d, layout.Cols, layout.Rows, &why);
        }
    }
    if (code != SAVE_OK) std::printf("Save %s is skipped: %s\n", path ? path : "", why.c_str());
    return code == SAVE_OK;
}

int PUZZLE_PIECES_SYSTEM::LoadPuzzleState(char const* path, PUZZLE_PLAYER_PROFILE* profile, int resolution)
{
    std::printf("Loading... %s\n", path ? path : "");
    PZL_DOC d;
    std::string why;
    int code = ReadSaveFile(path, &d, &why);
    if (code == SAVE_OK) code = CheckSaveNames(d, LoadCatalogue("pzls.xml"), C_NAME_PACK_IMAGE_SMAL, &why);
    if (code != SAVE_OK) return Refused(path, code, why);
    board::Say("loaded");

    MinCount = d.Min;
    Distortion = d.Distort / 100.0f;
    TypeBorder = d.TypeBorder != 0 ? 1 : 0;
    ImagePath = d.ImgAdr;
    SmallImagePath = d.ImgSmAdr;
    UsePicturePack(d);
    board::Say("initialisation");
    Init(ImagePath.c_str(), MinCount, 0, profile, false, Distortion, TypeBorder);
    board::ClearPack();

    // The grid the cut will make, checked against the file before anything is cut.
    const ZRM::iPOINT size = Picture && qor ? qor->GetTextureWH(Picture->GetTexture()) : ZRM::iPOINT(0, 0);
    const CUT_LAYOUT layout = ComputeCutLayout(size.x, size.y, MinCount, Distortion);
    code = CheckSaveFitsCut(d, layout.Cols, layout.Rows, &why);
    if (code != SAVE_OK) return Refused(path, code, why);
    Narezator();
    if (static_cast<int64_t>(Grid.size()) != static_cast<int64_t>(Cols) * Rows ||
        (!d.Pieces.empty() && Grid.size() != d.Pieces.size()))
        return Refused(path, SAVE_ERR_PIECES, "the cut made another grid");
    Rotation = d.Rt;
    SavePath = path;

    // A board saved before its cut holds no pieces: the fresh cut stands.
    if (!d.Pieces.empty()) {
        for (size_t k = 0; k < Grid.size(); ++k) {
            PUZZLE_PIECES* p = Grid[k];
            if (!p || !p->Sprite) continue;
            const PZL_PIECE& s = d.Pieces[k];
            p->Sprite->Pos = ZRM::fPOINT(static_cast<float>(s.X), static_cast<float>(s.Y));
            p->Dest = ZRM::iPOINT(static_cast<int32_t>(s.X), static_cast<int32_t>(s.Y));
            p->Velocity = ZRM::iPOINT(0, 0);
            p->Quarter = s.Quarter;
            p->RotationPoint();
            p->Sprite->Angle = s.Quarter * 1.570796325f;
            p->Group = s.Group;
            p->InPocket = s.Pocket;
        }
        GroupsChanged();
        PlacementPuzzle();
        SinceLastJoin = static_cast<float>(d.RegT);
        PlayTime = static_cast<float>(d.RegTa);
        BorderLeft = d.RegBr;
        JoinsLeft = d.RegF;
        Hints = d.RegH;
        JoinsMade = d.RegCg;
        Score = d.RegSc;
        SpeedPoints = d.RegPf;
        LastGroup = d.Cstr;
        PocketUsed = d.RegGVN != 0;
        SortUsed = d.RegGVN2 != 0;
        QuickJoins = d.RegFastGlue;
        FramePieces = d.RegFinishP;
        if (BorderLeft <= 1 && !Grid.empty() && Grid[0]) {
            SwapStrUp(Grid[0]->Group, true);
            WaveIndex = -2;
        }
    }

    std::printf("tmp= %d\n", d.RegRes);
    std::printf("res= %d\n", resolution);
    if (d.RegRes != resolution) {
        board::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
        ResolutionMessage = new PUZZLE_MESSAGE_RESOLUTION;
        board::ClearPack();
    }
    State = BOARD_STATE_PLAY;
    if (ScoreCounter) ScoreCounter->SetScore(Score);
    return 0;
}

int PUZZLE_PIECES_SYSTEM::UpdateResolutionMessage()
{
    if (!ResolutionMessage) return 1;
    const int answer = ResolutionMessage->Update();
    if (answer == RESULT_OK || answer == RESULT_CANCEL) DeleteResolutionMessage();
    return answer;
}

void PUZZLE_PIECES_SYSTEM::RenderResolutionMessage()
{
    if (ResolutionMessage) ResolutionMessage->Render();
}

void PUZZLE_PIECES_SYSTEM::DeleteResolutionMessage()
{
    delete ResolutionMessage;
    ResolutionMessage = nullptr;
}

} // namespace GAME
