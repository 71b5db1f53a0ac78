// What the random player sees: the name of the screen (or modal box) that has the input, in
// the order the game hands input to them, and the points worth pressing on it (its buttons,
// boxes, list rows, picture frames, pieces). Read from the objects on screen, never changed.
// Header-only; link the test with game_app.
#pragma once

#include <string>
#include <vector>

#include "GAME/board/board.h"
#include "GAME/board/piece.h"
#include "GAME/board/win_dialog.h"
#include "GAME/hub/hub.h"
#include "GAME/players/book.h"
#include "GAME/players/category_page.h"
#include "GAME/players/picture_frame.h"
#include "GAME/players/profile.h"
#include "GAME/players/profile_manager.h"
#include "GAME/players/records_board.h"
#include "GAME/players/saves_page.h"
#include "GAME/records/question_box.h"
#include "GAME/screens/authors.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/game_options.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/play_panel.h"
#include "GAME/screens/score_board.h"
#include "GAME/screens/settings_menu.h"
#include "GAME/screens/trophies.h"
#include "GAME/screens/video_mode.h"
#include "ST/widget/button.h"
#include "ST/widget/listbox.h"
#include "ST/widget/slider.h"
#include "ST/widget/textbox.h"

namespace monkey {

inline GAME::PUZZLE_SETTINGS* Settings()
{
    return puzzle ? dynamic_cast<GAME::PUZZLE_SETTINGS*>(puzzle->SettingsMenu) : nullptr;
}

inline GAME::PAZZLE_PROFILE_MANAGER* Players()
{
    return puzzle && puzzle->Profile ? puzzle->Profile->Manager : nullptr;
}

inline bool InScreen(PuzzleScreen s)
{
    return puzzle->Screen == static_cast<int>(s);
}

inline GAME::FRAME_PAGES* ShownPage()
{
    if (puzzle->Page == static_cast<int>(BookPage::Saves)) return puzzle->HaveSaves ? puzzle->SavePanel : nullptr;
    const size_t i = static_cast<size_t>(puzzle->Page - 1);
    return i < puzzle->Groups.size() ? puzzle->Groups[i] : nullptr;
}

// The screen or box that has the input now.
inline std::string ScreenName()
{
    if (!puzzle) return "loading";
    if (GAME::PUZZLE_SETTINGS* s = Settings()) {
        if (s->Resolution) return s->Resolution->Apply ? "video mode confirmation" : "video mode";
        if (s->Authors) return "authors";
        return "settings";
    }
    if (GAME::PAZZLE_PROFILE_MANAGER* m = Players()) return m->ListMode ? "players" : "player name";
    if (puzzle->Faq && puzzle->Faq->Visible) return "help page";
    if (puzzle->QuitQuest) return "quit question";
    if (puzzle->LiderBoard) return "leader board";
    if (puzzle->ScoreBoard) return "score board";
    if (puzzle->TrofeiPanel) return "trophies";
    if (InScreen(PuzzleScreen::Play)) {
        if (puzzle->SaveQuest) return "save question";
        if (puzzle->OptionsGame) return "play settings";
        if (puzzle->Pieces && puzzle->Pieces->WinDialog) return "win dialog";
        return "play";
    }
    if (InScreen(PuzzleScreen::PieceCount)) return "piece count";
    if (puzzle->Page == static_cast<int>(BookPage::Saves)) return "saved games";
    return "pictures " + std::to_string(puzzle->Page);
}

struct POINT {
    int x, y;
};

struct TARGETS {
    std::vector<POINT> Points;

