// The game object's actions: book tabs, starting a game or the piece-count screen, the tool
// bar, the saved-games page, the settings menu and the preferences, the boxes it opens, the
// volumes and the quick exit.
#include "GAME/hub/hub.h"
#include "GAME/settings/pack_bracket.h"

#include "GAME/board/board.h"
#include "GAME/players/book.h"
#include "GAME/players/category_page.h"
#include "GAME/players/profile.h"
#include "GAME/players/saves_page.h"
#include "GAME/records/catalogue.h"
#include "GAME/records/question_box.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/game_options.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/play_panel.h"
#include "GAME/screens/settings_menu.h"
#include "GAME/screens/trophies.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace GAME {


FRAME_CHOISE_GROUP* PUZZLE::CurrentGroup() const
{
    if (Page < 1 || Page > 5 || static_cast<size_t>(Page) > Groups.size()) return nullptr;
    return Groups[Page - 1];
}

void PUZZLE::ActivateButton(int n)
{
    QOR::PlaySound(eButton);
    Book->DropButton(n);
    ButtonChange->Activate(true);
    if (n >= 1 && n <= 5) {
        Page = n;
    } else if (n == static_cast<int>(BookPage::Saves) && HaveSaves) {
        ButtonChange->Activate(false);
        Page = n;
    }
}

void PUZZLE::StartNow()
{
    QOR::PlaySound(eButtonPlay);
    Say("PUZZLE::StartNow()");
    if (Groups.empty()) return;
    PUZZLE_PLAYER_PROFILE* record = Profile->GetSettings();
    if (Page > 5) {
        Say("Loading save");
        FRAME* save = SavePanel->SelectedFrame();
        if (!save) return;
        const std::string file = save->SavePath;
        if (!Pieces) Pieces = new PUZZLE_PIECES_SYSTEM();
        if (Pieces->LoadPuzzleState(file.c_str(), record, ScreenRes) != 0) {
            // A save that fails its checks starts nothing; the file stays as it is.
            const bool pictureFailed = Pieces->Picture && !PictureOpened();
            delete Pieces;
            Pieces = nullptr;
            if (pictureFailed) ShowNotice(notices::kPictureNotOpened);
            return;
        }
        Pieces->State = BOARD_STATE_PLAY;
        Pieces->Reset(0);
        Pieces->SetColored(record->Color);
        Screen = static_cast<int>(PuzzleScreen::Play);
        InitPlayPanel();
        return;
    }
    Say("Starting");
    Group = CurrentGroup();
    FRAME* frame = Group ? Group->SelectedFrame() : nullptr;
    if (!frame) return;
    ImagePath = frame->ImagePath;
    if (Pieces) {
        delete Pieces;
        Pieces = nullptr;
        Say("Piece Sys Destroyed ");
    }
    Pieces = new PUZZLE_PIECES_SYSTEM();
    SetPack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
    Pieces->Init(ImagePath.c_str(), frame->ShortSide, static_cast<int>(0.7 * ScreenWidth), record, frame->Rotation,
                 1.0f, 0);
    ClearPack();
    if (!PictureOpened()) {
        RefusePicture();
        return;
    }
    Pieces->SetSmImg(frame->ThumbName.c_str());
    Pieces->State = BOARD_STATE_CUT;
    Pieces->SetColored(record->Color);
    Screen = static_cast<int>(PuzzleScreen::Play);
    InitPlayPanel();
    OnOffFAQ(1);
}

void PUZZLE::SetPzlOpt()
{
    QOR::ifile.Log("PUZZLE::SetPzlOpt()");
    QOR::PlaySound(eButton);
    if (Page == static_cast<int>(BookPage::Saves) || Groups.empty()) return;
    Group = CurrentGroup();
    FRAME* frame = Group ? Group->SelectedFrame() : nullptr;
    if (!frame) return;
    Screen = static_cast<int>(PuzzleScreen::PieceCount);
    PieceCountScreen = new PUZZLE_IMG_HCANGE_SCREEN();
    ImagePath = frame->ImagePath;
    std::printf("Starting %s\n", ImagePath.c_str());
    std::fflush(stdout);
    delete Pieces;
    Pieces = new PUZZLE_PIECES_SYSTEM();
    SetPack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
    Pieces->Init(ImagePath.c_str(), 3, 2 * Game->Middle.y - PieceCountScreen->GetWidth(), Profile->GetSettings(),
                 PieceCountScreen->GetRotAccept(), 0.0f, 0);
    ClearPack();
    if (!PictureOpened()) {
        RefusePicture();
        return;
    }
    Pieces->SetSmImg(frame->ThumbName.c_str());
    Pieces->State = BOARD_STATE_PREVIEW;
    Pieces->DrawGrid(0xFFFFFFFF, 1, 0);
    Pieces->SetColored(Profile->GetSettings()->Color);
}

