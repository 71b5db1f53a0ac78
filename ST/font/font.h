// QOR::JFONT: a bitmap font read from an XML .fnt layout with one page picture. Every glyph
// is drawn by moving and re-texturing the one page sprite. Text is UTF-8; Render formats with
// printf rules, Rende draws a text verbatim (use it for any text that is not our own format).
// The anchor of a draw is the one-shot field Align, put back to left-top by every draw.
// Depends on the sprite (page picture) and through it on the renderer.
#pragma once

#include <cstdint>

class JSPRITE;

namespace QOR {

class QORGFX;

class JFONT {
public:
    struct LETTER {
        int Id;            // UTF-16 code unit
        float U0, V0;      // texel coordinates of the top-left corner
        float U1, V1;      // texel coordinates of the bottom-right corner
        int Width;         // pixels; also the pen advance
        int Height;
        int XOffset;       // read, never used
        int YOffset;       // added to the line top, not scaled
        LETTER* Next;
    };

    QORGFX* Gfx = nullptr;
    int Size = 0;
    int LineHeight = 0;
    int LetterCount = 0;
    int Spacing = 5;
    JSPRITE* Page = nullptr;
    LETTER* Letters = nullptr;   // last glyph of the file first
    char Text[600] = {};
    char16_t WideText[600] = {};
    int Align = 1;               // QOR::JENUM::HOT_SPOT of the next draw

    JFONT(char const* path, int);
    ~JFONT();
    JFONT(JFONT const&) = delete;
    JFONT& operator=(JFONT const&) = delete;

    // printf-style; only for formats of the program's own.
    void Render(int x, int y, char const* format, ...) __attribute__((format(printf, 4, 5)));
    void Render(int x, int y, wchar_t const* format, ...);
    // Verbatim: the text is drawn as it is, a '%' included.
    void Rende(int x, int y, char const* text);
    void Rende(int x, int y, char16_t const* text);

    int RenderLetter(int id, int x, int y);
    int GetStringLenght(char const* text);
    int GetStringLenght(char16_t const* text);
    int GetStringHeight(char const* text);
    int GetLetterWidth(int id);
    LETTER const* FindLetter(int id) const;

    void SetSize(float s);
    float GetSize();
    void SetColor(uint32_t argb);
    uint32_t GetColor();
    void SetDefaultHeight() { LineHeight = Size; }
    void Test(float x, float y);
};

} // namespace QOR
