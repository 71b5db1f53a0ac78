// Demo scene of the play screen's options window with the green swatch chosen, over a cut
// picture.
#include <memory>

#include "GAME/records/profile_record.h"
#include "GAME/screens/game_options.h"
#include "GAME/settings/settings_globals.h"
#include "ST/file/file.h"
#include "ST/widget/widget.h"
#include "tools/screendemo/scenes.h"

namespace screendemo {

std::shared_ptr<JSPRITE> DemoPicture(const char* name, int x, int y, int w, int h);

namespace {

Scene Options(int w, int h)
{
    auto record = std::make_shared<GAME::PUZZLE_PLAYER_PROFILE>();
    record->SetDefaults(QOR::JENUM::SCREEN_RES_1024X768, false);
    record->Color = C_COLOR_BACKGROUND_1;
    QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_GUI);
    QOR::ifile.ZipSetCurrentPass(C_PAS_GUI);
    auto options = std::make_shared<GAME::PUZZLE_OPTIONS_GAME>(record.get());
    QOR::ifile.ZipSetCurrentPack(nullptr);
    QOR::ifile.ZipSetCurrentPass(nullptr);
    auto back = DemoPicture("nature_ladybird.jpg", w / 2, h / 2, w - 60, h - 60);
    Scene s;
    JBUTTON* blue = options->ColorChoice->Swatch[2];
    s.MouseX = static_cast<int>(blue->Pos.x) + 20;
    s.MouseY = static_cast<int>(blue->Pos.y) + 20;
    s.Update = [options] { options->Update(0, 0); };
    s.Draw = [back] { back->Render(0); };
    s.Overlay = [options, record] { options->Render(0); };
    s.Destroy = [] {};
    return s;
}

} // namespace

std::vector<SceneMaker> OptionsScenes()
{
    return {{"options", Options}};
}

} // namespace screendemo
