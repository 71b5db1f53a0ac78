// FRAME_CHOISE_GROUP, one category of the picture book: its frames eight to a page in a 4 x 2
// grid, the page shown, the selected frame and the page buttons. The page grid, paging and
// drawing rules live in FRAME_PAGES, which the saved-game page shares.
// Depends on the frames, the button widgets, the catalogue reader and the settings globals.
#pragma once

#include <vector>

#include <pugixml.hpp>

#include "GAME/players/picture_frame.h"
#include "GAME/records/catalogue.h"

class JBUTTONMAP4;

namespace GAME {

// What the picture and saved-game pages report: nothing, empty, or a pressed frame's index.
enum PAGE_RESULT {
    PAGE_NONE = 0,
    PAGE_EMPTY = -1,
};

constexpr int kFramesPerPage = 8;

// Frames shown a page at a time with a next and a previous button.
struct FRAME_PAGES {
    int Selected = 0;
    int Page = 0;
    FRAME* Current = nullptr;
    std::vector<FRAME*> Frames;   // owned
    JBUTTONMAP4* NextButton = nullptr;
    JBUTTONMAP4* PrevButton = nullptr;

    int Count() const { return static_cast<int>(Frames.size()); }
    int Pages() const { return (Count() + kFramesPerPage - 1) / kFramesPerPage; }
    int FirstOnPage() const { return Page * kFramesPerPage; }
    int EndOfPage() const;
    // The frame to start: the selected one (brought within the list first), null when empty.
    FRAME* SelectedFrame();

    // Both page buttons from the menu pack.
    void MakeButtons();
    void DeleteAll();
    // Enables the buttons that can turn the page.
    void CheckButtons();
    // Places and sizes every frame in its slot of the 4 x 2 grid inside the rectangle.
    void PlaceFrames(int left, int top, int right, int bottom);
    // Turns the page when an enabled page button was clicked; true when it did.
    bool TurnPages();
    // Selection and page kept within the list (after it shrank).
    void Clamp();
    // Shadow under the selected frame, plates, frames and badges of the page, page buttons.
    void RenderPage();
    // Filtering off and the shared plates unturned again.
    static void EndRender();
};

class FRAME_CHOISE_GROUP : public FRAME_PAGES {
public:
    int PageCount = 0;
    int PageLabelX = 0, PageLabelY = 0;

    explicit FRAME_CHOISE_GROUP(pugi::xml_node category);
    explicit FRAME_CHOISE_GROUP(CATALOGUE_CATEGORY const& pictures);
    ~FRAME_CHOISE_GROUP();
    FRAME_CHOISE_GROUP(FRAME_CHOISE_GROUP const&) = delete;
    FRAME_CHOISE_GROUP& operator=(FRAME_CHOISE_GROUP const&) = delete;

    void SetPos(int x, int y) { Reset(2 * x, 2 * y); }
    void Reset(int width, int height);
    void Reset(int left, int top, int right, int bottom);
    // PAGE_EMPTY, PAGE_NONE, or the index of the frame pressed (now Selected).
    int Update();
    void Render();

private:
    void Build(CATALOGUE_CATEGORY const& pictures);
};

// The book's rectangle for the frames of a page on a width x height screen.
struct PAGE_RECT {
    int Left, Top, Right, Bottom;
};
PAGE_RECT FramesRect(int width, int height);

} // namespace GAME
