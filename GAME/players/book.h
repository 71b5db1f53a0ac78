// GAME::PUZZLE_BOOK, the open book behind the main menu: two pages built from a 5 x 3 grid of
// pictures (the spine column shared, drawn by the right page) and a column of tabs on the left
// page's edge: four picture categories and, while the player has saved games, the saves.
// A tab click calls the callback its owner handed over; the current tab is shown disabled and
// cannot be clicked.
// Depends on the nine-part frame, the buttons, the font comix, the shell (screen size and
// centre) and the settings globals.
#pragma once

#include <array>

#include "ST/base/base.h"

class BUTTONACT;

namespace GAME {

class JTILE_MAP_9;

class PUZZLE_BOOK {
public:
    using CALLBACK = void (*)();

    ZRM::iPOINT TopLeft;
    ZRM::iPOINT BottomRight;
    int SpineWidth;
    bool SavesShown;
    // Category tabs with a category behind them: the others are neither drawn nor clickable.
    int CategoriesShown;
    std::array<BUTTONACT*, 4> CategoryTabs;
    BUTTONACT* SavesTab;
    JTILE_MAP_9* LeftPage;
    JTILE_MAP_9* RightPage;

    // tabs: the callbacks of category tabs 1..4 and of the saves tab (any may be null).
    explicit PUZZLE_BOOK(std::array<CALLBACK, 5> tabs = {});
    ~PUZZLE_BOOK();
    PUZZLE_BOOK(PUZZLE_BOOK const&) = delete;
    PUZZLE_BOOK& operator=(PUZZLE_BOOK const&) = delete;

    void Reset(int width, int height);
    // The tabs' frame; a click runs its callback. Returns 1.
    int Update();
    void Render();
    // Tab captions, drawn after the page contents.
    void RenderActiveButtons();
    // Shows tab n (1..4, or 10 for the saves) as the current one.
    void DropButton(int n);
    void Saves(bool shown) { SavesShown = shown; }
    // How many picture categories there are (more than four show four).
    void Categories(int count);

private:
    // The five tabs, category tabs first.
    std::array<BUTTONACT*, 5> AllTabs() const;
};

} // namespace GAME
