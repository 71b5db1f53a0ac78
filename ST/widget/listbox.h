// JLISTBOX: the scrolling, numbered list of player names, newest at the top, with a highlight
// bar behind the selected row and a JVSLIDER_E scroll bar when the names overflow. It keeps
// the name pointers its owner gives it (never copies or frees them); the owner reads the
// selection each frame. Depends on the sprite, the font, the sliders and the settings globals.
#pragma once

#include <vector>

#include "ST/base/base.h"

namespace QOR {
class ST_INPUT;
class JFONT;
}
class JSPRITE;
class JVSLIDER_E;

class JLISTBOX final : public ZRM::STO {
public:
    struct ELEMENT {
        QOR::JFONT* Font;   // borrowed
        char* Name;         // the owner's pointer, UTF-8
        bool Selected;

        // Draws the name verbatim, left edge at x and vertically centred on y.
        void Render(int x, int y);
    };

    // Pos is the top-left corner (X, Y); Scale holds Width and Height in pixels.
    int Rows;
    int Count;
    int SelectedIndex;
    int ScrollRows;
    int NameX;
    int NumberX;
    int TextY;
    int BarY;
    int RowH;
    int BarX;
    float FontSize;
    JSPRITE* Back;
    JSPRITE* Bar;
    JVSLIDER_E* Scroll;
    QOR::ST_INPUT* Input;
    std::vector<ELEMENT*> Elements;

    JLISTBOX(char const*, char const*);
    ~JLISTBOX();
    JLISTBOX(JLISTBOX const&) = delete;
    JLISTBOX& operator=(JLISTBOX const&) = delete;

    int AddElement(QOR::JFONT* font, char* name);
    int DelElement();
    char* GetSelectedString();
    bool SearchMatches(char const* name);
    void SetPos(float x, float y);
    using ZRM::STO::SetSize;
    void SetSize(int w, int h);
    int SetSizeFont(float size);

    int Update(int, float) override;   // always 0
    int Render(int) override;
    int Message(int) override { return 1; }

private:
    int VisibleRows() const;
    int IndexOfRow(int r) const { return Count - 1 - r - ScrollRows; }
};
