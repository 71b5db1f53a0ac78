// The game object's frame: input goes to at most one modal owner, in a fixed order, and each
// owner's result code is acted on here.
#include "GAME/hub/hub.h"
#include "GAME/settings/pack_bracket.h"

#include "GAME/board/board.h"
#include "GAME/players/book.h"
#include "GAME/players/category_page.h"
#include "GAME/players/profile.h"
#include "GAME/players/records_board.h"
#include "GAME/players/saves_page.h"
#include "GAME/records/question_box.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/game_options.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/play_panel.h"
#include "GAME/screens/score_board.h"
#include "GAME/screens/settings_menu.h"
#include "GAME/screens/trophies.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/input/input.h"
#include "ST/particle/particle.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace GAME {


namespace {

constexpr int kCtrl = 17;
constexpr int kQ = 81;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

} // namespace

int PUZZLE::Update(int, float)
{
    if (UpdateNotice()) return 0;
    if (INPUTNAME->Key(kCtrl) && INPUTNAME->Key(kQ)) GoodCloseGame();

    const int mx = INPUTNAME->GetMouseX();
    const int my = INPUTNAME->GetMouseY();
    if (INPUTNAME->Lkm() == QOR::JENUM::BUTTON_PRESSED) ClickBurst->ShootAt(30, mx, my);
    if ((INPUTNAME->Lkm() == QOR::JENUM::BUTTON_PRESSED || INPUTNAME->Rkm() == QOR::JENUM::BUTTON_PRESSED) && Pieces &&
        Pieces->MagnifierOn) {
        Pieces->SetMagnifer();
        if (PlayPanel) PlayPanel->DropButton(PLAY_PANEL_MAG);
        return 0;
    }
    CursorTrail->SetPos(static_cast<float>(mx + 16), static_cast<float>(my + 24));
    CursorTrail->Update(0, 0.0f);
    ClickBurst->Update(0, 0.0f);

    if (UpdateSettingsMenu()) return 0;

    const int profile = Profile->Update();
    if (profile == PROFILE_DIALOG_OPEN) return 0;
    if (profile == PROFILE_CHANGED) {
        ReloadSaves();
        SetPrefences();
    }

    if (Faq) {
        if (Faq->Update(0, 0.0f) != 0) {
            if (Pieces) Pieces->HelpPageClosed = true;
            delete Faq;
            Faq = nullptr;
            return 0;
        }
        if (Faq->Visible) {
            // A press the board got before the page came still ends on the board.
            if (Screen == static_cast<int>(PuzzleScreen::Play) && Pieces &&
                INPUTNAME->Lkm() == QOR::JENUM::BUTTON_RELEASED && (Pieces->HeldIndex() >= 0 || Pieces->Selecting))
                ActOnBoard(Pieces->Update(0, 0.0f));
            return 0;
        }
    }

    if (UpdateQuitQuestion()) return 0;
    if (UpdateMenuBoards()) return 0;

    if (Screen == static_cast<int>(PuzzleScreen::Play)) {
        UpdatePlay();
        return 0;
    }
    if (Screen == static_cast<int>(PuzzleScreen::PieceCount) && PieceCountScreen) {
        UpdatePieceCount();
        return 0;
    }
    UpdateMenu();
    return 0;
}

void PUZZLE::ApplyCursor(bool own)
{
    Game->ShowCursor(!own);
    Mouse->SetColor(own ? 0xFFFFFFFFu : 0u);
}

bool PUZZLE::UpdateNotice()
{
    if (!Notice) return false;
    if (Notice->Update(0, 0.0f) == RESULT_OK) {
        delete Notice;
        Notice = nullptr;
    }
    // NOTE: the key or click that closed the box must not act on the screen below.
    return true;
}

bool PUZZLE::UpdateSettingsMenu()
{
    if (!SettingsMenu) return false;
    const int code = SettingsMenu->Update(0, 0.0f);
    auto* menu = dynamic_cast<PUZZLE_SETTINGS*>(SettingsMenu);
    switch (code) {
    case RESULT_CURSOR:
        if (menu) ApplyCursor(menu->GetCursorState());
        break;
    case RESULT_OK:
    case RESULT_CANCEL:
        SetPrefences();
        SettingsOff();
        break;
    case RESULT_MUSIC:
        if (menu) SetVolumeMelody(menu->GetMusicVolume());
        break;
    case RESULT_SOUND:
        if (menu) SetVolume(menu->GetSoundVolume());
        break;
    case RESULT_APPLY_VIDEO_MODE:
        // NOTE: the mode is applied for its confirmation; set.bin keeps the old one until the
        // settings menu closes with the mode confirmed or reverted.
        ApplyPrefences(false);
        if (SettingsMenu) SettingsMenu->Update(UPDATE_MSG_RESET, 0.0f);
        break;
    default:
        break;
    }
    return true;
}

