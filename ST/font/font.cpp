// Loading, measuring and drawing of QOR::JFONT. The page sprite is moved and re-textured for
// each glyph, so a draw allocates nothing but the UTF-16 copy of its text.
#include "ST/font/font.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "ST/font/font_local.h"
#include "ST/font/utf8.h"
#include "ST/sprite/sprite.h"

namespace QOR {

namespace {
// printf output is cut to 595 bytes and the terminator.
constexpr std::size_t kTextLimit = 596;
constexpr std::size_t kWideLimit = 600;

// A text drawn or measured verbatim in 16-bit units, cut like the formatting buffers cut:
// at most 599 bytes, between two characters. Whatever its length, a draw stays cheap.
std::u16string LimitedWide(char const* text)
{
    if (!text) return {};
    std::size_t n = strnlen(text, kWideLimit);
    if (n < kWideLimit) return Utf8ToUtf16(text);
    return Utf8ToUtf16(std::string(text, Utf8TrimPartial(text, kWideLimit - 1)).c_str());
}
} // namespace

JFONT::JFONT(char const* path, int)
{
    Spacing = 5;
    std::printf("loading font %s\n", path ? path : "");
    FNT_LAYOUT layout = ReadFntLayout(path);
    if (!layout.Parsed) std::printf("Cant open file %sFont not loaded \n", path ? path : "");

    Size = LineHeight = layout.Size;
    if (Size == 0) std::printf("size==0!!!\n");
    Spacing = LineHeight / 4;

    Page = new JSPRITE(layout.PageFile.c_str(), 0);
    Page->SetBlendMode(JENUM::BLEND_ALPHA);
    Gfx = Page->Gfx;
    float imgW = static_cast<float>(Page->GetMyTexWidth(JENUM::POWER_OF_TWO_IMAGE));
    float imgH = static_cast<float>(Page->GetMyTexHeight(JENUM::POWER_OF_TWO_IMAGE));
    // A page that failed to load may report no size; keep the texel coordinates finite.
    if (imgW <= 0) imgW = 1;
    if (imgH <= 0) imgH = 1;

    Letters = nullptr;
    LetterCount = 0;
    for (FNT_GLYPH const& g : layout.Glyphs) {
        LETTER* l = new LETTER;
        l->Id = g.Id;
        l->U0 = g.X / imgW;
        l->V0 = g.Y / imgH;
        l->U1 = (g.X + g.Width) / imgW;
        l->V1 = (g.Y + g.Height) / imgH;
        l->Width = g.Width;
        l->Height = g.Height;
        l->XOffset = g.XOffset;
        l->YOffset = g.YOffset;
        l->Next = Letters;
        Letters = l;
        ++LetterCount;
    }
    if (LetterCount != layout.CountAttr)
        std::printf("Count chars %d not concide with chars count\n", LetterCount);

    Page->SetSizePix(LineHeight, LineHeight);
    Page->SetHotSpot(0, 0);
    Page->Quad.Layer = 100;
    Align = 1;
    std::printf("fontLoaded\n");
}

JFONT::~JFONT()
{
    delete Page;
    while (Letters) {
        LETTER* next = Letters->Next;
        delete Letters;
        Letters = next;
    }
}

JFONT::LETTER const* JFONT::FindLetter(int id) const
{
    // The head is the glyph read last, so a code defined twice resolves to its later entry.
    for (LETTER const* l = Letters; l; l = l->Next)
        if (l->Id == id) return l;
    return nullptr;
}

void JFONT::Render(int x, int y, char const* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(Text, kTextLimit, format ? format : "", args);
    va_end(args);
    if (n < 0) Text[0] = 0;
    std::size_t len = n < 0 ? 0 : static_cast<std::size_t>(n);
    if (len >= kTextLimit) {
        // Cut where a whole character ends, not inside a UTF-8 sequence.
        Text[Utf8TrimPartial(Text, kTextLimit - 1)] = 0;
    }
    Rende(x, y, Text);
}

void JFONT::Render(int x, int y, wchar_t const* format, ...)
{
    // Zeroed, so that what a failed formatting left behind is always terminated.
    wchar_t buf[kWideLimit] = {};
    va_list args;
    va_start(args, format);
    int n = std::vswprintf(buf, kWideLimit, format ? format : L"", args);
    va_end(args);
    // vswprintf fails on overflow; what it wrote is still a valid prefix.
    if (n < 0) buf[kWideLimit - 1] = 0;
    std::size_t out = 0;
    for (std::size_t i = 0; buf[i] && out + 1 < kWideLimit; ++i) {
        auto cp = static_cast<char32_t>(buf[i]);
        if (cp >= 0x10000) {
            if (out + 2 >= kWideLimit) break;
            cp -= 0x10000;
            WideText[out++] = static_cast<char16_t>(0xD800 + (cp >> 10));
            WideText[out++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            WideText[out++] = static_cast<char16_t>(cp);
        }
    }
    WideText[out] = 0;
    Rende(x, y, WideText);
}

void JFONT::Rende(int x, int y, char const* text)
{
    std::u16string wide = LimitedWide(text);
    Rende(x, y, wide.c_str());
}

void JFONT::Rende(int x, int y, char16_t const* text)
{
    int len = GetStringLenght(text);
    float sx = Page ? Page->Scale.x : 1.0f;
    float sy = Page ? Page->Scale.y : 1.0f;
    int dx = 0, dy = 0;
    AlignOffset(Align, len, LineHeight, sx, sy, &dx, &dy);

    int pen = 0, line = 0;
    for (char16_t const* p = text; p && *p; ++p) {
        if (*p == u'\n') {
            ++line;
            pen = 0;
            continue;
        }
        int gx = static_cast<int>(x + pen * sx - dx);
        int gy = static_cast<int>(y + line * LineHeight * sy - dy);
        pen += RenderLetter(*p, gx, gy) + Spacing;
    }
    Align = 1;
}

int JFONT::RenderLetter(int id, int x, int y)
{
    LETTER const* l = FindLetter(id);
    // A missing glyph moves the pen by the head glyph's width; with no glyphs at all, by nothing.
    if (!l) return Letters ? Letters->Width : 0;
    Page->Pos = ZRM::fPOINT(static_cast<float>(x), static_cast<float>(y + l->YOffset));
    Page->SetTexelCoord(l->U0, l->V0, l->U1, l->V1);
    Page->SetSizePix(l->Width, l->Height);
    Page->Render(0);
    return l->Width;
}

int JFONT::GetLetterWidth(int id)
{
    LETTER const* l = FindLetter(id);
    return l ? l->Width : 0;
}

int JFONT::GetStringLenght(char16_t const* text)
{
    int len = 0;
    for (char16_t const* p = text; p && *p && *p != u'\n'; ++p) len += GetLetterWidth(*p) + Spacing;
    return len;
}

int JFONT::GetStringLenght(char const* text)
{
    std::u16string wide = LimitedWide(text);
    return GetStringLenght(wide.c_str());
}

int JFONT::GetStringHeight(char const* text)
{
    int lines = 1;
    for (char const* p = text; p && *p; ++p)
        if (*p == '\n') ++lines;
    return lines * LineHeight;
}

void JFONT::SetSize(float s)
{
    Page->SetSize(s, s);
}

float JFONT::GetSize()
{
    return Page->Scale.x;
}

void JFONT::SetColor(uint32_t argb)
{
    Page->SetColor(argb);
}

uint32_t JFONT::GetColor()
{
    return Page->GetColor();
}

void JFONT::Test(float x, float y)
{
    int i = 0;
    for (LETTER const* l = Letters; l; l = l->Next, ++i) {
        int col = i % 21, row = i / 21;
        RenderLetter(l->Id, static_cast<int>(x + col * LineHeight),
                     static_cast<int>(y + row * LineHeight + 15));
    }
}

} // namespace QOR
