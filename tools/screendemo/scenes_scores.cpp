// Demo scene of the score board with five finished puzzles, scrolled to the last three.
#include <memory>

#include "GAME/records/records.h"
#include "GAME/screens/score_board.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/file/file.h"
#include "ST/widget/widget.h"
#include "tools/screendemo/scenes.h"

namespace screendemo {

std::shared_ptr<JSPRITE> DemoPicture(const char* name, int x, int y, int w, int h);

namespace {

Scene Scores(int w, int h)
{
    QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_GUI);
    QOR::ifile.ZipSetCurrentPass(C_PAS_GUI);
    auto board = std::make_shared<GAME::SCORE_BOARD>(comix);
    QOR::ifile.ZipSetCurrentPack(nullptr);
    QOR::ifile.ZipSetCurrentPass(nullptr);
    const char* faces[] = {"nature_aqua.jpg", "art_balloons.jpg", "nature_dune.jpg", "art_fish.jpg", "art_night.jpg"};
    for (int i = 0; i < 5; ++i) {
        GAME::PROGRESS_ENTRY e;
        e.Face = faces[i];
        e.Score = 1250 + 730 * i;
        e.Count = 48 + 20 * i;
        e.Time = 245 + 1011.5 * i;
        board->AddScoreItem(GAME::RegFromProgress(e), e.Face.c_str());
    }
    board->Slider->SetValue(1);
    board->FirstRow = 1;
    auto back = DemoPicture("art_sunset.jpg", w / 2, h / 2, w, h);
    Scene s;
    s.MouseX = static_cast<int>(board->Slider->ButtonPlus->Pos.x);
    s.MouseY = static_cast<int>(board->Slider->ButtonPlus->Pos.y);
    s.Update = [board] { board->Update(0, 0); };
    s.Draw = [back] { back->Render(0); };
    s.Overlay = [board] { board->Render(0); };
    s.Destroy = [] {};
    return s;
}

} // namespace

std::vector<SceneMaker> ScoreScenes()
{
    return {{"scores", Scores}};
}

} // namespace screendemo