bool PUZZLE::UpdateQuitQuestion()
{
    if (!QuitQuest) return false;
    const int code = QuitQuest->Update(0, 0.0f);
    if (code == RESULT_NONE) return true;
    if (code == RESULT_CANCEL) {
        delete QuitQuest;
        QuitQuest = nullptr;
        return true;
    }
    if (code != RESULT_OK) return false;
    Profile->SaveSettings();
    delete QuitQuest;
    QuitQuest = nullptr;
    if (Screen == static_cast<int>(PuzzleScreen::Play)) {
        if (Pieces && Pieces->Score != 0) {
            SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
            SaveQuest = new PUZZLE_SAVE_QUEST();
            ClearPack();
        } else {
            LeaveGame("Puzzle quit -1");
        }
        return true;
    }
    Game->Off();
    // NOTE: the Enter that answered the question must not also start a game below.
    return true;
}

bool PUZZLE::UpdateMenuBoards()
{
    if (LiderBoard) {
        if (LiderBoard->Update(0, 0.0f) == RESULT_CANCEL) OnOffLiders();
        return true;
    }
    if (ScoreBoard) {
        if (ScoreBoard->Update(0, 0.0f) == RESULT_CANCEL) OnOffScores();
        return true;
    }
    if (TrofeiPanel) {
        if (TrofeiPanel->Update(0, 0.0f) == RESULT_CANCEL) OnOffTrofeis();
        return true;
    }
    return false;
}

void PUZZLE::UpdatePlay()
{
    if (SaveQuest) {
        const int code = SaveQuest->Update(0, 0.0f);
        if (code == RESULT_NONE) return;
        if (code == RESULT_OK) {
            if (BoardCanBeSaved() && Pieces->SavePuzzleState(Profile->GetPlayerDir(), ScreenRes) != 0) {
                // The game stays in play: the player may try again or go on.
                delete SaveQuest;
                SaveQuest = nullptr;
                ShowNotice(notices::kGameNotSaved);
                return;
            }
            LeaveGame("Puzzle quit +1");
            ReloadSaves();
            return;
        }
        if (code == RESULT_CANCEL) {
            Profile->SaveSettings();
            LeaveGame("Puzzle quit -1");
            return;
        }
    }
    if (OptionsGame) {
        const int code = OptionsGame->Update(0, 0.0f);
        switch (code) {
        case RESULT_COLOR:
            if (Pieces) Pieces->SetColored(OptionsGame->GetColor());
            break;
        case RESULT_CURSOR:
            ApplyCursor(OptionsGame->GetCursorState());
            break;
        case RESULT_OK:
        case RESULT_CANCEL:
            SetPrefences();
            if (Pieces) Pieces->SetColored(Profile->GetSettings()->Color);
            LevelOptOnOff();
            break;
        case RESULT_MUSIC:
            SetVolumeMelody(OptionsGame->GetMusicVolume());
            break;
        case RESULT_SOUND:
            SetVolume(OptionsGame->GetSoundVolume());
            break;
        default:
            break;
        }
        return;
    }
    if (PlayPanel) {
        const int tool = PlayPanel->Update(0, 0.0f);
        if (tool != 0) {
            if (Pieces) Pieces->HelpOff();
            ActOnTool(tool);
            return;
        }
    }
    if (Pieces) ActOnBoard(Pieces->Update(0, 0.0f));
}

void PUZZLE::ActOnTool(int code)
{
    if (!Pieces || !PlayPanel) return;
    auto show = [this](int tool, bool on) {
        if (on)
            PlayPanel->PushButton(tool);
        else
            PlayPanel->DropButton(tool);
    };
    switch (code) {
    case PLAY_PANEL_ISO:
        show(PLAY_PANEL_ISO, Pieces->bShowFrame());
        break;
    case PLAY_PANEL_EXIT:
        OnPuzzleExit();
        break;
    case PLAY_PANEL_BORDER:
        show(PLAY_PANEL_BORDER, Pieces->SetBorder());
        break;
    case PLAY_PANEL_HELP:
        show(PLAY_PANEL_HELP, Pieces->Help());
        break;
    case PLAY_PANEL_FLY: {
        const bool on = Pieces->bShowLitleFrame();
        show(PLAY_PANEL_FLY, on);
        if (on) Pieces->Selecting = false;
        break;
    }
    case PLAY_PANEL_SORT:
        Pieces->Sort();
        break;
    case PLAY_PANEL_MAG:
        show(PLAY_PANEL_MAG, Pieces->SetMagnifer());
        break;
    case PLAY_PANEL_SETTINGS:
        LevelOptOnOff();
        break;
    default:
        break;
    }
}

