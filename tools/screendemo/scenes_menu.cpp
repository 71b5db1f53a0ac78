// Demo scenes of the main menu's windows: the settings menu, the credits, the video-mode
// screen and its confirmation with the countdown running, and the message box, over a picture.
#include <memory>

#include "GAME/records/profile_record.h"
#include "GAME/records/question_box.h"
#include "GAME/screens/authors.h"
#include "GAME/screens/settings_menu.h"
#include "GAME/screens/video_mode.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/shell/shell.h"
#include "ST/widget/button.h"
#include "ST/widget/widget.h"
#include "tools/screendemo/scenes.h"

namespace screendemo {

std::shared_ptr<JSPRITE> DemoPicture(const char* name, int x, int y, int w, int h);

namespace {

void GuiPack(bool on)
{
    QOR::ifile.ZipSetCurrentPack(on ? C_NAME_PACK_GUI : nullptr);
    QOR::ifile.ZipSetCurrentPass(on ? C_PAS_GUI : nullptr);
}

std::shared_ptr<GAME::PUZZLE_PLAYER_PROFILE> Record()
{
    auto r = std::make_shared<GAME::PUZZLE_PLAYER_PROFILE>();
    r->SetDefaults(QOR::JENUM::SCREEN_RES_1024X768, false);
    r->MusicVolume = 0.65f;
    r->SoundVolume = 0.299f;
    r->FastCollector = true;
    return r;
}

Scene Settings(int w, int h)
{
    auto record = Record();
    GuiPack(true);
    auto menu = std::make_shared<GAME::PUZZLE_SETTINGS>("", "", chPTNS_GM_SLIDER, chPTNS_GM_CHBOX, "", "", comix,
                                                        record.get());
    GuiPack(false);
    auto back = DemoPicture("art_balloons.jpg", w / 2, h / 2, w, h);
    Scene s;
    s.MouseX = static_cast<int>(menu->ButtonResolution->Pos.x);
    s.MouseY = static_cast<int>(menu->ButtonResolution->Pos.y);
    s.Update = [menu] { menu->Update(0, 0); };
    s.Draw = [back] { back->Render(0); };
    s.Overlay = [menu, record] { menu->Render(0); };
    s.Destroy = [] {};
    return s;
}

Scene Authors(int w, int h)
{
    GuiPack(true);
    auto page = std::make_shared<GAME::PUZZLE_AUTHORS>();
    GuiPack(false);
    auto back = DemoPicture("art_balloons.jpg", w / 2, h / 2, w, h);
    Scene s;
    s.Update = [page] { page->Update(0, 0); };
    s.Draw = [back] { back->Render(0); };
    s.Overlay = [page] {
        blackTranslucent->Render(0);
        page->Render(0);
    };
    s.Destroy = [] {};
    return s;
}

Scene VideoMode(int w, int h, bool confirming)
{
    auto record = Record();
    GuiPack(true);
    auto screen = std::make_shared<GAME::PUZZLE_RESOLUTION>(comix, record.get());
    if (confirming) {
        screen->Apply = new APPLY_RESOLUTION;
        // A few seconds into the countdown.
        screen->Apply->Timer = 11.4f;
    }
    GuiPack(false);
    auto back = DemoPicture("art_balloons.jpg", w / 2, h / 2, w, h);
    Scene s;
    JSPRITE* target = confirming ? static_cast<JSPRITE*>(screen->Apply->ButtonOk)
                                 : static_cast<JSPRITE*>(screen->Box1024x768->Box);
    s.MouseX = static_cast<int>(target->Pos.x);
    s.MouseY = static_cast<int>(target->Pos.y);
    s.Update = [] {};
    s.Draw = [back] { back->Render(0); };
    s.Overlay = [screen, record] {
        blackTranslucent->Render(0);
        screen->Render(0);
    };
    s.Destroy = [] {};
    return s;
}

Scene Notice(int w, int h, const char* text)
{
    GuiPack(true);
    auto box = std::make_shared<PUZZLE_MESSAGE_BOX>(text);
    GuiPack(false);
    auto back = DemoPicture("art_balloons.jpg", w / 2, h / 2, w, h);
    Scene s;
    s.MouseX = static_cast<int>(box->OkButton->Pos.x);
    s.MouseY = static_cast<int>(box->OkButton->Pos.y);
    s.Update = [box] { box->Update(0, 0); };
    s.Draw = [back] { back->Render(0); };
    s.Overlay = [box] { box->Render(0); };
    s.Destroy = [] {};
    return s;
}

} // namespace

std::vector<SceneMaker> MenuScenes()
{
    return {
        {"settings", Settings},
        {"authors", Authors},
        {"video_mode", [](int w, int h) { return VideoMode(w, h, false); }},
        {"video_confirm", [](int w, int h) { return VideoMode(w, h, true); }},
        {"notice_game", [](int w, int h) { return Notice(w, h, GAME::notices::kGameNotSaved); }},
        {"notice_settings", [](int w, int h) { return Notice(w, h, GAME::notices::kSettingsNotSaved); }},
        {"notice_picture", [](int w, int h) { return Notice(w, h, GAME::notices::kPictureNotOpened); }},
    };
}

} // namespace screendemo
