// JTEXTBOX, the single-line name field (characters in fixed cells, blinking cursor, arrows,
// Backspace, Delete, refused characters), QOR::JDIALOGEDIT, the modal window around it in
// which a new player types a name, and JEDITTEXT, an older 8-bit field. The name becomes a
// folder name, so JTEXTBOX accepts no control, space, surrogate or path-special character,
// nor one its font has no glyph for, and never more than MaxChars.
// Depends on the sprite, the font, the buttons, the input, the shell and the settings globals.
#pragma once

#include <string>

#include "ST/base/base.h"
#include "ST/sprite/sprite.h"

namespace QOR {
class ST_INPUT;
class JFONT;
}
class JBUTTONMAP4;

class JTEXTBOX final : public ZRM::ST {
public:
    struct INSERT_CURSOR {
        bool Visible = true;
        int Position = 0;   // the cursor stands before character Position
        float BlinkTimer = 0;
    };

    float X, Y;
    float Width;
    float Height;
    int MaxChars;
    bool Focused;
    int CellW;
    int TextLeft;
    std::u16string Typed;
    std::u16string Text;
    QOR::ST_INPUT* Input;
    JSPRITE* Back;
    QOR::JFONT* Font;
    INSERT_CURSOR Cursor;

    JTEXTBOX(char const* image, QOR::JFONT* font);
    ~JTEXTBOX();
    JTEXTBOX(JTEXTBOX const&) = delete;
    JTEXTBOX& operator=(JTEXTBOX const&) = delete;

    // 0 nothing, 1 character event (inserted, refused or full), 2 Backspace, 3 Delete.
    int Update(int, float) override;
    int Render(int) override;

    void SetPos(float x, float y);
    void SetWidth(int w);
    void SetHeigth(int h);
    int AddElementBack(std::u16string const& s);
    int AddElement(std::u16string const& s, int pos);
    int DelElement(bool back);
    static void TrimEndSpaces(std::u16string& s);
    // A new[] UTF-8 copy without trailing spaces, or null when that is empty; caller delete[]s.
    char* GetString();
    void DelAllElement();

    // True for a character the field never takes.
    static bool IsRefused(char16_t c);

private:
    void UpdateMaxChars();
};

// JEDITTEXT: the older one-line field of 8-bit characters, kept in the toolkit beside
// JTEXTBOX (the game uses JTEXTBOX). Printable ASCII only, at most MaxChars, never a full
// stop, percent sign or apostrophe; typing appends, Backspace takes the last character off,
// and a blinking caret stands after the text.
class JEDITTEXT final : public ZRM::ST {
public:
    static constexpr int MaxChars = 10;
    struct CARET {
        bool Visible = true;
        float BlinkTimer = 0;
    };

    float X, Y;                // left end of the line's top
    QOR::JFONT* Font;          // borrowed
    std::string Cells;         // one character per glyph cell
    CARET Caret;
    QOR::ST_INPUT* Input;

    explicit JEDITTEXT(QOR::JFONT* font);

    // 0 nothing, 1 character event (taken, refused or full), 2 Backspace.
    int Update(int, float) override;
    int Render(int) override;
};

namespace QOR {

class JDIALOGEDIT : public JSPRITE {
public:
    JFONT* Font;
    JBUTTONMAP4* ButtonOk;
    JBUTTONMAP4* ButtonCancel;
    JTEXTBOX* TextBox;
    char* Result = nullptr;   // new[] UTF-8 name after Update returned 1; the owner takes it

    JDIALOGEDIT(char const*, char const*, char const* fieldImage, JFONT* font);
    ~JDIALOGEDIT();

    // 1 a name in Result, -1 cancelled (or OK on a blank name), 0 nothing.
    int Update(int, float) override;
    int Render(int) override;
    void SetPos(int x, int y);
    void Reset();
};

} // namespace QOR
