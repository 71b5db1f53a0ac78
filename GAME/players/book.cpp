// The picture book: pages, tabs and their captions.
#include "GAME/players/book.h"

#include <cstdio>

#include "GAME/settings/game_codes.h"
#include "GAME/settings/pack_bracket.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/shell/shell.h"
#include "ST/widget/button.h"
#include "ST/widget/tile_map9.h"

namespace GAME {

PUZZLE_BOOK::PUZZLE_BOOK(std::array<CALLBACK, 5> tabs)
    : TopLeft(0, 0), BottomRight(0, 0), SpineWidth(0), SavesShown(false), CategoriesShown(4), CategoryTabs{}, SavesTab(nullptr)
{
    GAME::SetPack(C_NAME_PACK_BOOK, C_PAS_BOOK);
    LeftPage = new JTILE_MAP_9(chBOOK_1_1, chBOOK_2_1, chBOOK_3_1, chBOOK_1_2, chBOOK_2_2, chBOOK_3_2, chBOOK_1_3,
                               chBOOK_2_3, chBOOK_3_3);
    LeftPage->DisableSprite(33);
    RightPage = new JTILE_MAP_9(chBOOK_3_1, chBOOK_4_1, chBOOK_5_1, chBOOK_3_2, chBOOK_4_2, chBOOK_5_2, chBOOK_3_3,
                                chBOOK_4_3, chBOOK_5_3);
    // The spine belongs to both pages; the right page draws it.
    for (int part : {13, 23, 33}) LeftPage->DisableSprite(part);
    GAME::ClearPack();

    GAME::SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    for (size_t k = 0; k < CategoryTabs.size(); ++k) {
        CategoryTabs[k] = new BUTTONACT(chGALLERY_BUTTON, tabs[k]);
        CategoryTabs[k]->SetOver(eButtonOver);
    }
    SavesTab = new BUTTONACT(chGALLERY_BUTTON, tabs[4]);
    SavesTab->SetOver(eButtonOver);
    GAME::ClearPack();

    QOR::ST_GAME* g = QOR::GetGame();
    Reset(g->GetScreenWidth(), g->GetScreenHeight());
    SavesShown = false;
}

PUZZLE_BOOK::~PUZZLE_BOOK()
{
    for (BUTTONACT* t : AllTabs()) delete t;
    delete LeftPage;
    delete RightPage;
}

std::array<BUTTONACT*, 5> PUZZLE_BOOK::AllTabs() const
{
    return {CategoryTabs[0], CategoryTabs[1], CategoryTabs[2], CategoryTabs[3], SavesTab};
}

void PUZZLE_BOOK::Reset(int W, int H)
{
    TopLeft = ZRM::iPOINT(static_cast<int>(W * BOOKOPTSIZEULX), static_cast<int>(H * BOOKOPTSIZEULY));
    BottomRight = ZRM::iPOINT(static_cast<int>(W * BOOKOPTSIZEDRX), static_cast<int>(H * BOOKOPTSIZEDRY));
    SpineWidth = LeftPage->TopRight->ImageSize.x;
    const int x0 = TopLeft.x, y0 = TopLeft.y, x1 = BottomRight.x, y1 = BottomRight.y;
    std::printf("reset: x: %d y: %d\n", W / 2 - x0, y1 - y0);

    for (JTILE_MAP_9* page : {LeftPage, RightPage}) page->SetSizePix(W / 2 - x0 + SpineWidth / 2, y1 - y0);
    const ZRM::iPOINT c = QOR::GetGame()->Middle;
    LeftPage->SetPos(W / 2 - (x1 - x0) / 4 + SpineWidth / 4, c.y);
    RightPage->SetPos(c.x + (x1 - x0) / 4 - SpineWidth / 4 - 1, c.y);

    // The tab strip's width: an eighth of it is half a tab.
    const int w = static_cast<int>(CategoryTabs[0]->ImageSize.x);
    const float x = static_cast<float>(x0 + offsetfrompage - w / 8 + 47);
    const auto tabY = [&](int k) { return static_cast<float>(static_cast<int>(y0 + (y1 - y0) * 0.145 * k + 30)); };
    for (size_t k = 0; k < CategoryTabs.size(); ++k) CategoryTabs[k]->Pos = ZRM::fPOINT(x, tabY(static_cast<int>(k) + 1));
    SavesTab->Pos = ZRM::fPOINT(x, tabY(5));
}

int PUZZLE_BOOK::Update()
{
    // NOTE: a disabled button still reports its click, so the current tab gets no update.
    for (int k = 0; k < CategoriesShown; ++k) {
        BUTTONACT* t = CategoryTabs[static_cast<size_t>(k)];
        if (t->Active && t->Update(0, 0) == 1) break;
    }
    if (SavesShown && SavesTab->Active) SavesTab->Update(0, 0);
    return 1;
}

void PUZZLE_BOOK::Render()
{
    LeftPage->Render(0);
    RightPage->Render(0);
    for (int k = CategoriesShown - 1; k >= 0; --k) CategoryTabs[static_cast<size_t>(k)]->Render(0);
    if (SavesShown) SavesTab->Render(0);
}

void PUZZLE_BOOK::RenderActiveButtons()
{
    if (!comix) return;
    char* const captions[4] = {chTEXT_BOOK_0, chTEXT_BOOK_1, chTEXT_BOOK_2, chTEXT_BOOK_3};
    const auto caption = [](BUTTONACT* tab, char const* text) {
        comix->Align = QOR::JENUM::HOT_SPOT_CENTER;
        comix->Rende(static_cast<int>(tab->Pos.x), static_cast<int>(tab->Pos.y - 5), text ? text : "");
    };
    for (int k = CategoriesShown - 1; k >= 0; --k) caption(CategoryTabs[static_cast<size_t>(k)], captions[k]);
    if (SavesShown) caption(SavesTab, chTEXT_BOOK_SAVE);
    comix->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
}

void PUZZLE_BOOK::DropButton(int n)
{
    for (BUTTONACT* t : AllTabs()) t->Activate(true);
    if (n >= 1 && n <= 4) CategoryTabs[static_cast<size_t>(n - 1)]->Activate(false);
    else if (n == static_cast<int>(BookPage::Saves)) SavesTab->Activate(false);
}

void PUZZLE_BOOK::Categories(int count)
{
    CategoriesShown = count < 0 ? 0 : count > 4 ? 4 : count;
}

} // namespace GAME