    void Add(const JSPRITE* s)
    {
        if (s) Points.push_back({static_cast<int>(s->Pos.x), static_cast<int>(s->Pos.y)});
    }
    void Add(const QOR::JSLIDER_E* s)
    {
        if (!s) return;
        Add(static_cast<const JSPRITE*>(s));
        Add(s->ButtonMinus);
        Add(s->ButtonPlus);
    }
    void Add(const JVSLIDER_E* s)
    {
        if (!s) return;
        Add(s->ButtonMinus);
        Add(s->ButtonPlus);
    }
    void Add(const GAME::CHEBOX_TEXT* b)
    {
        if (b) Add(b->Box);
    }
    void Add(const GAME::FRAME_PAGES* p)
    {
        if (!p) return;
        for (int i = p->FirstOnPage(); i < p->EndOfPage(); ++i) Add(p->Frames[static_cast<size_t>(i)]);
        Add(p->NextButton);
        Add(p->PrevButton);
    }
    void Add(const JLISTBOX* l)
    {
        if (!l) return;
        for (int r = 0; r < std::min(l->Count, l->Rows); ++r)
            Points.push_back({static_cast<int>(l->Pos.x) + 30, static_cast<int>(l->Pos.y) + r * l->RowH + l->RowH / 2});
        if (l->Rows < l->Count) Add(l->Scroll);
    }
};

inline void AddSettings(TARGETS& t, GAME::PUZZLE_SETTINGS* s)
{
    if (GAME::PUZZLE_RESOLUTION* r = s->Resolution) {
        if (r->Apply) {
            t.Add(r->Apply->ButtonOk);
            t.Add(r->Apply->ButtonCancel);
            return;
        }
        for (const GAME::CHEBOX_TEXT* b : {r->Box1024x768, r->Box1440x900, r->Box1920x1080, r->BoxDesktop, r->BoxFullScreen})
            t.Add(b);
        t.Add(r->ButtonOk);
        t.Add(r->ButtonCancel);
        return;
    }
    if (s->Authors) {
        t.Add(s->Authors->ButtonOk);
        return;
    }
    t.Add(s->SliderMusic);
    t.Add(s->SliderSound);
    for (const JSPRITE* b : {static_cast<const JSPRITE*>(s->BoxCursor), static_cast<const JSPRITE*>(s->BoxFastCollector),
                             static_cast<const JSPRITE*>(s->ButtonResolution), static_cast<const JSPRITE*>(s->ButtonAuthors),
                             static_cast<const JSPRITE*>(s->ButtonOk), static_cast<const JSPRITE*>(s->ButtonCancel)})
        t.Add(b);
}

inline void AddPlay(TARGETS& t)
{
    if (puzzle->SaveQuest) {
        t.Add(puzzle->SaveQuest->OkButton);
        t.Add(puzzle->SaveQuest->CancelButton);
        return;
    }
    if (GAME::PUZZLE_OPTIONS_GAME* o = puzzle->OptionsGame) {
        t.Add(o->SliderMusic);
        t.Add(o->SliderSound);
        t.Add(o->BoxCursor);
        t.Add(o->ButtonOk);
        t.Add(o->ButtonCancel);
        if (o->ColorChoice)
            for (const JBUTTON* b : o->ColorChoice->Swatch) t.Add(b);
        return;
    }
    GAME::PUZZLE_PIECES_SYSTEM* b = puzzle->Pieces;
    if (b && b->WinDialog) {
        t.Add(b->WinDialog->OkButton);
        return;
    }
    if (PLAY_PANEL* p = puzzle->PlayPanel)
        for (const JSPRITE* tool : {p->ToolExit, p->ToolBorder, p->ToolIso, p->ToolHelp, p->ToolFly, p->ToolSort,
                                    p->ToolMag, p->ToolSettings})
            t.Add(tool);
    if (b)
        for (const GAME::PUZZLE_PIECES* piece : b->Grid)
            if (piece) t.Points.push_back({piece->GetPosX(), piece->GetPosY()});
}

// Points worth pressing on the screen that has the input.
inline TARGETS OnScreen()
{
    TARGETS t;
    if (!puzzle) return t;
    if (GAME::PUZZLE_SETTINGS* s = Settings()) {
        AddSettings(t, s);
        return t;
    }
    if (GAME::PAZZLE_PROFILE_MANAGER* m = Players()) {
        if (!m->ListMode && m->NameDialog) {
            t.Add(m->NameDialog->ButtonOk);
            t.Add(m->NameDialog->ButtonCancel);
            return t;
        }
        for (const JSPRITE* b : {m->OkButton, m->CancelButton, m->AddButton, m->DeleteButton}) t.Add(b);
        t.Add(m->List);
        return t;
    }
    if (puzzle->Faq && puzzle->Faq->Visible) {
        t.Add(puzzle->Faq->ButtonOk);
        return t;
    }
    if (puzzle->QuitQuest) {
        t.Add(puzzle->QuitQuest->OkButton);
        t.Add(puzzle->QuitQuest->CancelButton);
        return t;
    }
    if (puzzle->LiderBoard) {
        t.Add(puzzle->LiderBoard->OkButton);
        t.Add(puzzle->LiderBoard->Slider);
        return t;
    }
    if (puzzle->ScoreBoard) {
        t.Add(puzzle->ScoreBoard->OkButton);
        t.Add(puzzle->ScoreBoard->Slider);
        return t;
    }
    if (puzzle->TrofeiPanel) {
        t.Add(puzzle->TrofeiPanel->ButtonOk);
        for (const JSPRITE* tr : puzzle->TrofeiPanel->Trofeis) t.Add(tr);
        return t;
    }
    if (InScreen(PuzzleScreen::Play)) {
        AddPlay(t);
        return t;
    }
    if (InScreen(PuzzleScreen::PieceCount) && puzzle->PieceCountScreen) {
        PUZZLE_IMG_HCANGE_SCREEN* s = puzzle->PieceCountScreen;
        t.Add(s->CountSlider);
        t.Add(s->DistortSlider);
        t.Add(s->RotationBox);
        t.Add(s->ButtonOk);
        t.Add(s->ButtonCancel);
        return t;
    }
    for (const JSPRITE* b : {static_cast<const JSPRITE*>(puzzle->TopPanel), static_cast<const JSPRITE*>(puzzle->ButtonOptions),
                             static_cast<const JSPRITE*>(puzzle->ButtonScore), static_cast<const JSPRITE*>(puzzle->ButtonPlay),
                             static_cast<const JSPRITE*>(puzzle->ButtonChange), static_cast<const JSPRITE*>(puzzle->ButtonExit),
                             static_cast<const JSPRITE*>(puzzle->ButtonTrofei), static_cast<const JSPRITE*>(puzzle->ButtonTop)})
        t.Add(b);
    if (puzzle->Book) {
        for (const JSPRITE* tab : puzzle->Book->CategoryTabs) t.Add(tab);
        t.Add(puzzle->Book->SavesTab);
    }
    t.Add(ShownPage());
    if (puzzle->Page == static_cast<int>(BookPage::Saves) && puzzle->HaveSaves) t.Add(puzzle->SavePanel->TrashButton);
    return t;
}

} // namespace monkey