void PUZZLE::ActOnBoard(int code)
{
    switch (code) {
    case BOARD_RESULT_COMPLETE:
        if (PlayPanel) PlayPanel->Deactivate();
        break;
    case BOARD_RESULT_WON:
        SaveComplitePuzzle();
        break;
    case BOARD_RESULT_LEAVE:
        Pieces->Exit();
        delete Pieces;
        Pieces = nullptr;
        Screen = static_cast<int>(PuzzleScreen::Menu);
        ReloadSaves();
        CheckScoreBoard();
        break;
    case BOARD_RESULT_HINT_OFF:
        if (PlayPanel) PlayPanel->DropButton(PLAY_PANEL_HELP);
        break;
    case BOARD_RESULT_LITTLE_FRAME_OFF:
        if (PlayPanel) PlayPanel->DropButton(PLAY_PANEL_FLY);
        break;
    case BOARD_RESULT_MAGNIFIER_OFF:
        if (PlayPanel) PlayPanel->DropButton(PLAY_PANEL_MAG);
        break;
    case BOARD_RESULT_POCKET_HELP:
        OnOffFAQ(2);
        break;
    default:
        break;
    }
}

void PUZZLE::UpdatePieceCount()
{
    const int code = PieceCountScreen->Update();
    switch (code) {
    case RESULT_CHANGED:
        Pieces->SetOptions(PieceCountScreen->GetCount(), PieceCountScreen->GetDistort() / 100.0f,
                           PieceCountScreen->GetRotAccept(), 0);
        Pieces->DrawGrid(0xFFFFFFFF, 1, 0);
        break;
    case RESULT_OK:
        Screen = static_cast<int>(PuzzleScreen::Play);
        Pieces->State = BOARD_STATE_CUT;
        delete PieceCountScreen;
        PieceCountScreen = nullptr;
        InitPlayPanel();
        OnOffFAQ(1);
        break;
    case RESULT_CANCEL:
        Pieces->Exit();
        delete Pieces;
        Pieces = nullptr;
        delete PieceCountScreen;
        PieceCountScreen = nullptr;
        Screen = static_cast<int>(PuzzleScreen::Menu);
        break;
    default:
        break;
    }
}

void PUZZLE::UpdateMenu()
{
    if (TopPanel->Update(0, 0.0f) != 0) {
        QOR::PlaySound(eButton);
        Profile->SaveSettings();
        Profile->AddProfile();
    }
    ButtonPlay->Update(0, 0.0f);
    // NOTE: once a game has started this frame, the menu's other controls must not act on
    // the same input (a second start, a box over the play screen).
    if (Screen != static_cast<int>(PuzzleScreen::Menu)) return;
    if (ButtonScore->Update(0, 0.0f) && ButtonScore->Active) {
        QOR::PlaySound(eButton);
        OnOffScores();
    }
    if (ButtonChange->Active) ButtonChange->Update(0, 0.0f);
    if (Screen != static_cast<int>(PuzzleScreen::Menu)) return;
    if (ButtonTop->Update(0, 0.0f)) {
        QOR::PlaySound(eButton);
        OnOffLiders();
    }
    if (ButtonTrofei->Update(0, 0.0f)) {
        QOR::PlaySound(eButton);
        OnOffTrofeis();
    }
    if (ButtonOptions->Update(0, 0.0f) == 1) {
        QOR::PlaySound(eButton);
        SetMainOptions();
    }
    ButtonExit->Update(0, 0.0f);
    if (INPUTNAME->Key(kEscape) == QOR::JENUM::KEY_PRESSED && !QuitQuest) OnPuzzleExit();
    if (INPUTNAME->Key(kEnter) == QOR::JENUM::KEY_PRESSED && !QuitQuest) StartNow();
    if (Screen != static_cast<int>(PuzzleScreen::Menu)) return;
    Book->Update();
    if (HaveSaves && Page == static_cast<int>(BookPage::Saves)) {
        if (SavePanel->Update() == PAGE_EMPTY) ReloadSaves();
    }
    if (FRAME_CHOISE_GROUP* g = CurrentGroup()) g->Update();
}

} // namespace GAME
