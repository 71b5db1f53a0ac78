// The game object GAME::PUZZLE: owns the main menu with its picture book, the piece-count
// screen, the play screen and every modal box, and moves the player between them. The loader
// builds it once into the global `puzzle`; the frame callbacks drive it.
// Depends on every screen of the game; nothing below it knows it (screens and boards answer
// through their result codes).
#pragma once

#include <string>
#include <vector>

#include "GAME/records/profile_record.h"
#include "GAME/settings/game_codes.h"
#include "ST/base/base.h"
#include "ST/sprite/sprite.h"

class BUTTONACT;
class JBUTTON;
class PUZZLE_SAVEPANEL;
class PUZZLE_IMG_HCANGE_SCREEN;
class PUZZLE_SAVE_QUEST;
class PUZZLE_QUIT_QUEST;
class PUZZLE_MESSAGE_BOX;
class PLAY_PANEL;
class FAQ_SCREEN;

namespace QOR {
class PARTIC;
class TROFEI_PANEL;
}

namespace GAME {

class PUZZLE_PIECES_SYSTEM;
class FRAME_CHOISE_GROUP;
class PROFILE;
class PUZZLE_BOOK;
class PUZZLE_OPTIONS_GAME;
class LIDER_BOARD;
class SCORE_BOARD;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Stands in the settings slot until the first frame, so that frame takes the path of a
// confirmed settings menu and applies the saved preferences.
class PUZZLE_FAKE : public JSPRITE {
public:
    int Update(int, float) override { return RESULT_OK; }
    int Render(int) override { return 0; }
};

class PUZZLE final : public ZRM::ST {
public:
    int Screen;               // PuzzleScreen
    int ScreenHeight;
    int ScreenWidth;
    int Page;                 // BookPage
    bool HaveSaves;
    std::vector<FRAME_CHOISE_GROUP*> Groups;
    std::string ImagePath;
    int ScreenRes;            // QOR::JENUM::SCREEN_RES of the last Reset
    PUZZLE_PIECES_SYSTEM* Pieces;
    JSPRITE* BottomPanel;
    JSPRITE* Background;
    JSPRITE* Border;
    JSPRITE* PlayerPlate;
    JSPRITE* LeftCorner;
    JSPRITE* RightCorner;
    JBUTTON* TopPanel;
    BUTTONACT* ButtonOptions;
    BUTTONACT* ButtonScore;
    BUTTONACT* ButtonPlay;
    BUTTONACT* ButtonChange;
    BUTTONACT* ButtonExit;
    BUTTONACT* ButtonTrofei;
    BUTTONACT* ButtonTop;
    QOR::PARTIC* CursorTrail;
    QOR::PARTIC* ClickBurst;
    PROFILE* Profile;
    PLAY_PANEL* PlayPanel;
    FAQ_SCREEN* Faq;
    FRAME_CHOISE_GROUP* Group;   // borrowed
    PUZZLE_SAVEPANEL* SavePanel;
    PUZZLE_IMG_HCANGE_SCREEN* PieceCountScreen;
    JSPRITE* SettingsMenu;
    PUZZLE_BOOK* Book;
    PUZZLE_OPTIONS_GAME* OptionsGame;
    LIDER_BOARD* LiderBoard;
    SCORE_BOARD* ScoreBoard;
    QOR::TROFEI_PANEL* TrofeiPanel;
    PUZZLE_SAVE_QUEST* SaveQuest;
    PUZZLE_QUIT_QUEST* QuitQuest;
    // A told failure over everything else; null when none is shown.
    PUZZLE_MESSAGE_BOX* Notice = nullptr;

    // Runs on the loader thread inside cs.
    PUZZLE();
    // The game keeps its one object to the end of the process; tests free it.
    ~PUZZLE();
    PUZZLE(const PUZZLE&) = delete;
    PUZZLE& operator=(const PUZZLE&) = delete;

    void LoadFramesList();
    void Reset(int screenRes);
    int Render(int) override;
    void PostRender();
    void RenderMenuBorder();

    int Update(int, float) override;
    void ActivateButton(int n);
    void StartNow();
    void SetPzlOpt();
    void InitPlayPanel();
    void LoadSaves();
    void ReloadSaves();
    void SetMainOptions();
    void SettingsOff();
    void SetPrefences();
    void LevelOptOnOff();
    void SetVolume(float v);
    void SetVolumeMelody(float v);
    void OnPuzzleExit();
    void OnOffTrofeis();
    void OnOffFAQ(int kind);
    void GoodCloseGame();
    // Shows text in the message box (replacing one already shown).
    void ShowNotice(char const* text);

    void SaveComplitePuzzle();
    int IsThisPuzzleWasCollected(char const* face);
    void OnOffScores();
    void OnOffLiders();
    void CheckScoreBoard();

private:
    // One frame's work on each screen; true when the frame's update ends there.
    bool UpdateNotice();
    bool UpdateSettingsMenu();
    bool UpdateQuitQuestion();
    bool UpdateMenuBoards();
    void UpdatePlay();
    void UpdatePieceCount();
    void UpdateMenu();
    void ActOnTool(int code);
    void ActOnBoard(int code);
    void ApplyCursor(bool own);
    // SetPrefences' work; save false leaves set.bin as it is (a mode not yet confirmed).
    void ApplyPrefences(bool save);
    // Switches the video mode unless it is the one applied last.
    void ApplyMode(int w, int h, bool full);
    int AppliedW = -1, AppliedH = -1;
    bool AppliedFull = false;
    void LeaveGame(char const* line);
    // The board's picture was read (not the stand-in of a picture that cannot be).
    bool PictureOpened() const;
    // No board for a picture that cannot be opened: back to the menu, the player told.
    void RefusePicture();
    // A game worth saving: in play, with joins left to make.
    bool BoardCanBeSaved() const;
    std::string ProgressPath();
    // The category group of the current page; null on the saves page or when the catalogue
    // has no group for it.
    FRAME_CHOISE_GROUP* CurrentGroup() const;
};

#pragma GCC diagnostic pop

// Button forwarders into the game object.
void Set1();
void Set2();
void Set3();
void Set4();
void SetS();
void StartPuz();
void SetPuzzleOptions();
void Quit();
void OffButtonRenderBorder();

} // namespace GAME

// The game object; the loader makes it last. Null until then.
extern GAME::PUZZLE* puzzle;
