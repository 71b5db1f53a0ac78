// JEDITTEXT: the older 8-bit text field; typing, Backspace, the caret and drawing glyph by
// glyph. Depends on the font and the input.
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/widget/textbox.h"
#include "ST/widget/widget_local.h"

JEDITTEXT::JEDITTEXT(QOR::JFONT* font)
{
    X = 0;
    Y = 0;
    Font = font;
    Input = QOR::widget::GameInput();
}

int JEDITTEXT::Update(int, float)
{
    Caret.BlinkTimer += QOR::widget::GameDt();
    if (Caret.BlinkTimer < 0.5f) Caret.Visible = true;
    else if (Caret.BlinkTimer < 1.0f) Caret.Visible = false;
    else Caret.BlinkTimer = 0;

    if (Input->Key(QOR::JVK_BACK) == 1) {
        if (!Cells.empty()) Cells.pop_back();
        return 2;
    }
    if (!Input->Event()) return 0;
    wchar_t c = Input->Text[0];
    // One printable ASCII character per event; everything else is refused.
    bool printable = c >= 0x20 && c < 0x7F && Input->Text[1] == 0;
    if (!printable || c == L'.' || c == L'%' || c == L'\'') return 1;
    if (static_cast<int>(Cells.size()) >= MaxChars) return 1;
    Cells.push_back(static_cast<char>(c));
    return 1;
}

int JEDITTEXT::Render(int)
{
    if (!Font) return 0;
    int pen = 0;
    for (char c : Cells)
        pen += Font->RenderLetter(static_cast<unsigned char>(c), static_cast<int>(X) + pen, static_cast<int>(Y)) + Font->Spacing;
    if (Caret.Visible) Font->Rende(static_cast<int>(X) + pen, static_cast<int>(Y), "|");
    return 0;
}
