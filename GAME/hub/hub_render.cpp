// The game object's drawing: the play screen's bottom layer in the scene pass, everything
// else in the overlay pass, the cursor particles last.
#include "GAME/hub/hub.h"
#include "GAME/settings/pack_bracket.h"

#include "GAME/board/board.h"
#include "GAME/board/save_file.h"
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
#include "GAME/screens/trophies.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/particle/particle.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/widget/button.h"

namespace GAME {

void PUZZLE::RenderMenuBorder()
{
    const float H = static_cast<float>(ScreenHeight);
    const float W = static_cast<float>(ScreenWidth);
    constexpr float kQuarterTurn = -1.5707964f;
    Border->CalculateHotSpot(QOR::JENUM::HOT_SPOT_LEFT_TOP);
    Border->Render(0.0f, 0.0f, 0.0f);
    Border->Render(0.0f, H, kQuarterTurn);
    Border->CalculateHotSpot(QOR::JENUM::HOT_SPOT_RIGHT_TOP);
    Border->Render(W, 0.0f, 0.0f);
    Border->Render(0.0f, 0.0f, kQuarterTurn);
}

int PUZZLE::Render(int)
{
    if (Screen != static_cast<int>(PuzzleScreen::Play)) return 0;
    Background->Render(0);
    RenderMenuBorder();
    if (Pieces) Pieces->Render(0);
    if (PlayPanel) PlayPanel->Render(0);
    return 0;
}

void PUZZLE::PostRender()
{
    const bool play = Screen == static_cast<int>(PuzzleScreen::Play);
    const bool pieceCount = Screen == static_cast<int>(PuzzleScreen::PieceCount);
    if (play) {
        if (OptionsGame) OptionsGame->Render(0);
        if (SaveQuest) SaveQuest->Render(0);
        if (QuitQuest) QuitQuest->Render(0);
        if (PlayPanel) PlayPanel->PostRender();
        if (Pieces) Pieces->PostRender();
        if (Faq) Faq->Render(0);
    } else if (pieceCount && PieceCountScreen) {
        Background->Render(0);
        if (Pieces) {
            // Rounded: the slider's 53 is 0.53f, which truncates to 52.
            PieceCountScreen->Render(DistortPercent(Pieces->Distortion), Pieces->Cols * Pieces->Rows);
            Pieces->Render(0);
        }
        RenderMenuBorder();
    } else {
        Background->Render(0);
        qor->SetAnisotropic(true);
        LeftCorner->Render(0);
        RightCorner->Render(0);
        qor->SetAnisotropic(false);
        RenderMenuBorder();
        BottomPanel->Render(0);
        TopPanel->Render(0);
        PlayerPlate->Render(0);
        comix->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
        comix->Rende(static_cast<int>(PlayerPlate->Pos.x - 43), static_cast<int>(PlayerPlate->Pos.y + 16),
                     chTEXT_CHANGE_PLAYER);
        Profile->RenderName(Game->Middle.x,
                            static_cast<int>(TopPanel->GetMyTexHeight(QOR::JENUM::POWER_OF_TWO_IMAGE) * 0.4 + 5));
    }
    if (!play && !pieceCount) {
        Book->Render();
        if (FRAME_CHOISE_GROUP* g = CurrentGroup()) g->Render();
        if (Page == static_cast<int>(BookPage::Saves)) SavePanel->Render();
        Book->RenderActiveButtons();
        BUTTONACT* order[] = {ButtonOptions, ButtonScore, ButtonChange, ButtonExit, ButtonPlay, ButtonTrofei, ButtonTop};
        for (BUTTONACT* b : order) b->Render(0);
        for (BUTTONACT* b : order) b->RenderTip();
        Profile->Render();
        if (SettingsMenu) SettingsMenu->Render(0);
        if (LiderBoard) LiderBoard->Render(0);
        if (ScoreBoard) ScoreBoard->Render(0);
        if (TrofeiPanel) TrofeiPanel->Render(0);
        if (QuitQuest) QuitQuest->Render(0);
    }
    if (Notice) Notice->Render(0);
    CursorTrail->Render(0);
    ClickBurst->Render(0);
}

} // namespace GAME