bool PUZZLE::PictureOpened() const
{
    // A picture that cannot be read loads as the renderer's stand-in texture.
    return Pieces && Pieces->Picture && qor && Pieces->Picture->GetTexture() != qor->DefaultTexture;
}

void PUZZLE::RefusePicture()
{
    std::printf("The picture %s cannot be opened; no game is started\n", ImagePath.c_str());
    delete Pieces;
    Pieces = nullptr;
    delete PieceCountScreen;
    PieceCountScreen = nullptr;
    Screen = static_cast<int>(PuzzleScreen::Menu);
    ShowNotice(notices::kPictureNotOpened);
}

void PUZZLE::InitPlayPanel()
{
    SetPack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
    delete PlayPanel;
    PlayPanel = new PLAY_PANEL(chGAME_PLAY_PANEL);
    PlayPanel->SetPos(ScreenWidth / 2, static_cast<int>(ScreenHeight * 0.97));
}

void PUZZLE::LoadSaves()
{
    Say("Load Saves");
    QOR::PlaySound(eButtonPlay);
    SavePanel = new PUZZLE_SAVEPANEL();
    // A save the board would refuse is not offered: Play on it could start nothing.
    SavePanel->CanLoad = [catalogue = LoadCatalogue("pzls.xml")](char const* path) {
        return PUZZLE_PIECES_SYSTEM::SaveLoads(path, catalogue);
    };
    if (SavePanel->Fill(Profile->GetPlayerDir())) {
        HaveSaves = true;
        Book->Saves(true);
    } else {
        Book->Saves(false);
        Say("Saves loaded");
    }
}

void PUZZLE::ReloadSaves()
{
    Say("Reloading");
    if (HaveSaves) {
        SavePanel->Clear();
        Say("Clear ok");
    }
    if (SavePanel->Fill(Profile->GetPlayerDir())) {
        HaveSaves = true;
        Book->Saves(true);
        SavePanel->SetPos(ScreenWidth, ScreenHeight);
    } else {
        Book->Saves(false);
        Book->DropButton(1);
        ButtonChange->Activate(true);
        HaveSaves = false;
        Page = 1;
        Say("Reloading ok");
    }
}

void PUZZLE::SetMainOptions()
{
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    SettingsMenu = new PUZZLE_SETTINGS("DATA/PP.png", "DATA/Button.png", chPTNS_GM_SLIDER, chPTNS_GM_CHBOX,
                                       "DATA/PP.png", "DATA/PP.png", comix, Profile->GetSettings());
}

void PUZZLE::SettingsOff()
{
    static bool controll = false;
    if (!controll) {
        controll = true;
        SetPrefences();
    }
    Say("Settings off");
    QOR::PlaySound(eButton);
    if (SettingsMenu) {
        delete SettingsMenu;
        SettingsMenu = nullptr;
        Say("Settings off ok");
    }
}

void PUZZLE::SetPrefences()
{
    ApplyPrefences(true);
}

void PUZZLE::ApplyMode(int w, int h, bool full)
{
    // Closing the settings without a change must not switch the mode again.
    if (w == AppliedW && h == AppliedH && full == AppliedFull) return;
    Game->ChangeResolution(w, h, full);
    AppliedW = w;
    AppliedH = h;
    AppliedFull = full;
}

void PUZZLE::ApplyPrefences(bool save)
{
    Say("PUZZLE::SetPrefences()");
    PUZZLE_PLAYER_PROFILE* record = Profile->GetSettings();
    if (Screen != static_cast<int>(PuzzleScreen::Play)) {
        switch (record->Screen) {
        case QOR::JENUM::SCREEN_RES_DESKTOP:
            ApplyMode(Game->SystemRes.x, Game->SystemRes.y, record->Full);
            break;
        case QOR::JENUM::SCREEN_RES_1024X768:
            ApplyMode(1024, 768, record->Full);
            break;
        case QOR::JENUM::SCREEN_RES_1440X900:
            ApplyMode(1440, 900, record->Full);
            break;
        case QOR::JENUM::SCREEN_RES_1920X1080:
            ApplyMode(1920, 1080, record->Full);
            break;
        default:
            ApplyMode(Game->resX, Game->resY, Game->FullScreen);
            break;
        }
    }
    ApplyCursor(record->Cursor);
    SetVolume(record->SoundVolume);
    SetVolumeMelody(record->MusicVolume);
    Say("Reset...");
    Reset(record->Screen);
    Say("Reset ok");
    if (save && !Profile->SaveSettings()) ShowNotice(notices::kSettingsNotSaved);
    CheckScoreBoard();
    ActivateButton(1);
    Say("Prefences ok");
}

void PUZZLE::LevelOptOnOff()
{
    if (OptionsGame) {
        delete OptionsGame;
        OptionsGame = nullptr;
        return;
    }
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    OptionsGame = new PUZZLE_OPTIONS_GAME(Profile->GetSettings());
    ClearPack();
}

void PUZZLE::SetVolume(float v)
{
    QOR::ST_A* sounds[] = {eButtonDisabled, eButtonOver, eButtonPlay,   eButton,      eClosePocket,
                           eElArrive,       eConHi,      eConMi,        eConLo,       eElPickUp,
                           eElPut,          eElRotation, eElRotationWrong, eGroupsArrive, eGuiClick,
                           eLevelWin,       ePuzzleOver, ePuzzleSelection, eToolHint,  eToolSort,
                           eUsePocket,      eWindowClose, eWindowOpen,  eToolOn,      eToolOff};
    for (QOR::ST_A* s : sounds)
        if (s) s->setVolume(v);
}

void PUZZLE::SetVolumeMelody(float v)
{
    if (eBack1) eBack1->setVolume(v);
    if (eBack2) eBack2->setVolume(v);
}

void PUZZLE::OnPuzzleExit()
{
    // A second question over an open one would leak the first.
    if (QuitQuest) return;
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    QuitQuest = new PUZZLE_QUIT_QUEST();
    ClearPack();
}

void PUZZLE::OnOffTrofeis()
{
    if (TrofeiPanel) {
        delete TrofeiPanel;
        TrofeiPanel = nullptr;
        return;
    }
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    TrofeiPanel = new QOR::TROFEI_PANEL(comix, Profile->GetSettings());
    ClearPack();
}

void PUZZLE::OnOffFAQ(int kind)
{
    PUZZLE_PLAYER_PROFILE* record = Profile->GetSettings();
    if (!record->ShowHelp) return;
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    delete Faq;
    Faq = nullptr;
    if (kind == 1) {
        Faq = new FAQ_SCREEN(Pieces && Pieces->Rotation ? FAQ_MOUSE_ROTATION : FAQ_MOUSE);
    } else {
        Faq = new FAQ_SCREEN(FAQ_POCKET);
        record->ShowHelp = false;
    }
    ClearPack();
}

bool PUZZLE::BoardCanBeSaved() const
{
    return Pieces && Screen == static_cast<int>(PuzzleScreen::Play) && Pieces->State == BOARD_STATE_PLAY &&
           Pieces->JoinsLeft > 1;
}

void PUZZLE::GoodCloseGame()
{
    // Only a game in play with joins left is worth coming back to: never the piece-count
    // preview, never a finished picture.
    if (BoardCanBeSaved() && Pieces->SavePuzzleState(Profile->GetPlayerDir(), ScreenRes) != 0) {
        // Quitting now would lose the game: it stays open and in play.
        ShowNotice(notices::kGameNotSaved);
        return;
    }
    Game->Off();
}

void PUZZLE::ShowNotice(char const* text)
{
    if (Notice) {
        Notice->Text = text ? text : "";
        return;
    }
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    Notice = new PUZZLE_MESSAGE_BOX(text);
    ClearPack();
}

void PUZZLE::LeaveGame(char const* line)
{
    Pieces->Exit();
    delete Pieces;
    Pieces = nullptr;
    Screen = static_cast<int>(PuzzleScreen::Menu);
    delete SaveQuest;
    SaveQuest = nullptr;
    Say(line);
    INPUTNAME->DropMouse();
}

} // namespace GAME
